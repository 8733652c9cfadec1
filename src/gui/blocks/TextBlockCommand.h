#pragma once

#include "app/ModalRunner.h"

#include <QObject>

#include <functional>

class AppSettings;
class Interaction;
class QWidget;
class Session;

// The button "Textbaustein einfügen": the block chosen in the dialog goes onto the clipboard and
// into the note at the caret, as if typed, and the file counts as changed.
class TextBlockCommand : public QObject
{
    Q_OBJECT

public:
    // Puts a text into the note at the caret, replacing the selection, as typing would.
    using InsertAtCaret = std::function<void(const QString &)>;

    TextBlockCommand(Session &session, Interaction &ui, AppSettings &settings, ModalRunner runModal,
                     QWidget &dialogParent, InsertAtCaret insertAtCaret, QObject *parent = nullptr);

    void sTextbauClick();

private:
    Session &m_session;
    Interaction &m_ui;
    AppSettings &m_settings;
    ModalRunner m_runModal;
    QWidget &m_dialogParent;
    InsertAtCaret m_insertAtCaret;
};
