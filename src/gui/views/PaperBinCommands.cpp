/*
 * Connects the note list's delete request, the popup's two restore entries, the tree's empty-bin
 * request and the closing of a file to the paper-bin work, done by the held PaperBin m_bin and by
 * static PaperBin functions on the session's store. Each command marks the session modified and
 * refreshes the tree or the list only when its outcome reports a change. The main menu's undo
 * entry is enabled just while m_bin can undo, and is left alone until bindMenu has stored the
 * menu. Deleting and restoring the current note remember the grid row first, so that
 * refreshAfterRemoval can put the list back on that row.
 */
#include "PaperBinCommands.h"

#include "CategoryPanel.h"
#include "Interaction.h"
#include "NoteListPanel.h"
#include "ResultDisplay.h"
#include "Tf_DelPaperbin.h"
#include "Tf_Delete.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "views/CategoryNames.h"
#include "views/PaperBinEmptying.h"

#include <QAction>

#include <algorithm>

PaperBinCommands::PaperBinCommands(Session &session, Interaction &ui, ModalRunner runModal,
                                   WindowRequests &window, NoteListPanel &noteList, CategoryPanel &categories,
                                   const ResultDisplay &display, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_runModal(std::move(runModal)), m_window(window),
      m_noteList(noteList), m_categories(categories), m_display(display)
{
    connect(&noteList, &NoteListPanel::deleteRequested, this, &PaperBinCommands::MNU_AdresseLoeschenClick);
    NoteListPopup &popup = noteList.popListe();
    // bind gives the popup entries a command; without it the popup keeps them disabled whatever
    // the list's state.
    connect(popup.bind(NoteListPopup::RestoreNote), &QAction::triggered, this,
            &PaperBinCommands::mnu_UndoPaperbinClick);
    connect(popup.bind(NoteListPopup::RestoreMarked), &QAction::triggered, this,
            &PaperBinCommands::mnu_UndoAllFromPaperbinClick);
    connect(&categories, &CategoryPanel::emptyPaperBinRequested, this,
            &PaperBinCommands::mnu_delPaperbinClick);
    // The bin learns of the closing first, so that canUndo already answers for the closed file
    // when the undo entry is updated.
    connect(&session, &Session::fileClosed, this, [this] {
        m_bin.fileClosed();
        updateUndoEntry();
    });
}

void PaperBinCommands::bindMenu(MainMenu &menu)
{
    // Until this runs m_menu is null and updateUndoEntry does nothing, even when called after a
    // deletion from a desktop memo.
    m_menu = &menu;
    menu.bind(Command::MNU_AdresseLoeschen, this, &PaperBinCommands::MNU_AdresseLoeschenClick);
    menu.bind(Command::MNU_Rueck, this, &PaperBinCommands::MNU_RueckClick);
    updateUndoEntry();
}

void PaperBinCommands::updateUndoEntry()
{
    if (m_menu)
        m_menu->action(Command::MNU_Rueck)->setEnabled(m_bin.canUndo());
}

int PaperBinCommands::currentRow() const
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    // The row mapping is its own inverse.
    return position < 0 ? 0 : store.RowToPosition(position);
}

void PaperBinCommands::MNU_AdresseLoeschenClick()
{
    if (!m_session.hasOpenFile() || m_session.store().view().isEmpty())
        return;
    // A result shown while the bin's node is selected holds live notes: they go into the bin like
    // any others instead of being removed for good.
    const bool inBin = m_categories.selectedCategoryPath() == CategoryNames::PaperBin && !m_display.isShown();
    // Read before deleting, because the current position changes once notes leave the view.
    const int formerRow = currentRow();
    const PaperBin::DeleteOutcome outcome =
        m_bin.deleteNotes(m_session.store(), m_ui, inBin, [this, inBin](int markedCount) {
            Tf_Delete dialog(markedCount, inBin, &m_window.dialogParent());
            m_runModal(dialog);
            return dialog.scope();
        });
    // A deletion that added a category rebuilds the tree and the status panels, independent of
    // whether notes changed.
    if (outcome.categoryAdded) {
        m_categories.RebuildCategoryTree();
        m_session.markModified();
        m_noteList.UpdateStatusPanels();
    }
    // Updated after every attempt, since a deletion may leave a new undo record even when the list
    // is unchanged.
    updateUndoEntry();
    if (outcome.changed) {
        m_session.markModified();
        refreshAfterRemoval(formerRow);
    }
}

void PaperBinCommands::refreshAfterRemoval(int formerRow)
{
    NoteStore &store = m_session.store();
    const int count = store.view().count();
    // Example: the grid stood on row 5 and the view now holds 3 entries, so row 2 is used; an
    // empty view gives row -1 and index -1, so no note is selected.
    const int row = std::min(formerRow, count - 1);
    const int index = row < 0 ? -1 : store.RowToIndex(row);
    // The list takes over the view's entries (and shows an empty one as empty), then stands on the
    // row it stood on.
    m_noteList.showView(m_categories.selectedCategoryPath());
    if (index >= 0)
        m_noteList.showNoteAt(index);
}

void PaperBinCommands::MNU_RueckClick()
{
    // The undo entry follows the bin before anything else; an empty optional ends the command
    // without a message.
    const std::optional<PaperBin::UndoOutcome> outcome = m_bin.undo(m_session.store());
    updateUndoEntry();
    if (!outcome)
        return;
    if (outcome->changed) {
        m_session.markModified();
        m_categories.TVKatChange();
        if (outcome->indexToSelect >= 0)
            m_noteList.showNoteAt(outcome->indexToSelect);
    }
    // The message is shown whether or not the undo changed anything.
    m_ui.inform(outcome->message);
}

void PaperBinCommands::mnu_UndoPaperbinClick()
{
    const int formerRow = currentRow();
    // A false result means nothing was restored: the session stays unmodified and the list is not
    // redrawn.
    if (!PaperBin::restoreCurrent(m_session.store()))
        return;
    m_session.markModified();
    refreshAfterRemoval(formerRow);
}

void PaperBinCommands::mnu_UndoAllFromPaperbinClick()
{
    // Unlike restoring one note, no row is kept; the tree's change handler redoes the view.
    if (!PaperBin::restoreMarked(m_session.store()))
        return;
    m_session.markModified();
    m_categories.TVKatChange();
}

void PaperBinCommands::mnu_delPaperbinClick()
{
    if (!m_session.hasOpenFile())
        return;
    // Built before the dialog so that it can show the bin's info text and the counts of linked
    // files.
    PaperBinEmptying emptying(m_session.store());
    Tf_DelPaperbin dialog(emptying.infoText(), PaperBinEmptying::filesInfoText(emptying.linkCounts()),
                          &m_window.dialogParent());
    // Only an accepted dialog empties the bin, passing on the user's choice about deleting linked
    // files; the tree is refreshed after either answer.
    if (m_runModal(dialog) == QDialog::Accepted) {
        emptying.empty(dialog.deleteFiles());
        m_session.markModified();
    }
    m_categories.TVKatChange();
}
