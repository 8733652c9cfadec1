#pragma once

#include "app/ModalRunner.h"

#include <QDialog>

#include <optional>

class Interaction;
class QLineEdit;

// Asks for one line of text. Its button fills in a directory chosen with the desktop's chooser,
// since the texts asked for are mostly directories.
class TcxInput : public QDialog
{
    Q_OBJECT

public:
    TcxInput(const QString &caption, const QString &prompt, const QString &text, Interaction &ui,
             QWidget *parent = nullptr);

    QString text() const;

    // Runs the dialog: the confirmed text, none when the user cancelled.
    static std::optional<QString> ask(const ModalRunner &runModal, Interaction &ui, const QString &caption,
                                      const QString &prompt, const QString &text, QWidget *parent);

private:
    void chooseDirectory();

    Interaction &m_ui;
    QLineEdit *edText;
};
