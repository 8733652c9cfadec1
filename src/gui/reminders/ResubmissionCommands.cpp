/*
 * Connects the note list's popup entries, note selection and file closing to the resubmission
 * edits, and refreshes the category and note views after each change. Edits go through
 * ResubmissionEdits on the session's NoteStore, using the store index that the view maps from the
 * current position. Checks run through ResubmissionCheck after loading, and again whenever the
 * DateChangeWatch started then sees a new date. The checks may switch to the resubmissions
 * category, show the banner and emit newResubmissionsFound.
 */
#include "ResubmissionCommands.h"

#include "ResubmissionBanner.h"
#include "Tf_Automat.h"
#include "app/Clock.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "reminders/ResubmissionCheck.h"
#include "reminders/ResubmissionEdits.h"
#include "views/CategoryNames.h"
#include "views/CategoryPanel.h"
#include "views/NoteListPanel.h"

#include <QAction>

#include <algorithm>

ResubmissionCommands::ResubmissionCommands(Session &session, ModalRunner runModal, WindowRequests &window,
                                           NoteListPanel &noteList, CategoryPanel &categories,
                                           ResubmissionBanner &banner, QObject *parent)
    : QObject(parent), m_session(session), m_runModal(std::move(runModal)), m_window(window),
      m_noteList(noteList), m_categories(categories), m_banner(banner)
{
    NoteListPopup &popup = noteList.popListe();
    connect(popup.bind(NoteListPopup::Resubmission), &QAction::triggered, this,
            &ResubmissionCommands::Wiedervorlage1Click);
    connect(popup.bind(NoteListPopup::CancelResubmission), &QAction::triggered, this,
            &ResubmissionCommands::mnu_UndoWVClick);
    connect(&noteList, &NoteListPanel::currentNoteShown, this, &ResubmissionCommands::currentNoteShown);
    // Stopping the watch makes the next file start it fresh in runChecksAfterLoading. BitBtn1Click
    // is reused to stop the banner's timer and hide it.
    connect(&session, &Session::fileClosed, this, [this] {
        m_watch.stop();
        m_banner.BitBtn1Click();
    });
}

void ResubmissionCommands::bindMenu(MainMenu &menu)
{
    menu.bind(Command::Wiedervorlage1, this, &ResubmissionCommands::Wiedervorlage1Click);
}

bool ResubmissionCommands::resubmissionsSelected() const
{
    return m_categories.selectedCategoryPath() == CategoryNames::Resubmissions;
}

void ResubmissionCommands::Wiedervorlage1Click()
{
    NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    // A negative position means the view has no current note, so nothing is changed.
    if (position < 0)
        return;
    const int index = store.view().index(position);
    // The proposal comes from the note's stored Automation text and today's date, and the dialog
    // gets the same runner for its calendar.
    Tf_Automat dialog(ResubmissionEdits::proposal(store.notes()[index].Automation, Clock::today()),
                      m_runModal, &m_window.dialogParent());
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    ResubmissionEdits::apply(store, index, dialog.choice());
    // With the resubmissions category on screen, TVKatChange rebuilds its list so the new or
    // changed date shows; other lists are left alone.
    if (resubmissionsSelected())
        m_categories.TVKatChange();
    showCurrentNoteAgain(index);
}

void ResubmissionCommands::mnu_UndoWVClick()
{
    NoteStore &store = m_session.store();
    ViewList &view = store.view();
    const int position = view.currentPosition();
    if (position < 0)
        return;
    const int index = view.index(position);
    ResubmissionEdits::remove(store, index);
    if (!resubmissionsSelected()) {
        showCurrentNoteAgain(index);
        return;
    }
    // The note leaves the list; the list keeps its row, or stands on the last one when that is gone.
    // The row mapping is its own inverse: a position's row is found like a row's position.
    const int row = store.RowToPosition(position);
    view.removeAt(position);
    const int rowAfter = std::min(row, view.count() - 1);
    const int indexAfter = rowAfter < 0 ? -1 : store.RowToIndex(rowAfter);
    m_noteList.showView(CategoryNames::Resubmissions);
    if (indexAfter >= 0)
        m_noteList.showNoteAt(indexAfter);
}

void ResubmissionCommands::showCurrentNoteAgain(int index)
{
    // When showNoteAt reports false, lbNamesClick runs instead. refreshCurrentRow then redraws the
    // row with its changed resubmission.
    if (!m_noteList.showNoteAt(index))
        m_noteList.lbNamesClick();
    m_noteList.refreshCurrentRow();
}

void ResubmissionCommands::currentNoteShown(int index)
{
    NoteStore &store = m_session.store();
    // An index outside the store gives the text for no date, so the previous note's date does not
    // linger in the status bar.
    if (index < 0 || index >= store.notes().count()) {
        emit resubmissionDateShown(ResubmissionEdits::dateText(QString()));
        return;
    }
    const QString path = m_categories.selectedCategoryPath();
    // A note is marked read only in the resubmissions and paper bin categories, and its row is
    // redrawn only when markRead reports a change.
    const bool marksRead = path == CategoryNames::Resubmissions || path == CategoryNames::PaperBin;
    if (marksRead && ResubmissionEdits::markRead(store, index))
        m_noteList.refreshCurrentRow();
    emit resubmissionDateShown(ResubmissionEdits::dateText(store.notes()[index].Automation));
}

void ResubmissionCommands::runChecksAfterLoading()
{
    // The watch starts at load time, so checkDateChange repeats the checks only once the date has
    // moved on from it.
    m_watch.start(Clock::now());
    runChecks();
}

void ResubmissionCommands::checkDateChange()
{
    // Without an open file no check runs, even on a new date.
    if (m_session.hasOpenFile() && m_watch.tick(Clock::now()))
        runChecks();
}

void ResubmissionCommands::runChecks()
{
    const ResubmissionCheck::Outcome outcome = ResubmissionCheck::run(m_session.store(), Clock::now());
    const bool newOnes = outcome.newResubmissions > 0;
    // New resubmissions switch to the resubmissions category when another one is shown.
    if (newOnes && !resubmissionsSelected())
        m_categories.SetStartView(QStringLiteral("/K:") + CategoryNames::Resubmissions);
    else if (newOnes || outcome.movedToPaperBin > 0)
        // The list still shows the notes that went into the paper bin, or lacks those now due.
        m_categories.TVKatChange();
    // Notes only moved to the paper bin bring no banner and no signal.
    if (!newOnes)
        return;
    m_banner.showBanner();
    emit newResubmissionsFound(outcome.newResubmissions);
}
