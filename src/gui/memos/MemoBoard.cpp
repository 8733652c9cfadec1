/*
 * Owns the memo windows of the open file in m_memos, where a closed memo stays with Tag() equal to
 * Tf_OnDesk::ClosedTag and is skipped by openMemoOf. Windows are only made by createMemo, which
 * wires their signals to the board's handlers and the session, while layOnDesk brings back the
 * open memo of a note before making a new one. reopenFromFile and storeInFile pass between the
 * windows and the store's memo section through MemoList, and the session's fileClosed signal frees
 * every window.
 */
#include "MemoBoard.h"

#include "Interaction.h"
#include "Tf_OnDesk.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "editing/MemoList.h"
#include "editing/MemoShortNote.h"
#include "editing/MemoTexts.h"
#include "editing/NoteTextEditor.h"
#include "store/PasswordProtection.h"
#include "views/PaperBin.h"

#include <QGuiApplication>
#include <QScreen>

MemoBoard::MemoBoard(Session &session, Interaction &ui, PaperBin &bin, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_bin(bin)
{
    connect(&session, &Session::fileClosed, this, &MemoBoard::closeAll);
}

MemoBoard::~MemoBoard() = default;

void MemoBoard::bindMenu(MainMenu &menu)
{
    menu.bind(Command::AufWindowsDesktoplegen1, this, &MemoBoard::AufWindowsDesktoplegen1Click);
    menu.bind(Command::NeueKurznotiz1, this, &MemoBoard::NeueKurznotiz1Click);
    // Both commands share one handler.
    menu.bind(Command::NeuesMemo1, this, &MemoBoard::NeueKurznotiz1Click);
}

Tf_OnDesk *MemoBoard::openMemoOf(int index) const
{
    for (const std::unique_ptr<Tf_OnDesk> &memo : m_memos) {
        // The first open memo showing the note wins; closed memos stay in the vector, so their
        // note index may still match.
        if (memo->Tag() != Tf_OnDesk::ClosedTag && memo->shownNote() == index)
            return memo.get();
    }
    return nullptr;
}

void MemoBoard::AufWindowsDesktoplegen1Click()
{
    const ViewList &view = m_session.store().view();
    // Without a valid current position in the view nothing is laid on the desktop.
    if (view.currentPosition() < 0 || view.currentPosition() >= view.count())
        return;
    layOnDesk(view.index(view.currentPosition()));
}

Tf_OnDesk *MemoBoard::layOnDesk(int index)
{
    Tf_OnDesk *memo = openMemoOf(index);
    if (!memo) {
        memo = createMemo(index);
        if (!memo)
            return nullptr;
        // Only a new memo marks the session modified; bringing an existing one forward does not.
        m_session.markModified();
    }
    memo->bringToFront();
    return memo;
}

Tf_OnDesk *MemoBoard::createMemo(int index)
{
    const TNotiz &note = m_session.store().notes()[index];
    // A private note needs the password; when it is refused no memo is made and callers get
    // nullptr.
    if (IsPrivate(note) && !CheckPassword(m_session, m_ui))
        return nullptr;
    auto memo = std::make_unique<Tf_OnDesk>(m_session, m_ui);
    Tf_OnDesk *shown = memo.get();
    shown->showNote(index);
    connect(&shown->textEditor(), &NoteTextEditor::noteTextChanged, this,
            [this, shown](int changed) { memoTyped(shown, changed); });
    connect(shown, &Tf_OnDesk::deleteRequested, this, [this, shown] { deleteFromMemo(shown); });
    connect(shown, &Tf_OnDesk::saveRequested, this, &MemoBoard::saveRequested);
    connect(shown, &Tf_OnDesk::printRequested, this,
            [this, shown] { emit printRequested(shown->shownNote()); });
    // Closing or resizing a memo marks the session modified.
    connect(shown, &Tf_OnDesk::closed, &m_session, &Session::markModified);
    connect(shown, &Tf_OnDesk::resizedByUser, &m_session, &Session::markModified);
    m_memos.push_back(std::move(memo));
    return shown;
}

void MemoBoard::memoTyped(Tf_OnDesk *memo, int index)
{
    emit memoTextChanged(index);
    // Showing the text in the main editor must not take the user out of the memo.
    if (!memo->isActiveWindow())
        memo->bringToFront();
}

void MemoBoard::noteTextChanged(int index)
{
    if (Tf_OnDesk *memo = openMemoOf(index))
        memo->refresh();
}

void MemoBoard::deleteFromMemo(Tf_OnDesk *memo)
{
    NoteStore &store = m_session.store();
    // The memo's Tag is looked up as a note id; when no note matches, the memo is only closed
    // without a question.
    const int index = MemoList::noteIndexOfId(store, memo->Tag());
    if (index >= 0) {
        const QString question = MemoTexts::confirmDelete(store.notes()[index].Stichwort);
        if (m_ui.ask(question, Interaction::Buttons::YesNo, Interaction::Icon::Question,
                     PaperBinTexts::ConfirmCaption) != Interaction::Answer::Yes)
            return;
        // Without its node the note would lie in a bin the tree cannot show.
        const bool binAdded = PaperBin::ensureBinCategory(store.categories());
        m_bin.moveToBin(store, index);
        store.reportChange();
        if (binAdded)
            emit categoriesChanged();
        emit noteDeleted();
    }
    memo->close();
}

void MemoBoard::NeueKurznotiz1Click()
{
    // Without an open file no note is created.
    if (!m_session.hasOpenFile())
        return;
    const MemoShortNote::Created created = MemoShortNote::create(m_session.store());
    if (created.categoryAdded)
        emit categoriesChanged();
    if (m_session.currentCategory() != MemoTexts::ShortNoteCategory)
        emit categoryRequested(MemoTexts::ShortNoteCategory);
    emit noteAdded(created.index);
    emit noteCommandsChanged();
    layOnDesk(created.index);
}

void MemoBoard::reopenFromFile()
{
    QList<QRect> screens;
    // Each screen's full geometry and the primary screen's available area, an empty rect when
    // there is no primary screen, go to MemoList::takeForReopening.
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const std::vector<MemoList::ToOpen> toOpen = MemoList::takeForReopening(
        m_session.store(), screens, primary ? primary->availableGeometry() : QRect());
    for (const MemoList::ToOpen &stored : toOpen) {
        Tf_OnDesk *memo = createMemo(stored.noteIndex);
        // A private note whose password is refused gets no memo; the other stored memos still
        // open.
        if (!memo)
            continue;
        // Position and size are set before show, so each window first appears where it was stored.
        memo->move(stored.geometry.topLeft());
        memo->resize(stored.geometry.size());
        memo->show();
    }
}

void MemoBoard::storeInFile()
{
    std::vector<MemoEntry> entries;
    entries.reserve(m_memos.size());
    // One entry per window, closed ones included, with its Tag, position and size.
    for (const std::unique_ptr<Tf_OnDesk> &memo : m_memos)
        entries.push_back({memo->Tag(), QRect(memo->pos(), memo->size())});
    MemoList::storeForSaving(m_session.store(), entries);
}

void MemoBoard::closeAll()
{
    m_memos.clear();
}
