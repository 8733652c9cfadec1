/*
 * Ties a plain text edit to the session's note store. `showNote` loads a note's text in its shown
 * form, and each user change goes from `editChanged` to `m_changes.commit`, which returns whether
 * the note needs showing anew. `m_editorFocus` decides which `textChanged` signals count as the
 * user's edits: the event filter sets it on focus, and methods that change the text themselves
 * clear or set it around their change. Find and replace run on `NoteTextSearch`, and `m_found`
 * links the replace dialog's Find to its Replace and Replace All.
 */
#include "NoteTextEditor.h"

#include "Interaction.h"
#include "NoteSearchDialog.h"
#include "app/Session.h"
#include "editing/EditingTexts.h"
#include "editing/NoteCreation.h"
#include "editing/NoteText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

const QString CopyCaption = QStringLiteral("Kopieren");
const QString CopyAllCaption = QStringLiteral("Alles kopieren");
const QString MarkAllCaption = QStringLiteral("Alles markieren");
const QString PasteCaption = QStringLiteral("Einfügen");
const QString CutCaption = QStringLiteral("Ausschneiden");
const QString DeleteCaption = QStringLiteral("Löschen");

// An empty clipboard text counts as none, which keeps Paste disabled.
bool clipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

} // namespace

// Both dialogs are created hidden, and the menu is a child of the edit. `m_font` starts as the
// edit's own font.
NoteTextEditor::NoteTextEditor(QPlainTextEdit &edit, Session &session, Interaction &ui, QWidget &dialogParent,
                               QObject *parent)
    : QObject(parent), m_edit(edit), m_session(session), m_ui(ui),
      FindDialog1(new NoteSearchDialog(NoteSearchDialog::Kind::Find, &dialogParent)),
      ReplaceDialog1(new NoteSearchDialog(NoteSearchDialog::Kind::Replace, &dialogParent)),
      rtfPop(new QMenu(&edit)), m_font(edit.font())
{
    buildContextMenu();
    connect(&edit, &QPlainTextEdit::textChanged, this, &NoteTextEditor::editChanged);
    edit.installEventFilter(this);
    // The mouse reaches the editor's viewport, not the editor itself.
    edit.viewport()->installEventFilter(this);
    connect(FindDialog1, &NoteSearchDialog::findClicked, this, &NoteTextEditor::FindDialog1Find);
    connect(ReplaceDialog1, &NoteSearchDialog::findClicked, this, &NoteTextEditor::ReplaceDialog1Find);
    connect(ReplaceDialog1, &NoteSearchDialog::replaceClicked, this, &NoteTextEditor::ReplaceDialog1Replace);
    connect(ReplaceDialog1, &NoteSearchDialog::replaceAllClicked, this,
            &NoteTextEditor::ReplaceDialog1ReplaceAll);
    // Starts with no note: the edit is empty and read-only.
    showNote(-1);
}

void NoteTextEditor::showNote(int index)
{
    const NoteStore &store = m_session.store();
    // Any index outside the collection becomes -1: for example, 5 with three notes, or any index
    // when the store is empty.
    m_shownNote = index >= 0 && index < store.notes().count() ? index : -1;
    // Updates stay off during the reload, so the font change and the new text are painted once.
    m_edit.setUpdatesEnabled(false);
    m_changes.noteShown();
    // `editChanged` hands this flag to `m_changes.commit` while `setPlainText` fires
    // `textChanged`.
    m_loading = true;
    m_edit.setFont(m_font);
    if (m_shownNote >= 0)
        m_edit.setPlainText(
            ShownNoteText(store.notes()[m_shownNote].Notiz.toString(), store.storedPassword()));
    else
        m_edit.clear();
    // Without a note there is nothing the typed text could belong to.
    m_edit.setReadOnly(m_shownNote < 0);
    m_loading = false;
    m_edit.setUpdatesEnabled(true);
}

void NoteTextEditor::setFont(const QFont &font)
{
    m_font = font;
    m_edit.setFont(font);
}

// The watched object is not looked at, so the edit and its viewport are handled alike. No event is
// consumed except the ones that return true.
bool NoteTextEditor::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_editorFocus = true;
        break;
    case QEvent::FocusOut:
        m_editorFocus = false;
        break;
    case QEvent::MouseButtonPress:
        // A right click opens `rtfPop` at the pointer and consumes the press. Setting the flag
        // lets the edits made through the menu be committed.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            m_editorFocus = true;
            rtfPop->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped, so only Ctrl, Alt and Shift decide whether a shortcut
        // matches.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_D) {
            insertDate();
            return true;
        }
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_T) {
            insertTime();
            return true;
        }
        // Consumed here, so the edit's own undo never runs; undo comes from the snapshots in
        // `m_changes`.
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_Z) {
            undo();
            return true;
        }
        if (modifiers == (Qt::ControlModifier | Qt::AltModifier) && key->key() == Qt::Key_F) {
            openFindDialog();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void NoteTextEditor::buildContextMenu()
{
    rtfPop->setObjectName(QStringLiteral("rtfPop"));
    QPlainTextEdit *memo = &m_edit;
    QAction *copy = rtfPop->addAction(CopyCaption, memo, &QPlainTextEdit::copy);
    rtfPop->addAction(CopyAllCaption, this, &NoteTextEditor::copyAll);
    rtfPop->addAction(MarkAllCaption, this, &NoteTextEditor::markAll);
    QAction *paste = rtfPop->addAction(PasteCaption, memo, &QPlainTextEdit::paste);
    QAction *cut = rtfPop->addAction(CutCaption, memo, &QPlainTextEdit::cut);
    rtfPop->addAction(DeleteCaption, this, &NoteTextEditor::deleteSelection);
    // The enabled state is worked out anew each time the menu opens. Copy and Cut need a
    // selection, and Paste needs clipboard text.
    connect(rtfPop, &QMenu::aboutToShow, this, [this, copy, paste, cut] {
        const bool selected = m_edit.textCursor().hasSelection();
        copy->setEnabled(selected);
        cut->setEnabled(selected);
        paste->setEnabled(clipboardHasText());
    });
}

void NoteTextEditor::prepareNewNote()
{
    m_loading = true;
    m_edit.clear();
    focusEditor();
    // `setFocus` can send FocusIn, which sets the flag. Clearing it keeps the second clear from
    // reaching `commit` as the user's change.
    m_editorFocus = false;
    m_edit.clear();
    m_loading = false;
}

void NoteTextEditor::editChanged()
{
    // Changes made while the editor lacks the flag, such as loads and restores, are never
    // committed.
    if (!m_editorFocus)
        return;
    const QTextCursor cursor = m_edit.textCursor();
    // The selection goes as start and length: start 4 and end 9 give (4, 5).
    const EditorChanges::Editor editor{m_edit.toPlainText(), cursor.selectionStart(),
                                       cursor.selectionEnd() - cursor.selectionStart()};
    if (m_changes.commit(m_session.store(), m_shownNote, m_shownNote >= 0, m_loading, editor)) {
        showStoredText();
        noteChanged();
    }
}

void NoteTextEditor::showStoredText()
{
    // A pasted field separator is stored as a blank: the editor shows that blank at once instead
    // of a text the note does not hold.
    const NoteStore &store = m_session.store();
    const QString stored =
        EditorNoteText(store.notes()[m_shownNote].Notiz.toString(), store.storedPassword());
    QPlainTextEdit *memo = &m_edit;
    if (memo->toPlainText() == stored)
        return;
    // `select` clamps the old caret position to the new text. For example, 12 in a stored text of
    // 10 characters becomes 10.
    const int position = memo->textCursor().position();
    m_loading = true;
    memo->setPlainText(stored);
    m_loading = false;
    select(position, 0);
}

void NoteTextEditor::noteChanged()
{
    m_session.markModified();
    emit noteTextChanged(m_shownNote);
}

void NoteTextEditor::undo()
{
    if (const std::optional<UndoHistory::Snapshot> snapshot = m_changes.undo())
        restore(*snapshot);
}

void NoteTextEditor::redo()
{
    if (const std::optional<UndoHistory::Snapshot> snapshot = m_changes.redo())
        restore(*snapshot);
}

void NoteTextEditor::restore(const UndoHistory::Snapshot &snapshot)
{
    // The flag is cleared, so the `textChanged` from `setPlainText` is not committed as a new
    // change. Afterwards it is set to true whatever it was before.
    m_editorFocus = false;
    // The snapshot holds the note's stored form; `ShownNoteText` turns it into the text the editor
    // shows, using the stored password.
    const QString shown = ShownNoteText(snapshot.text, m_session.store().storedPassword());
    m_edit.setPlainText(shown);
    select(snapshot.selectionStart, snapshot.selectionLength);
    // The note takes the restored text at once: leaving the note right after an undo must not
    // keep the text the editor no longer shows.
    if (EditorChanges::storeRestored(m_session.store(), m_shownNote, shown))
        noteChanged();
    m_editorFocus = true;
}

void NoteTextEditor::insertDate()
{
    insertText(NoteCreation::dateInsertText());
}

void NoteTextEditor::insertTime()
{
    insertText(NoteCreation::timeInsertText());
}

void NoteTextEditor::insertText(const QString &text)
{
    // A read-only edit means no note is shown, so nothing is inserted.
    if (m_edit.isReadOnly())
        return;
    focusEditor();
    // The flag is set directly, so the insertion is committed even before FocusIn arrives.
    m_editorFocus = true;
    m_edit.insertPlainText(text);
}

void NoteTextEditor::focusEditor()
{
    m_edit.setFocus();
}

void NoteTextEditor::select(int start, int length)
{
    QTextCursor cursor = m_edit.textCursor();
    // `characterCount` includes the final paragraph separator, so the last caret position is one
    // less. For "abc" that is 4 − 1 = 3.
    const int end = m_edit.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    // The anchor stays at the clamped start. `select(2, 10)` on "abc" selects from 2 to 3.
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    m_edit.setTextCursor(cursor);
}

void NoteTextEditor::markAll()
{
    focusEditor();
    m_edit.selectAll();
}

void NoteTextEditor::copyAll()
{
    // Copies the whole text whatever is selected; Copy takes only the selection.
    QGuiApplication::clipboard()->setText(m_edit.toPlainText());
}

void NoteTextEditor::deleteSelection()
{
    focusEditor();
    m_editorFocus = true;
    QTextCursor cursor = m_edit.textCursor();
    // With nothing selected this removes nothing.
    cursor.removeSelectedText();
    m_edit.setTextCursor(cursor);
}

void NoteTextEditor::openFindDialog()
{
    // The dialog is not modal. `raise` brings it to the front when it is already open.
    FindDialog1->show();
    FindDialog1->raise();
}

void NoteTextEditor::openReplaceDialog()
{
    ReplaceDialog1->show();
    ReplaceDialog1->raise();
}

bool NoteTextEditor::find(NoteSearchDialog &dialog, NoteTextSearch::Dialog kind)
{
    const QTextCursor cursor = m_edit.textCursor();
    // The search starts at a point that `startAfter` derives from the current selection and the
    // dialog kind.
    const int start = NoteTextSearch::startAfter(cursor.selectionStart(),
                                                 cursor.selectionEnd() - cursor.selectionStart(), kind);
    const std::optional<int> at =
        NoteTextSearch::find(m_edit.toPlainText(), dialog.searchText(), start, dialog.matchCase());
    // A miss leaves the selection as it was and only informs the user.
    if (!at) {
        m_ui.inform(EditingTexts::NothingFound);
        return false;
    }
    focusEditor();
    // The hit is selected over the search text's length. For example, "ab" found at 7 selects 7 to
    // 9.
    select(*at, int(dialog.searchText().size()));
    return true;
}

void NoteTextEditor::FindDialog1Find()
{
    find(*FindDialog1, NoteTextSearch::Dialog::Find);
}

void NoteTextEditor::ReplaceDialog1Find()
{
    // Only this dialog's Find records a hit; a hit in the find dialog does not enable Replace.
    m_found = find(*ReplaceDialog1, NoteTextSearch::Dialog::Replace);
}

void NoteTextEditor::ReplaceDialog1Replace()
{
    if (!m_found) {
        m_ui.inform(EditingTexts::FindFirst);
        return;
    }
    replaceFound();
    // Each Replace uses up the hit, so the next Replace needs another Find.
    m_found = false;
}

void NoteTextEditor::ReplaceDialog1ReplaceAll()
{
    if (!m_found) {
        m_ui.inform(EditingTexts::FindFirst);
        return;
    }
    // Each Find goes on behind the replacement, so a replacement that holds the search text
    // is not found again and the loop ends.
    int count = 0;
    // Each pass replaces the current hit and searches on. The final search that finds nothing
    // informs the user before the count is shown: three hits give three replacements, then
    // "nothing found", then the count 3.
    while (m_found) {
        replaceFound();
        ++count;
        ReplaceDialog1Find();
    }
    m_ui.inform(EditingTexts::replacedCount(count));
}

void NoteTextEditor::replaceFound()
{
    focusEditor();
    const int start = m_edit.textCursor().selectionStart();
    const QString replacement = ReplaceDialog1->replacement();
    // The hit is selected again from its start over the search text's length, so the replacement
    // covers exactly the hit.
    select(start, int(ReplaceDialog1->searchText().size()));
    insertText(replacement);
    // The replacement is left selected, and the next Find starts from it. For example, "ab" at 4
    // replaced by "xyz" selects 4 to 6, inserts the new text, then selects 4 to 7.
    select(start, int(replacement.size()));
}

bool NoteTextEditor::editorActive() const
{
    // The edit counts as active only while it is its window's focus widget and a note is shown.
    return m_edit.window()->focusWidget() == &m_edit && !m_edit.isReadOnly();
}

QString NoteTextEditor::text() const
{
    return m_edit.toPlainText();
}

QString NoteTextEditor::selectedText() const
{
    // A selection gives its lines separated by U+2029; everyone else wants LF.
    return m_edit.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// Selected text comes with LF line breaks; the whole text comes as the edit holds it.
QString NoteTextEditor::selectedOrWholeText() const
{
    return m_edit.textCursor().hasSelection() ? selectedText() : m_edit.toPlainText();
}
