#pragma once

#include "app/ModalRunner.h"

#include <QObject>
#include <QString>

#include <functional>

class AppSettings;
class Interaction;
class QWidget;
class Session;
struct Directories;

// The commands "&Exportieren nach..." and "&Importieren von...": they show the export and import
// dialogs and run what the user chose on the open file.
class ExchangeDialogs : public QObject
{
    Q_OBJECT

public:
    // `showHelp` opens a help page by its name; dialogs are shown by `runModal` over `dialogParent`.
    ExchangeDialogs(Session &session, Interaction &ui, AppSettings &settings, const Directories &directories,
                    ModalRunner runModal, std::function<void(const QString &page)> showHelp,
                    QWidget *dialogParent, QObject *parent = nullptr);

    // Writes the notes the note list shows.
    void exportNotes();
    // Adds the notes of a file; they are marked, the store's category list has their categories
    // and the file is modified. notesImported follows when any came in.
    void importNotes();

signals:
    // The window now selects the tree's first node (rebuilding the tree from the category list
    // and the note list once), makes the first row current and shows only the marked notes.
    void notesImported(int count);

private:
    // The categories of the open file (the special ones left out) and those of the old settings.
    QStringList categoryChoice() const;

    Session &m_session;
    Interaction &m_ui;
    AppSettings &m_settings;
    const Directories &m_directories;
    ModalRunner m_runModal;
    std::function<void(const QString &page)> m_showHelp;
    QWidget *m_dialogParent;
};
