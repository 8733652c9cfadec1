/*
 * Builds a test window on top of PanelRig, with a settings file and a session in a temporary
 * directory, an EditorPanel and a PrivacyScreen over the rig's controls, and NoteCommands and
 * ClipboardCapture wired to both through the shared requests and signals. Tests put notes straight
 * into the store with addNote, display them with show, which feeds the editor and the privacy
 * screen alike, and drive the editor with key events. Dialogs that the commands open go through
 * runDialog, which a test may replace, and programs they would start go to a recording launcher.
 * Notices, title-edit requests and the last one-note hint are kept in fields for the tests to
 * check.
 */
#pragma once

#include "../PanelRig.h"
#include "RecordingProcessLauncher.h"
#include "output/DesktopOpener.h"
#include "app/AppSettings.h"
#include "editing/ClipboardCapture.h"
#include "editing/EditorPanel.h"
#include "editing/NoteCommands.h"
#include "editing/PrivacyScreen.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <memory>

// A window with the main window's controls and the editing panels wired as the main window wires
// them: showing a note shows it in the editor and under the privacy screen.
class EditingRig : public PanelRig
{
protected:
    void SetUp() override
    {
        // Every path below is built from this directory; a failed ASSERT leaves SetUp at once.
        ASSERT_TRUE(dir.isValid());
        // Settings must exist before the commands and the capture are made, since both take them.
        settings = std::make_unique<AppSettings>(dir.filePath(QStringLiteral("quillbox.cfg")));
        session.setCurrentFileName(dir.filePath(QStringLiteral("notizen.dbqbx")));
        session.setCurrentCategory(QStringLiteral("Privat"));
        requests.onShowNotice = [this](const QString &, const QString &key) { notices << key; };
        // The editor is made before the privacy screen and the commands, because both take it by
        // reference.
        editor = std::make_unique<EditorPanel>(window, session, ui);
        privacy = std::make_unique<PrivacyScreen>(*frame.pc1, *editor, session, ui, requests);
        place(nullptr, nullptr, editor->notePage());
        // The privacy switch sits in the category panel, which this rig does not have.
        window.statusBar()->addWidget(privacy->privacySwitch());
        editor->addToStatusRow(privacy->noteSwitch());
        // While the privacy screen covers the note, the editor is told so through setCovered, as
        // the main window does.
        QObject::connect(privacy.get(), &PrivacyScreen::coveringChanged, editor.get(),
                         &EditorPanel::setCovered);
        // Both page requests bring the note page to the front; editing the text also moves the
        // focus into the editor.
        requests.onShowNotePage = [this] { frame.pc1->setCurrentWidget(editor->notePage()); };
        requests.onEditNoteText = [this] {
            frame.pc1->setCurrentWidget(editor->notePage());
            editor->focusEditor();
        };
        // The dialog runner is a lambda that reads runDialog only when it is called, so a test may
        // replace runDialog after SetUp and the commands still use the new one.
        commands = std::make_unique<NoteCommands>(
            requests, session, ui, *editor, *privacy, [this](QDialog &dialog) { return runDialog(dialog); },
            settings->file().path(), opener);
        capture = std::make_unique<ClipboardCapture>(session, *settings, requests);
        // A note that has been added or captured is shown exactly as a note picked by the user is
        // shown.
        QObject::connect(commands.get(), &NoteCommands::noteAdded, [this](int index) { show(index); });
        QObject::connect(capture.get(), &ClipboardCapture::noteCaptured, [this](int index) { show(index); });
        // Each title-edit request is kept in order with its newNote flag, so a test can check both
        // how many there were and what kind.
        QObject::connect(commands.get(), &NoteCommands::titleEditRequested,
                         [this](bool newNote) { titleEdits.push_back(newNote); });
        QObject::connect(capture.get(), &ClipboardCapture::categoryRequested,
                         [this](const QString &path) { session.setCurrentCategory(path); });
        QObject::connect(capture.get(), &ClipboardCapture::oneNoteModeChanged,
                         [this](bool, const QString &hint) { catchOneHint = hint; });
        // The window is shown and made active so that focus changes and key events reach the
        // editor as they would for a user.
        window.resize(900, 600);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Writes the note straight into the store without going through the commands. The stored text
    // is kept exactly as given, so callers pass lines joined with \x02 or text that is already
    // scrambled.
    int addNote(const QString &title, const QString &stored,
                const QString &category = QStringLiteral("Privat"))
    {
        const int index = session.store().createNote();
        TNotiz &note = session.store().notes()[index];
        note.Stichwort = title;
        note.Notiz = stored;
        note.Kategorie = category;
        return index;
    }

    // The editor is updated first and the privacy screen second, as the rig's signal handlers also
    // do for new notes.
    void show(int index)
    {
        editor->showNote(index);
        privacy->showNote(index);
    }

    // Keys typed into the focused editor.
    void type(const QString &text)
    {
        // Each character is sent as its own key press with key code 0 and the character as its
        // text, and no release follows, so the editor handles it as typed text rather than as a
        // shortcut.
        controls.memo1->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(controls.memo1, &press);
        }
    }

    // Sends a key code with modifiers and no text, for shortcuts such as Ctrl+Z.
    void key(int code, Qt::KeyboardModifiers modifiers)
    {
        controls.memo1->setFocus();
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(controls.memo1, &press);
    }

    // By default every dialog is rejected without being shown.
    std::function<int(QDialog &)> runDialog = [](QDialog &) { return int(QDialog::Rejected); };

    // Programs the commands would start, recorded instead.
    RecordingProcessLauncher launcher;
    // Built from the launcher declared just above it, which is therefore constructed first.
    // Whatever the opener would open ends up recorded in the launcher.
    DesktopOpener opener{launcher};
    // These are made in SetUp and destroyed in reverse order of declaration: the capture and the
    // commands go first, then the privacy screen, then the editor, then the settings they refer
    // to.
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<EditorPanel> editor;
    std::unique_ptr<PrivacyScreen> privacy;
    std::unique_ptr<NoteCommands> commands;
    std::unique_ptr<ClipboardCapture> capture;
    // Filled by the titleEditRequested connection made in SetUp.
    std::vector<bool> titleEdits;
    // Only the key of each notice is kept; its title is dropped.
    QStringList notices;
    // The hint the switch for one-note captures was given last.
    QString catchOneHint;
};
