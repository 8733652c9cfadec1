#include "EditorPanel.h"

#include "NoteSearchDialog.h"
#include "Interaction.h"
#include "app/MainMenu.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "editing/EditingTexts.h"
#include "editing/MemoPosition.h"
#include "editing/NoteCreation.h"
#include "editing/NoteText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString CopyCaption = QStringLiteral("Kopieren");
const QString CopyAllCaption = QStringLiteral("Alles kopieren");
const QString MarkAllCaption = QStringLiteral("Alles markieren");
const QString PasteCaption = QStringLiteral("Einfügen");
const QString CutCaption = QStringLiteral("Ausschneiden");
const QString DeleteCaption = QStringLiteral("Löschen");

bool clipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

} // namespace

EditorPanel::EditorPanel(MainWindowLayout &controls, Session &session, Interaction &ui, QObject *parent)
    : QObject(parent), m_controls(controls), m_session(session), m_ui(ui),
      FindDialog1(new NoteSearchDialog(NoteSearchDialog::Kind::Find, controls.memo1->window())),
      ReplaceDialog1(new NoteSearchDialog(NoteSearchDialog::Kind::Replace, controls.memo1->window())),
      rtfPop(new QMenu(controls.memo1)), m_font(controls.memo1->font())
{
    m_splitterHandleWidth = m_controls.Splitter2->handleWidth();
    buildContextMenu();
    connectControls();
    showNote(-1);
}

void EditorPanel::connectControls()
{
    QPlainTextEdit *memo = m_controls.memo1;
    connect(memo, &QPlainTextEdit::textChanged, this, &EditorPanel::memo1Change);
    memo->installEventFilter(this);
    // The mouse reaches the editor's viewport, not the editor itself.
    memo->viewport()->installEventFilter(this);
    m_controls.bnMarkAll->installEventFilter(this);
    connect(m_controls.bnCut, &QToolButton::clicked, memo, &QPlainTextEdit::cut);
    connect(m_controls.bnCopy, &QToolButton::clicked, memo, &QPlainTextEdit::copy);
    connect(m_controls.bnPaste, &QToolButton::clicked, memo, &QPlainTextEdit::paste);
    connect(m_controls.bnUndo, &QToolButton::clicked, this, &EditorPanel::undo);
    connect(m_controls.bnRedo, &QToolButton::clicked, this, &EditorPanel::redo);
    connect(m_controls.bnDate, &QToolButton::clicked, this, &EditorPanel::insertDate);
    connect(m_controls.bnTime, &QToolButton::clicked, this, &EditorPanel::insertTime);
    connect(m_controls.bnFindText, &QToolButton::clicked, this, &EditorPanel::openFindDialog);
    connect(m_controls.bnReplaceText, &QToolButton::clicked, this, &EditorPanel::openReplaceDialog);
    connect(m_controls.bnMarkAll, &QToolButton::clicked, this, &EditorPanel::markAll);
    connect(FindDialog1, &NoteSearchDialog::findClicked, this, &EditorPanel::FindDialog1Find);
    connect(ReplaceDialog1, &NoteSearchDialog::findClicked, this, &EditorPanel::ReplaceDialog1Find);
    connect(ReplaceDialog1, &NoteSearchDialog::replaceClicked, this, &EditorPanel::ReplaceDialog1Replace);
    connect(ReplaceDialog1, &NoteSearchDialog::replaceAllClicked, this, &EditorPanel::ReplaceDialog1ReplaceAll);
}

void EditorPanel::buildContextMenu()
{
    rtfPop->setObjectName(QStringLiteral("rtfPop"));
    QPlainTextEdit *memo = m_controls.memo1;
    QAction *copy = rtfPop->addAction(CopyCaption, memo, &QPlainTextEdit::copy);
    rtfPop->addAction(CopyAllCaption, this, &EditorPanel::copyAll);
    rtfPop->addAction(MarkAllCaption, this, &EditorPanel::markAll);
    QAction *paste = rtfPop->addAction(PasteCaption, memo, &QPlainTextEdit::paste);
    QAction *cut = rtfPop->addAction(CutCaption, memo, &QPlainTextEdit::cut);
    rtfPop->addAction(DeleteCaption, this, &EditorPanel::deleteSelection);
    connect(rtfPop, &QMenu::aboutToShow, this, [this, copy, paste, cut] {
        const bool selected = m_controls.memo1->textCursor().hasSelection();
        copy->setEnabled(selected);
        cut->setEnabled(selected);
        paste->setEnabled(clipboardHasText());
    });
}

void EditorPanel::bindMenu(MainMenu &menu)
{
    m_zoomAction = menu.action(Command::mnu_Zoom);
    menu.bind(Command::mnu_Zoom, this, &EditorPanel::toggleEnlargedView);
}

void EditorPanel::setEditorFont(const QFont &font)
{
    m_font = font;
    m_controls.memo1->setFont(font);
}

void EditorPanel::showNote(int index)
{
    const NoteStore &store = m_session.store();
    m_shownNote = index >= 0 && index < store.notes().count() ? index : -1;
    QPlainTextEdit *memo = m_controls.memo1;
    memo->setUpdatesEnabled(false);
    m_changes.noteShown();
    m_loading = true;
    memo->setFont(m_font);
    if (m_shownNote >= 0)
        memo->setPlainText(ShownNoteText(store.notes()[m_shownNote].Notiz, store.storedPassword()));
    else
        memo->clear();
    // Without a note there is nothing the typed text could belong to.
    memo->setReadOnly(m_shownNote < 0);
    m_loading = false;
    memo->setUpdatesEnabled(true);
    m_controls.pnSchlagwort->setText(m_shownNote >= 0 ? store.notes()[m_shownNote].Schlagwort : QString());
    updateEditorStatusLine();
}

void EditorPanel::prepareNewNote()
{
    m_loading = true;
    m_controls.memo1->clear();
    focusEditor();
    m_editorFocus = false;
    m_controls.memo1->clear();
    m_loading = false;
}

void EditorPanel::memo1Change()
{
    if (!m_editorFocus)
        return;
    const QTextCursor cursor = m_controls.memo1->textCursor();
    const EditorChanges::Editor editor{m_controls.memo1->toPlainText(), cursor.selectionStart(),
                                       cursor.selectionEnd() - cursor.selectionStart()};
    if (m_changes.commit(m_session.store(), m_shownNote, m_shownNote >= 0, m_loading, editor)) {
        showStoredText();
        noteChanged();
    }
}

void EditorPanel::showStoredText()
{
    // A pasted field separator is stored as a blank: the editor shows that blank at once instead
    // of a text the note does not hold.
    const NoteStore &store = m_session.store();
    const QString stored = EditorNoteText(store.notes()[m_shownNote].Notiz, store.storedPassword());
    QPlainTextEdit *memo = m_controls.memo1;
    if (memo->toPlainText() == stored)
        return;
    const int position = memo->textCursor().position();
    m_loading = true;
    memo->setPlainText(stored);
    m_loading = false;
    select(position, 0);
}

void EditorPanel::noteChanged()
{
    m_session.markModified();
    emit noteTextChanged(m_shownNote);
}

void EditorPanel::undo()
{
    if (const std::optional<UndoHistory::Snapshot> snapshot = m_changes.undo())
        restore(*snapshot);
}

void EditorPanel::redo()
{
    if (const std::optional<UndoHistory::Snapshot> snapshot = m_changes.redo())
        restore(*snapshot);
}

void EditorPanel::restore(const UndoHistory::Snapshot &snapshot)
{
    m_editorFocus = false;
    const QString shown = ShownNoteText(snapshot.text, m_session.store().storedPassword());
    m_controls.memo1->setPlainText(shown);
    select(snapshot.selectionStart, snapshot.selectionLength);
    // The note takes the restored text at once: leaving the note right after an undo must not
    // keep the text the editor no longer shows.
    if (EditorChanges::storeRestored(m_session.store(), m_shownNote, shown))
        noteChanged();
    m_editorFocus = true;
}

void EditorPanel::insertDate()
{
    insertAsUser(NoteCreation::dateInsertText());
}

void EditorPanel::insertTime()
{
    insertAsUser(NoteCreation::timeInsertText());
}

void EditorPanel::insertAsUser(const QString &text)
{
    if (m_controls.memo1->isReadOnly())
        return;
    focusEditor();
    m_editorFocus = true;
    m_controls.memo1->insertPlainText(text);
}

void EditorPanel::focusEditor()
{
    m_controls.memo1->setFocus();
}

void EditorPanel::select(int start, int length)
{
    QTextCursor cursor = m_controls.memo1->textCursor();
    const int end = m_controls.memo1->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    m_controls.memo1->setTextCursor(cursor);
}

void EditorPanel::markAll()
{
    focusEditor();
    m_controls.memo1->selectAll();
}

void EditorPanel::copyAll()
{
    QGuiApplication::clipboard()->setText(m_controls.memo1->toPlainText());
}

void EditorPanel::deleteSelection()
{
    focusEditor();
    m_editorFocus = true;
    QTextCursor cursor = m_controls.memo1->textCursor();
    cursor.removeSelectedText();
    m_controls.memo1->setTextCursor(cursor);
}

void EditorPanel::openFindDialog()
{
    FindDialog1->show();
    FindDialog1->raise();
}

void EditorPanel::openReplaceDialog()
{
    ReplaceDialog1->show();
    ReplaceDialog1->raise();
}

bool EditorPanel::find(NoteSearchDialog &dialog, NoteTextSearch::Dialog kind)
{
    const QTextCursor cursor = m_controls.memo1->textCursor();
    const int start = NoteTextSearch::startAfter(cursor.selectionStart(),
                                                 cursor.selectionEnd() - cursor.selectionStart(), kind);
    const std::optional<int> at =
        NoteTextSearch::find(m_controls.memo1->toPlainText(), dialog.searchText(), start, dialog.matchCase());
    if (!at) {
        m_ui.inform(EditingTexts::NothingFound);
        return false;
    }
    focusEditor();
    select(*at, int(dialog.searchText().size()));
    return true;
}

void EditorPanel::FindDialog1Find()
{
    find(*FindDialog1, NoteTextSearch::Dialog::Find);
}

void EditorPanel::ReplaceDialog1Find()
{
    m_found = find(*ReplaceDialog1, NoteTextSearch::Dialog::Replace);
}

void EditorPanel::ReplaceDialog1Replace()
{
    if (!m_found) {
        m_ui.inform(EditingTexts::FindFirst);
        return;
    }
    replaceFound();
    m_found = false;
}

void EditorPanel::ReplaceDialog1ReplaceAll()
{
    if (!m_found) {
        m_ui.inform(EditingTexts::FindFirst);
        return;
    }
    // Each Find goes on behind the replacement, so a replacement that holds the search text
    // is not found again and the loop ends.
    int count = 0;
    while (m_found) {
        replaceFound();
        ++count;
        ReplaceDialog1Find();
    }
    m_ui.inform(EditingTexts::replacedCount(count));
}

void EditorPanel::replaceFound()
{
    focusEditor();
    const int start = m_controls.memo1->textCursor().selectionStart();
    const QString replacement = ReplaceDialog1->replacement();
    select(start, int(ReplaceDialog1->searchText().size()));
    insertAsUser(replacement);
    select(start, int(replacement.size()));
}

void EditorPanel::toggleEnlargedView()
{
    m_enlarged = !m_enlarged;
    // The note list with its search field gives its room to the pages; the tree stays in view
    // but cannot change the note under the editor.
    for (QWidget *widget : {static_cast<QWidget *>(m_controls.hc1), static_cast<QWidget *>(m_controls.sgNames),
                            static_cast<QWidget *>(m_controls.lbSuchen), static_cast<QWidget *>(m_controls.txtSuchen),
                            static_cast<QWidget *>(m_controls.Panel3), static_cast<QWidget *>(m_controls.pnSuche),
                            static_cast<QWidget *>(m_controls.pnListBack)})
        widget->setVisible(!m_enlarged);
    m_controls.TVKat->setEnabled(!m_enlarged);
    const int handleWidth = m_enlarged ? 0 : m_splitterHandleWidth;
    m_controls.Splitter1->setHandleWidth(handleWidth);
    m_controls.Splitter2->setHandleWidth(handleWidth);
    if (m_zoomAction)
        m_zoomAction->setChecked(m_enlarged);
    if (m_controls.pc1->currentWidget() == m_controls.TabNotiz && m_controls.memo1->isVisible())
        focusEditor();
}

bool EditorPanel::editorActive() const
{
    return m_controls.memo1->window()->focusWidget() == m_controls.memo1 && !m_controls.memo1->isReadOnly();
}

bool EditorPanel::privacyPanelShown() const
{
    return !m_controls.PnSichtschutz->isHidden();
}

void EditorPanel::updateEditorButtons()
{
    const QPlainTextEdit *memo = m_controls.memo1;
    const bool active = editorActive();
    const bool selected = memo->textCursor().hasSelection();
    const QString text = memo->toPlainText();
    const bool covered = privacyPanelShown();
    m_controls.bnCut->setEnabled(selected);
    m_controls.bnCopy->setEnabled(selected);
    m_controls.bnPaste->setEnabled(active && clipboardHasText());
    m_controls.bnUndo->setEnabled(active && m_changes.canUndo());
    m_controls.bnRedo->setEnabled(active && m_changes.canRedo());
    m_controls.bnDate->setEnabled(active && !covered);
    m_controls.bnTime->setEnabled(active && !covered);
    m_controls.bnFindText->setEnabled(!text.isEmpty());
    m_controls.bnReplaceText->setEnabled(!text.isEmpty());
    m_controls.bnMarkAll->setEnabled(!text.trimmed().isEmpty() && !covered);
    m_controls.sTextbau->setEnabled(active);
    m_controls.bnPrintOne->setEnabled(!text.isEmpty());
}

void EditorPanel::updateEditorStatusLine()
{
    const QTextCursor cursor = m_controls.memo1->textCursor();
    m_controls.lbMemoPos->setText(MemoPosition(cursor.blockNumber(), cursor.positionInBlock(),
                                               cursor.selectionStart(),
                                               m_controls.memo1->document()->characterCount() - 1,
                                               cursor.selectionEnd() - cursor.selectionStart()));
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.bnMarkAll) {
        // The right button takes the caret to the start instead, with nothing selected.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            m_controls.memo1->setFocus();
            select(0, 0);
            return true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        m_editorFocus = true;
        break;
    case QEvent::FocusOut:
        m_editorFocus = false;
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            m_editorFocus = true;
            rtfPop->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_D) {
            insertDate();
            return true;
        }
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_T) {
            insertTime();
            return true;
        }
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
    case QEvent::KeyRelease:
        updateEditorStatusLine();
        break;
    default:
        break;
    }
    return false;
}
