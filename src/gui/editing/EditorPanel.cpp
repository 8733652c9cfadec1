/*
 * Builds and runs the note page: the format bar of tool buttons in a WrappingLayout with the
 * keyword label last, the editor on a white ground, and the status line below it. The text work
 * itself belongs to NoteTextEditor; this class wires the buttons to it or to the QPlainTextEdit.
 * An event filter on three widgets adds the label click, the right click of the mark-all button
 * and the status updates after key presses. The main window's tick calls updateEditorButtons and
 * updateEditorStatusLine, which poll clipboard, selection and text.
 */
#include "EditorPanel.h"

#include "common/ElidedLabel.h"
#include "Interaction.h"
#include "NoteTextEditor.h"
#include "common/WrappingLayout.h"
#include "app/AppSettings.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "editing/MemoPosition.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// The hint texts of the format bar, passed to SetHint unchanged.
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

// True only when the clipboard holds non-empty text; only then is the paste button enabled.
bool clipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

} // namespace

// TabNotiz is initialised before m_text because it is declared first. buildNotePage sets memo1,
// which m_text's constructor dereferences, so the two declarations must keep this order.
EditorPanel::EditorPanel(QWidget &window, Session &session, Interaction &ui, QObject *parent)
    : QObject(parent), m_session(session), TabNotiz(buildNotePage()), m_text(*memo1, session, ui, window)
{
    connectControls();
    // Starts with no note shown, so the keyword label and the status line get their first values.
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
    // Without autofill the palette's window colour is not painted, and the strips would show the
    // page's own background.
    memoGround->setAutoFillBackground(true);
    QPalette white = memoGround->palette();
    white.setColor(QPalette::Window, Qt::white);
    memoGround->setPalette(white);
    // Panel4 and Panel5 are the left and top white strips; Panel5 sits above the row of Panel4 and
    // the editor, so the top strip spans the full width.
    QFrame *Panel4 = panel("Panel4", memoGround);
    Panel4->setFixedWidth(MemoMargin);
    QFrame *Panel5 = panel("Panel5", memoGround);
    Panel5->setFixedHeight(MemoMargin);
    memo1 = named(new QPlainTextEdit, "memo1");
    // The editor keeps its own history of whole-text snapshots.
    memo1->setUndoRedoEnabled(false);
    memo1->setTabChangesFocus(false);
    // With no wrap and both scroll bars always shown, the visible area does not change size when a
    // line or the text grows past it.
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
    // The position label takes the stretch, so widgets added later through addToStatusRow sit at
    // the right end.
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
    // Each button is flat until hovered, takes its icon from the resources by picture name, and is
    // added to the wrapping row in call order, which is also the order on screen.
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
    // These start disabled until the first updateEditorButtons call decides; find, replace, text
    // block and print start enabled.
    for (QToolButton *button : {bnCut, bnCopy, bnPaste, bnUndo, bnRedo, bnDate, bnTime, bnMarkAll})
        button->setEnabled(false);
    pnSchlagwort = named(new ElidedLabel, "pnSchlagwort");
    pnSchlagwort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keywords are shown as typed, never read as markup.
    pnSchlagwort->setTextFormat(Qt::PlainText);
    SetHint(pnSchlagwort, KeywordHint);
    pnSchlagwort->installEventFilter(this);
    // Added last, the label becomes the WrappingLayout's filler.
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

void EditorPanel::connectControls()
{
    QPlainTextEdit *memo = memo1;
    connect(&m_text, &NoteTextEditor::noteTextChanged, this, &EditorPanel::noteTextChanged);
    // The status line follows the caret; the editor handles the keys themselves.
    memo->installEventFilter(this);
    bnMarkAll->installEventFilter(this);
    // Cut, copy and paste go straight to the QPlainTextEdit; undo, redo and the other commands go
    // to NoteTextEditor, which holds the history.
    connect(bnCut, &QToolButton::clicked, memo, &QPlainTextEdit::cut);
    connect(bnCopy, &QToolButton::clicked, memo, &QPlainTextEdit::copy);
    connect(bnPaste, &QToolButton::clicked, memo, &QPlainTextEdit::paste);
    connect(bnUndo, &QToolButton::clicked, &m_text, &NoteTextEditor::undo);
    connect(bnRedo, &QToolButton::clicked, &m_text, &NoteTextEditor::redo);
    connect(bnDate, &QToolButton::clicked, &m_text, &NoteTextEditor::insertDate);
    connect(bnTime, &QToolButton::clicked, &m_text, &NoteTextEditor::insertTime);
    connect(bnFindText, &QToolButton::clicked, &m_text, &NoteTextEditor::openFindDialog);
    connect(bnReplaceText, &QToolButton::clicked, &m_text, &NoteTextEditor::openReplaceDialog);
    connect(bnMarkAll, &QToolButton::clicked, &m_text, &NoteTextEditor::markAll);
}

void EditorPanel::readSettings(const AppSettings &settings)
{
    m_fontSize = settings.memoFontSize();
    // The font size is kept so it can be written back; the font name always comes from the
    // settings.
    m_text.setFont(QFont(settings.standardFontName(), m_fontSize));
}

void EditorPanel::writeSettings(AppSettings &settings) const
{
    (void)settings.setMemoFontSize(m_fontSize);
}

void EditorPanel::showNote(int index)
{
    m_text.showNote(index);
    const NoteStore &store = m_session.store();
    // The keywords come from the note the editor actually shows; when that is -1, the label is
    // emptied.
    pnSchlagwort->setText(m_text.shownNote() >= 0 ? store.notes()[m_text.shownNote()].Schlagwort : QString());
    updateEditorStatusLine();
}

void EditorPanel::updateEditorButtons()
{
    const QPlainTextEdit *memo = memo1;
    const bool active = m_text.editorActive();
    const bool selected = memo->textCursor().hasSelection();
    const QString text = memo->toPlainText();
    const bool covered = m_covered;
    // Cut and copy need only a selection, even when the editor is not active; pasting, undo and
    // inserting need an active editor.
    bnCut->setEnabled(selected);
    bnCopy->setEnabled(selected);
    bnPaste->setEnabled(active && clipboardHasText());
    bnUndo->setEnabled(active && m_text.canUndo());
    bnRedo->setEnabled(active && m_text.canRedo());
    // While the page is covered, date, time and mark all stay off, so nothing is inserted or shown
    // selected.
    bnDate->setEnabled(active && !covered);
    bnTime->setEnabled(active && !covered);
    bnFindText->setEnabled(!text.isEmpty());
    bnReplaceText->setEnabled(!text.isEmpty());
    // Text that is only whitespace gives nothing worth marking, while find, replace and print need
    // just some text.
    bnMarkAll->setEnabled(!text.trimmed().isEmpty() && !covered);
    sTextbau->setEnabled(active);
    bnPrintOne->setEnabled(!text.isEmpty());
}

void EditorPanel::updateEditorStatusLine()
{
    const QTextCursor cursor = memo1->textCursor();
    // characterCount includes the document's final paragraph separator, hence the minus one. For
    // "ab", a newline, "cd" with the caret after the c, the label gets block 1, column 1, position
    // 4, 5 characters and a selection length of 0.
    lbMemoPos->setText(MemoPosition(cursor.blockNumber(), cursor.positionInBlock(), cursor.selectionStart(),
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
            m_text.select(0, 0);
            // The press is consumed, so the button never sees it.
            return true;
        }
        return false;
    }
    // Only the editor's events get this far; the status is refreshed after the key has moved the
    // caret, and the event still goes on to the editor.
    if (event->type() == QEvent::KeyRelease)
        updateEditorStatusLine();
    return false;
}
