/*
 * Keeps the search field above the note list and the list's current note in step in both
 * directions. Typing moves the view's current position to the first title beginning with the text
 * and selects its row, and each note the list shows writes its title back into the field. Two
 * flags stop this from looping: m_typing keeps a shown note from overwriting what is being typed,
 * and m_programmaticChange keeps a written title from starting a search. An event filter on the
 * field turns Up, Down and Return into row moves and title editing, and selects the field's text
 * when it takes the focus.
 */
#include "IncrementalSearch.h"

#include "NoteListPanel.h"
#include "app/Session.h"
#include "editing/EditingTexts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QTimer>

IncrementalSearch::IncrementalSearch(QLineEdit &field, Session &session, NoteListPanel &noteList,
                                     QObject *parent)
    : QObject(parent), txtSuchen(field), m_session(session), m_noteList(noteList)
{
    connect(&field, &QLineEdit::textChanged, this, &IncrementalSearch::txtSuchenChange);
    field.installEventFilter(this);
    connect(&noteList, &NoteListPanel::currentNoteShown, this, &IncrementalSearch::noteShown);
}

void IncrementalSearch::restart(bool keepText, bool takeFocus)
{
    if (!txtSuchen.isVisible() || !txtSuchen.isEnabled())
        return;
    const QString text = txtSuchen.text();
    // Setting the old text back after clearing it is a change of text, so textChanged fires and
    // the search runs again in the new view.
    txtSuchen.clear();
    if (keepText)
        txtSuchen.setText(text);
    if (takeFocus) {
        const bool hadFocus = txtSuchen.hasFocus();
        txtSuchen.setFocus();
        // With the focus already in the field, the caret goes to the end of the kept text without
        // selecting it.
        if (keepText && hadFocus)
            txtSuchen.end(false);
    }
}

void IncrementalSearch::txtSuchenChange(const QString &text)
{
    QLineEdit *field = &txtSuchen;
    // Recorded before the early returns, so an ignored change still updates whether the user was
    // typing in the field.
    m_changedWithFocus = field->hasFocus();
    if (m_programmaticChange || text.isEmpty())
        return;
    NoteStore &store = m_session.store();
    if (store.view().isEmpty())
        return;
    {
        // The rollback clears m_typing when the block ends, so noteShown, reached through
        // selectCurrentRow, leaves the typed text alone.
        const QScopedValueRollback typing(m_typing, true);
        const int found = store.findTitleBeginning(QLocale().toLower(text));
        if (found >= 0)
            store.view().setCurrentPosition(found);
        // The current position is checked rather than the match, so when nothing matches, the row
        // that was current is selected again.
        if (store.view().currentPosition() >= 0)
            m_noteList.selectCurrentRow();
    }
    // Selecting the row can take the focus, which goes back to the field only if the change was
    // made there.
    if (m_changedWithFocus && !field->hasFocus())
        field->setFocus();
}

void IncrementalSearch::noteShown(int collectionIndex)
{
    const NoteStore &store = m_session.store();
    if (m_typing)
        return;
    const bool noteShown = collectionIndex >= 0 && collectionIndex < store.notes().count();
    // Without a note (the file closed, the view emptied) the field keeps no title of a note that
    // is gone; a note that has not been given a title yet shows an empty field to type into.
    const QString title = noteShown ? store.notes()[collectionIndex].Stichwort : QString();
    const QString text = title == EditingTexts::NewNoteTitle ? QString() : title;
    const QScopedValueRollback programmatic(m_programmaticChange, true);
    txtSuchen.setText(text);
}

void IncrementalSearch::moveRow(int step)
{
    NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    if (position < 0)
        return;
    // The position is turned into a row, stepped and turned back. From row 3, Up goes to row 2; a
    // step past the first or last row does nothing.
    const int row = store.RowToPosition(position) + step;
    if (row < 0 || row >= store.view().count())
        return;
    store.view().setCurrentPosition(store.RowToPosition(row));
    m_noteList.selectCurrentRow();
    // The title of the row moved to is selected, so the next typed text replaces it.
    txtSuchen.selectAll();
}

bool IncrementalSearch::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *field = &txtSuchen;
    if (watched != field)
        return false;
    if (event->type() == QEvent::KeyPress)
        return txtSuchenKeyDown(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusIn && !m_changedWithFocus) {
        // After the field has taken the focus (and the mouse press has placed the caret), unless
        // the focus went straight back to the list: that was the S key typed there.
        QTimer::singleShot(0, field, [field] {
            if (field->hasFocus())
                field->selectAll();
        });
    }
    return false;
}

bool IncrementalSearch::txtSuchenKeyDown(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        moveRow(1);
        return true;
    case Qt::Key_Up:
        moveRow(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_noteList.editTitle(TitleEditKind::ExistingNote);
        return true;
    default:
        return false;
    }
}
