/*
 * Edits the keywords of the store's current note in a modal dialog, opened from the menu entry or
 * the editor's keyword label. Accepted text goes back into the note and the label, and the file is
 * marked modified.
 */
#include "KeywordCommand.h"

#include "Tf_Schlagwort.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "editing/EditorPanel.h"
#include "views/KeywordText.h"

KeywordCommand::KeywordCommand(Session &session, SettingsFile &settings, Interaction &ui,
                               ModalRunner runModal, EditorPanel &editor, QObject *parent)
    : QObject(parent), m_session(session), m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)),
      m_editor(editor)
{
    connect(&editor, &EditorPanel::keywordsClicked, this, &KeywordCommand::mnu_SchlagwortClick);
}

void KeywordCommand::bindMenu(MainMenu &menu)
{
    menu.bind(Command::mnu_Schlagwort, this, &KeywordCommand::mnu_SchlagwortClick);
}

void KeywordCommand::mnu_SchlagwortClick()
{
    NoteStore &store = m_session.store();
    const int index = store.currentIndex();
    // With an empty view or a current index outside the collection the dialog never opens.
    if (store.view().isEmpty() || index < 0 || index >= store.notes().count())
        return;
    Tf_Schlagwort dialog(store.notes()[index].Schlagwort, m_settings, m_ui, m_editor.notePage()->window());
    // A cancelled dialog leaves the note, the label and the modified state as they were.
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    const QString keywords = dialog.keywords();
    store.notes()[index].Schlagwort = keywords;
    m_editor.showKeywords(KeywordText::labelAfterEdit(keywords));
    m_session.markModified();
}
