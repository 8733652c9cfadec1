/*
 * Runs the Tf_Find dialog with the open file's category paths and the texts and field of the
 * previous run, then either searches or replaces over all notes. The indexes found become the note
 * list's result, and the selection-info panel names the search text. The password check is handed
 * to the dialog as a callback, so it is asked only if the dialog needs it.
 */
#include "SearchCommands.h"

#include "Interaction.h"
#include "NoteListPanel.h"
#include "ResultDisplay.h"
#include "app/AppSettings.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "store/PasswordProtection.h"
#include "views/NoteReplace.h"

SearchCommands::SearchCommands(Session &session, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                               WindowRequests &window, NoteListPanel &noteList, ResultDisplay &display,
                               std::function<bool()> showAllInNode, QObject *parent)
    : QObject(parent), m_session(session), m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)),
      m_window(window), m_noteList(noteList), m_display(display), m_showAllInNode(std::move(showAllInNode))
{
    connect(&noteList, &NoteListPanel::findRequested, this, &SearchCommands::Suchen1Click);
}

void SearchCommands::bindMenu(MainMenu &menu)
{
    menu.bind(Command::Suchen1, this, &SearchCommands::Suchen1Click);
}

void SearchCommands::Suchen1Click()
{
    if (!m_session.hasOpenFile())
        return;
    // The paths come in the order of the store's category entries.
    QStringList categoryPaths;
    for (const CategoryEntry &entry : m_session.store().categories().entries())
        categoryPaths << entry.path;
    Tf_Find dialog(
        m_settings.file(), categoryPaths, m_presets, [this] { return CheckPassword(m_session, m_ui); },
        &m_window.dialogParent());
    // A cancelled dialog leaves the presets of the previous run untouched.
    if (m_runModal(dialog) != QDialog::Accepted)
        return;

    SearchRequest request = dialog.request();
    // Asked at each run, so the setting in force at that moment applies.
    request.showAllInNode = m_showAllInNode();
    // Stored before running, so that the texts are preset next time even when nothing is found.
    m_presets = {request.text, request.replacement, request.field};

    const std::vector<int> found = run(dialog, request);
    // With nothing found the list and the panel keep what they showed.
    if (found.empty()) {
        m_ui.inform(NoteSearchTexts::NothingFound);
        return;
    }
    m_noteList.showResult(found);
    m_display.show(NoteSearchTexts::ResultDescription(request.text));
    m_window.focusNoteList();
}

std::vector<int> SearchCommands::run(const Tf_Find &dialog, const SearchRequest &request)
{
    NoteStore &store = m_session.store();
    // A plain search only reads the notes, using the stored password; a replace goes through
    // NoteReplace, which can change them.
    if (!dialog.replaces())
        return NoteSearch(request, store.storedPassword()).find(store.notes());
    std::vector<int> found = NoteReplace(store, m_ui).run(request).found;
    // The replace set the store's flag; the window's caption and status follow the session.
    if (store.isModified())
        m_session.markModified();
    return found;
}
