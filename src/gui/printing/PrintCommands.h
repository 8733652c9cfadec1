#pragma once

#include "app/ModalRunner.h"
#include "output/PrintSettings.h"

#include <QObject>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <memory>

class Interaction;
class Session;
class SettingsFile;
class Tf_Preview;

// The printing commands: the note list printout with its dialog and preview, the single-note
// printout and the picture printout. Every failure of the printer is told with the same message.
// Works without any printer installed: the output then goes into a PDF file.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    // `runModal` shows our dialogs and the toolkit's print dialog; `dialogParent` owns them.
    PrintCommands(Session &session, Interaction &ui, SettingsFile &settings, ModalRunner runModal,
                  QWidget &dialogParent, QObject *parent = nullptr);

    // "&Drucken..." (Ctrl+P): the notes of the note list, after the password check of a file
    // with a password.
    void MNU_ReportClick();
    // "Drucke aktuelle Notiz": the current note at once, after the print dialog.
    void mnu_PrintActNoteClick();
    // The same for any note of the collection (a desktop memo's note).
    void printNote(int index);
    // The picture printout of a linked picture, shown in the preview.
    void printPicture(const QString &path);

    // The printer every printout goes to; it keeps its choices for the session.
    QPrinter &printer() { return m_printer; }
    // Where the names of the system's printers come from (tests hand in their own).
    void setPrinterNames(std::function<QStringList()> names) { m_printerNames = std::move(names); }

private:
    std::unique_ptr<Tf_Preview> newPreview();
    void printWithPreview(bool preview);

    Session &m_session;
    Interaction &m_ui;
    SettingsFile &m_settings;
    ModalRunner m_runModal;
    QWidget &m_dialogParent;
    QPrinter m_printer;
    PrintSettings m_printSettings;
    std::function<QStringList()> m_printerNames;
};
