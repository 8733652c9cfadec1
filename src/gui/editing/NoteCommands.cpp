/*
 * Carries out the note commands of the menus: each one checks for an open file or a shown note,
 * changes the session's NoteStore, and reports to the rest of the window only through signals and
 * WindowRequests. Creating and duplicating both end in addAndShow, which emits noteAdded before
 * titleEditRequested, so the title editor opens over the note just shown. m_titleOfNewNote records
 * whether the title edit is for a new note: createNote sets it, editTitle clears it, and duplicate
 * leaves it as it was. The copy and save commands ask PrivacyScreen through readableNote before
 * handing out text.
 */
#include "NoteCommands.h"

#include "EditorPanel.h"
#include "Interaction.h"
#include "PrivacyScreen.h"
#include "Tf_ChangeDate.h"
#include "app/Clock.h"
#include "app/FileOperations.h"
#include "app/GermanDates.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "editing/EditingTexts.h"
#include "editing/NoteCreation.h"
#include "output/DesktopOpener.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

NoteCommands::NoteCommands(WindowRequests &window, Session &session, Interaction &ui, EditorPanel &editor,
                           PrivacyScreen &privacy, ModalRunner runModal, QString settingsFilePath,
                           DesktopOpener &opener, QObject *parent)
    : QObject(parent), m_window(window), m_session(session), m_ui(ui), m_editor(editor), m_privacy(privacy),
      m_runModal(std::move(runModal)), m_settingsFilePath(std::move(settingsFilePath)), m_opener(opener)
{
}

void NoteCommands::bindMenu(MainMenu &menu)
{
    menu.bind(Command::MNU_AdresseNeu, this, &NoteCommands::newNote);
    menu.bind(Command::mnu_AusAblage, this, &NoteCommands::newNoteFromClipboard);
    menu.bind(Command::Duplizieren1, this, &NoteCommands::duplicate);
    menu.bind(Command::MNU_Edit, this, &NoteCommands::editTitle);
    menu.bind(Command::KopiereNotiztext2, this, &NoteCommands::copyText);
    menu.bind(Command::KopiereNotiztextmitBeschreibung2, this, &NoteCommands::copyTitleAndText);
    menu.bind(Command::AlsDateispeichern1, this, &NoteCommands::saveAsTextFile);
}

void NoteCommands::newNote()
{
    createNote(false);
}

void NoteCommands::newNoteFromClipboard()
{
    createNote(true);
}

void NoteCommands::createNote(bool fromClipboard)
{
    if (!m_session.hasOpenFile())
        return;
    // The clipboard is read once, before any check, and the same text later fills the note.
    const QString clipboardText = fromClipboard ? QGuiApplication::clipboard()->text() : QString();
    if (fromClipboard && clipboardText.isEmpty()) {
        m_ui.inform(EditingTexts::ClipboardWithoutText);
        return;
    }
    const QString category = m_session.currentCategory();
    if (const std::optional<QString> refusal = NoteCreation::refusal(category)) {
        m_ui.inform(*refusal);
        return;
    }
    // The file is marked modified only after every refusal is past, so a refused command leaves it
    // untouched.
    m_session.markModified();
    m_titleOfNewNote = true;
    TNotiz note = NoteCreation::newRecord(category, EditingTexts::NewNoteTitle);
    m_window.showNotePage();
    m_editor.prepareNewNote();
    if (fromClipboard)
        NoteCreation::fillFromClipboard(note, clipboardText);
    addAndShow(m_session.store().addNewNote(std::move(note)));
}

void NoteCommands::addAndShow(int index)
{
    emit noteAdded(index);
    emit titleEditRequested(m_titleOfNewNote);
    emit noteCommandsChanged();
}

void NoteCommands::editTitle()
{
    // Holding Shift with the title command opens the settings file instead, whatever the note list
    // holds.
    if (m_ui.keyboardModifiers().testFlag(Qt::ShiftModifier)) {
        // The settings file, for those who change what no dialog offers.
        m_opener.openDocument(m_settingsFilePath);
        return;
    }
    // With no notes in the view there is no title to edit.
    if (m_session.store().view().isEmpty())
        return;
    m_titleOfNewNote = false;
    emit titleEditRequested(false);
}

void NoteCommands::duplicate()
{
    const int index = m_editor.shownNote();
    if (index < 0)
        return;
    m_session.markModified();
    TNotiz copy = NoteCreation::duplicateOf(m_session.store().notes()[index]);
    m_window.showNotePage();
    addAndShow(m_session.store().addNewNote(std::move(copy)));
}

const TNotiz *NoteCommands::readableNote(bool onlyWhileCovered)
{
    const int index = m_editor.shownNote();
    if (index < 0)
        return nullptr;
    const TNotiz &note = m_session.store().notes()[index];
    // When onlyWhileCovered is false, mayReadOut is always asked. When it is true, mayReadOut is
    // asked only while the privacy screen is on; otherwise the note is returned without asking.
    const bool guarded = !onlyWhileCovered || m_privacy.isOn();
    if (guarded && !m_privacy.mayReadOut(note))
        return nullptr;
    return &note;
}

void NoteCommands::copyText()
{
    if (readableNote(true))
        QGuiApplication::clipboard()->setText(m_editor.text());
}

void NoteCommands::copyTitleAndText()
{
    if (const TNotiz *note = readableNote(true))
        QGuiApplication::clipboard()->setText(note->Stichwort + QStringLiteral("\n\n") + m_editor.text());
}

void NoteCommands::saveAsTextFile()
{
    const QString text = m_editor.text();
    // The emptiness check is on the whole text, though the selection is what gets written when
    // there is one.
    if (text.isEmpty()) {
        m_ui.inform(EditingTexts::NothingToSave);
        return;
    }
    if (!readableNote(false))
        return;
    Interaction::FileRequest request;
    request.caption = EditingTexts::SaveCaption;
    request.filter = EditingTexts::TextFileFilter;
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> chosen = m_ui.saveFileName(request);
    if (!chosen)
        return;
    const QFileInfo info(*chosen);
    // The suffix is forced to .txt: "notes.md" becomes "notes.txt", and "a.b.txt" stays "a.b.txt"
    // because completeBaseName keeps "a.b".
    const QString path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt"));
    if (!writeFileAtomically(path, m_editor.selectedOrWholeText().toUtf8()))
        m_ui.warn(EditingTexts::notWritten(path));
}

void NoteCommands::changeCreationDate()
{
    const int index = m_editor.shownNote();
    if (index < 0)
        return;
    TNotiz &note = m_session.store().notes()[index];
    const std::optional<QDateTime> created = GermanDates::parseStamp(note.CreateTime);
    // A stamp that does not parse offers today's date instead.
    Tf_ChangeDate dialog(created ? created->date() : Clock::today(), &m_window.dialogParent());
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    // A false result means nothing changed, so neither the modified mark nor the refresh happens.
    if (!NoteCreation::changeCreationDate(note, dialog.chosenDate(), dialog.lastIsCreate()))
        return;
    m_session.markModified();
    emit viewRefreshRequested();
}
