#include "EditorPanel.h"

#include "NoteSearchDialog.h"
#include "Interaction.h"
#include "app/MainMenu.h"
#include "ElidedLabel.h"
#include "WrappingLayout.h"
#include "app/WidgetBuilding.h"
#include "app/AppSettings.h"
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

const QString CutHint = QStringLiteral(" Markierten Text ausschneiden (Ctrl+X)");
const QString CopyHint = QStringLiteral("Markierten Text kopieren (Ctrl+C) ");
const QString PasteHint = QStringLiteral("Text einfügen (Ctrl+V) ");
const QString UndoHint = QStringLiteral("Rückgängig ");
const QString RedoHint = QStringLiteral("Wiederherstellen (Rückgängig widerrufen)");
const QString DateHint = QStringLiteral("Aktuelles Datum in Text einfügen (Ctrl+D) ");
const QString TimeHint = QStringLiteral("Aktuelle Zeit in Text einfügen (Ctrl+T) ");
const QString FindTextHint = QStringLiteral(" Text in aktueller Notiz suchen ");
const QString ReplaceTextHint = QStringLiteral(" Text in aktueller Notiz suchen und ersetzen ");
const QString MarkAllHint = QStringLiteral(" Ganzen Text markieren ");
const QString TextBlockHint = QStringLiteral("Textbaustein einfügen ");
const QString PrintOneHint = QStringLiteral("Aktuelle Notiz ohne Vorschau formatiert drucken ");
const QString KeywordHint = QStringLiteral("Der Notiz zugeordnete Schlawörter (klicken zum Bearbeiten)");

// The pictures of the format bar.
constexpr QSize FormatIcon(16, 16);
// The white strips that frame the editor.
constexpr int MemoMargin = 4;

bool clipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

} // namespace

EditorPanel::EditorPanel(QWidget &window, Session &session, Interaction &ui, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), TabNotiz(buildNotePage()),
      FindDialog1(new NoteSearchDialog(NoteSearchDialog::Kind::Find, &window)),
      ReplaceDialog1(new NoteSearchDialog(NoteSearchDialog::Kind::Replace, &window)), rtfPop(new QMenu(memo1)),
      m_font(memo1->font())
{
    buildContextMenu();
    connectControls();
    showNote(-1);
}

QWidget *EditorPanel::buildNotePage()
{
    using namespace WidgetBuilding;
    QWidget *page = named(new QWidget, "TabNotiz");
    QBoxLayout *rows = tightLayout(new QVBoxLayout(page), Gap);
    rows->addWidget(buildFormatBar());

    // The editor on a white ground, with a strip of it to the left and above.
    auto *memoGround = panel("memoGround");
    memoGround->setAutoFillBackground(true);
    QPalette white = memoGround->palette();
    white.setColor(QPalette::Window, Qt::white);
    memoGround->setPalette(white);
    QFrame *Panel4 = panel("Panel4", memoGround);
    Panel4->setFixedWidth(MemoMargin);
    QFrame *Panel5 = panel("Panel5", memoGround);
    Panel5->setFixedHeight(MemoMargin);
    memo1 = named(new QPlainTextEdit, "memo1");
    // The editor keeps its own history of whole-text snapshots.
    memo1->setUndoRedoEnabled(false);
    memo1->setTabChangesFocus(false);
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setFrameStyle(QFrame::NoFrame);
    memo1->setContextMenuPolicy(Qt::NoContextMenu);
    QBoxLayout *memoColumn = tightLayout(new QVBoxLayout(memoGround));
    memoColumn->setSpacing(0);
    memoColumn->addWidget(Panel5);
    QBoxLayout *memoRow = tightLayout(new QHBoxLayout);
    memoRow->setSpacing(0);
    memoRow->addWidget(Panel4);
    memoRow->addWidget(memo1, 1);
    memoColumn->addLayout(memoRow, 1);
    rows->addWidget(memoGround, 1);

    m_statusRow = tightLayout(new QHBoxLayout);
    lbMemoPos = named(new ElidedLabel, "lbMemoPos");
    m_statusRow->addWidget(lbMemoPos, 1);
    rows->addLayout(m_statusRow);
    return page;
}

QFrame *EditorPanel::buildFormatBar()
{
    using namespace WidgetBuilding;
    QFrame *pnFormat = panel("pnFormat");
    // A narrow page puts the buttons that do not fit on a second row, whole; the keyword label
    // takes the rest of the last row and cuts its text.
    auto *row = new WrappingLayout(pnFormat);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Gap);
    const auto formatButton = [row](const char *name, const char *picture, const QString &hint) {
        QToolButton *button = named(new QToolButton, name);
        button->setAutoRaise(true);
        button->setIcon(QIcon(QStringLiteral(":/icons/editor/%1.png").arg(QLatin1String(picture))));
        button->setIconSize(FormatIcon);
        SetHint(button, hint);
        row->addWidget(button);
        return button;
    };
    bnCut = formatButton("bnCut", "cut", CutHint);
    bnCopy = formatButton("bnCopy", "copy", CopyHint);
    bnPaste = formatButton("bnPaste", "paste", PasteHint);
    bnUndo = formatButton("bnUndo", "undo", UndoHint);
    bnRedo = formatButton("bnRedo", "redo", RedoHint);
    bnDate = formatButton("bnDate", "date", DateHint);
    bnTime = formatButton("bnTime", "time", TimeHint);
    bnFindText = formatButton("bnFindText", "find", FindTextHint);
    bnReplaceText = formatButton("bnReplaceText", "replace", ReplaceTextHint);
    bnMarkAll = formatButton("bnMarkAll", "select-all", MarkAllHint);
    sTextbau = formatButton("sTextbau", "text-block", TextBlockHint);
    bnPrintOne = formatButton("bnPrintOne", "print", PrintOneHint);
    for (QToolButton *button : {bnCut, bnCopy, bnPaste, bnUndo, bnRedo, bnDate, bnTime, bnMarkAll})
        button->setEnabled(false);
    pnSchlagwort = named(new ElidedLabel, "pnSchlagwort");
    pnSchlagwort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keywords are shown as typed, never read as markup.
    pnSchlagwort->setTextFormat(Qt::PlainText);
    SetHint(pnSchlagwort, KeywordHint);
    pnSchlagwort->installEventFilter(this);
    row->addWidget(pnSchlagwort);
    return pnFormat;
}

void EditorPanel::addToStatusRow(QWidget *widget)
{
    m_statusRow->addWidget(widget);
}

void EditorPanel::showKeywords(const QString &text)
{
    pnSchlagwort->setText(text);
}

void EditorPanel::setCovered(bool covered)
{
    m_covered = covered;
}

QString EditorPanel::text() const
{
    return memo1->toPlainText();
}

QString EditorPanel::selectedOrWholeText() const
{
    const QTextCursor cursor = memo1->textCursor();
    // A selection gives its lines separated by U+2029; a file wants LF.
    return cursor.hasSelection() ? cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                                 : memo1->toPlainText();
}

void EditorPanel::connectControls()
{
    QPlainTextEdit *memo = memo1;
    connect(memo, &QPlainTextEdit::textChanged, this, &EditorPanel::memo1Change);
    memo->installEventFilter(this);
    // The mouse reaches the editor's viewport, not the editor itself.
    memo->viewport()->installEventFilter(this);
    bnMarkAll->installEventFilter(this);
    connect(bnCut, &QToolButton::clicked, memo, &QPlainTextEdit::cut);
    connect(bnCopy, &QToolButton::clicked, memo, &QPlainTextEdit::copy);
    connect(bnPaste, &QToolButton::clicked, memo, &QPlainTextEdit::paste);
    connect(bnUndo, &QToolButton::clicked, this, &EditorPanel::undo);
    connect(bnRedo, &QToolButton::clicked, this, &EditorPanel::redo);
    connect(bnDate, &QToolButton::clicked, this, &EditorPanel::insertDate);
    connect(bnTime, &QToolButton::clicked, this, &EditorPanel::insertTime);
    connect(bnFindText, &QToolButton::clicked, this, &EditorPanel::openFindDialog);
    connect(bnReplaceText, &QToolButton::clicked, this, &EditorPanel::openReplaceDialog);
    connect(bnMarkAll, &QToolButton::clicked, this, &EditorPanel::markAll);
    connect(FindDialog1, &NoteSearchDialog::findClicked, this, &EditorPanel::FindDialog1Find);
    connect(ReplaceDialog1, &NoteSearchDialog::findClicked, this, &EditorPanel::ReplaceDialog1Find);
    connect(ReplaceDialog1, &NoteSearchDialog::replaceClicked, this, &EditorPanel::ReplaceDialog1Replace);
    connect(ReplaceDialog1, &NoteSearchDialog::replaceAllClicked, this, &EditorPanel::ReplaceDialog1ReplaceAll);
}

void EditorPanel::buildContextMenu()
{
    rtfPop->setObjectName(QStringLiteral("rtfPop"));
    QPlainTextEdit *memo = memo1;
    QAction *copy = rtfPop->addAction(CopyCaption, memo, &QPlainTextEdit::copy);
    rtfPop->addAction(CopyAllCaption, this, &EditorPanel::copyAll);
    rtfPop->addAction(MarkAllCaption, this, &EditorPanel::markAll);
    QAction *paste = rtfPop->addAction(PasteCaption, memo, &QPlainTextEdit::paste);
    QAction *cut = rtfPop->addAction(CutCaption, memo, &QPlainTextEdit::cut);
    rtfPop->addAction(DeleteCaption, this, &EditorPanel::deleteSelection);
    connect(rtfPop, &QMenu::aboutToShow, this, [this, copy, paste, cut] {
        const bool selected = memo1->textCursor().hasSelection();
        copy->setEnabled(selected);
        cut->setEnabled(selected);
        paste->setEnabled(clipboardHasText());
    });
}

void EditorPanel::readSettings(const AppSettings &settings)
{
    m_fontSize = settings.memoFontSize();
    m_font = QFont(settings.standardFontName(), m_fontSize);
    memo1->setFont(m_font);
}

void EditorPanel::writeSettings(AppSettings &settings) const
{
    (void)settings.setMemoFontSize(m_fontSize);
}

void EditorPanel::showNote(int index)
{
    const NoteStore &store = m_session.store();
    m_shownNote = index >= 0 && index < store.notes().count() ? index : -1;
    QPlainTextEdit *memo = memo1;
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
    pnSchlagwort->setText(m_shownNote >= 0 ? store.notes()[m_shownNote].Schlagwort : QString());
    updateEditorStatusLine();
}

void EditorPanel::prepareNewNote()
{
    m_loading = true;
    memo1->clear();
    focusEditor();
    m_editorFocus = false;
    memo1->clear();
    m_loading = false;
}

void EditorPanel::memo1Change()
{
    if (!m_editorFocus)
        return;
    const QTextCursor cursor = memo1->textCursor();
    const EditorChanges::Editor editor{memo1->toPlainText(), cursor.selectionStart(),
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
    QPlainTextEdit *memo = memo1;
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
    memo1->setPlainText(shown);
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
    if (memo1->isReadOnly())
        return;
    focusEditor();
    m_editorFocus = true;
    memo1->insertPlainText(text);
}

void EditorPanel::focusEditor()
{
    memo1->setFocus();
}

void EditorPanel::select(int start, int length)
{
    QTextCursor cursor = memo1->textCursor();
    const int end = memo1->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    memo1->setTextCursor(cursor);
}

void EditorPanel::markAll()
{
    focusEditor();
    memo1->selectAll();
}

void EditorPanel::copyAll()
{
    QGuiApplication::clipboard()->setText(memo1->toPlainText());
}

void EditorPanel::deleteSelection()
{
    focusEditor();
    m_editorFocus = true;
    QTextCursor cursor = memo1->textCursor();
    cursor.removeSelectedText();
    memo1->setTextCursor(cursor);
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
    const QTextCursor cursor = memo1->textCursor();
    const int start = NoteTextSearch::startAfter(cursor.selectionStart(),
                                                 cursor.selectionEnd() - cursor.selectionStart(), kind);
    const std::optional<int> at =
        NoteTextSearch::find(memo1->toPlainText(), dialog.searchText(), start, dialog.matchCase());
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
    const int start = memo1->textCursor().selectionStart();
    const QString replacement = ReplaceDialog1->replacement();
    select(start, int(ReplaceDialog1->searchText().size()));
    insertAsUser(replacement);
    select(start, int(replacement.size()));
}

bool EditorPanel::editorActive() const
{
    return memo1->window()->focusWidget() == memo1 && !memo1->isReadOnly();
}


void EditorPanel::updateEditorButtons()
{
    const QPlainTextEdit *memo = memo1;
    const bool active = editorActive();
    const bool selected = memo->textCursor().hasSelection();
    const QString text = memo->toPlainText();
    const bool covered = m_covered;
    bnCut->setEnabled(selected);
    bnCopy->setEnabled(selected);
    bnPaste->setEnabled(active && clipboardHasText());
    bnUndo->setEnabled(active && m_changes.canUndo());
    bnRedo->setEnabled(active && m_changes.canRedo());
    bnDate->setEnabled(active && !covered);
    bnTime->setEnabled(active && !covered);
    bnFindText->setEnabled(!text.isEmpty());
    bnReplaceText->setEnabled(!text.isEmpty());
    bnMarkAll->setEnabled(!text.trimmed().isEmpty() && !covered);
    sTextbau->setEnabled(active);
    bnPrintOne->setEnabled(!text.isEmpty());
}

void EditorPanel::updateEditorStatusLine()
{
    const QTextCursor cursor = memo1->textCursor();
    lbMemoPos->setText(MemoPosition(cursor.blockNumber(), cursor.positionInBlock(),
                                               cursor.selectionStart(),
                                               memo1->document()->characterCount() - 1,
                                               cursor.selectionEnd() - cursor.selectionStart()));
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnSchlagwort) {
        // A label has no click of its own: a left-button release over it is one.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            pnSchlagwort->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            emit keywordsClicked();
            return true;
        }
        return false;
    }
    if (watched == bnMarkAll) {
        // The right button takes the caret to the start instead, with nothing selected.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            memo1->setFocus();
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
