/*
 * Builds a tool window that stays on top of other windows and shows one note in a category label
 * and an editable text area. Its print, delete and save buttons only emit signals for the owner to
 * act on. The text area is driven by a NoteTextEditor built over it, which loads notes by
 * collection index and reports the shown one. This window adds the title and category and keeps
 * the note's ID in m_tag. A right click on the text opens the memo's own small menu. Closing hides
 * the window and sets the tag to ClosedTag, and resizes made by the user are reported through
 * resizedByUser.
 */
#include "Tf_OnDesk.h"

#include "app/Hints.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "editing/MemoTexts.h"
#include "editing/NoteTextEditor.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace WidgetBuilding;

namespace {

constexpr int TextPixelSize = 12;
constexpr int TextBorder = 5;
constexpr QSize DefaultSize(220, 200);
constexpr QSize ButtonIcon(16, 16);

// Flat tool button for the header row, raised only under the mouse, with a 16 by 16 icon from the
// resource path and a hint; an empty picture gives no icon, as bnMin uses.
QToolButton *memoButton(const char *name, const QString &picture, const QString &hint)
{
    QToolButton *button = named(new QToolButton, name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(picture));
    button->setIconSize(ButtonIcon);
    SetHint(button, hint);
    return button;
}

} // namespace

Tf_OnDesk::Tf_OnDesk(Session &session, Interaction &ui)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_session(session)
{
    setObjectName(QStringLiteral("f_OnDesk"));
    // A memo left on the desktop must not keep the program running once the main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The widgets must exist first: the note editor is built over mOnDesk, and the popup built
    // after it connects its mark-all item to m_text.
    buildWidgets();
    m_text = new NoteTextEditor(*mOnDesk, session, ui, *this, this);
    QFont font = mOnDesk->font();
    // A pixel size rather than a point size, so the memo text stays 12 pixels high whatever font
    // it inherits.
    font.setPixelSize(TextPixelSize);
    m_text->setFont(font);
    buildPopup();
    resize(DefaultSize);
}

void Tf_OnDesk::buildWidgets()
{
    QVBoxLayout *column = tightLayout(new QVBoxLayout(this), Gap);
    QHBoxLayout *head = tightLayout(new QHBoxLayout);
    lbKat = named(new QLabel, "lbKat");
    lbKat->setWordWrap(true);
    lbKat->setTextFormat(Qt::PlainText);
    // The label paints its white Window colour only with autoFillBackground on; without it the
    // parent's background shows through.
    lbKat->setAutoFillBackground(true);
    QPalette white = lbKat->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    lbKat->setPalette(white);
    SetHint(lbKat, MemoTexts::CategoryHint);
    head->addWidget(lbKat, 1);

    bnPrint = memoButton("bnPrint", QStringLiteral(":/icons/editor/print.png"), MemoTexts::PrintHint);
    // The delete button has a text caption instead of an icon, styled red and bold.
    bnMin = memoButton("bnMin", QString(), MemoTexts::DeleteHint);
    bnMin->setText(MemoTexts::DeleteCaption);
    bnMin->setStyleSheet(QStringLiteral("QToolButton { color: red; font-weight: bold; }"));
    SpeedButton1 =
        memoButton("SpeedButton1", QStringLiteral(":/icons/document-save-16.png"), MemoTexts::SaveHint);
    // The buttons are aligned to the top, so a category that wraps over several lines grows the
    // label downward and does not centre the buttons beside it.
    for (QToolButton *button : {bnPrint, bnMin, SpeedButton1})
        head->addWidget(button, 0, Qt::AlignTop);
    column->addLayout(head);

    mOnDesk = named(new QPlainTextEdit, "mOnDesk");
    // The note editor keeps its own undo history.
    mOnDesk->setUndoRedoEnabled(false);
    mOnDesk->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mOnDesk->document()->setDocumentMargin(TextBorder);
    QPalette yellow = mOnDesk->palette();
    yellow.setColor(QPalette::Base, ColourFromBgr(MemoBackgroundBgr));
    yellow.setColor(QPalette::Text, Qt::black);
    mOnDesk->setPalette(yellow);
    column->addWidget(mOnDesk, 1);

    // The buttons only emit signals; deleting, saving and printing are up to whoever connects to
    // them.
    connect(bnMin, &QToolButton::clicked, this, &Tf_OnDesk::deleteRequested);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tf_OnDesk::saveRequested);
    connect(bnPrint, &QToolButton::clicked, this, &Tf_OnDesk::printRequested);
}

void Tf_OnDesk::buildPopup()
{
    PopOnDesk = new QMenu(this);
    PopOnDesk->setObjectName(QStringLiteral("PopOnDesk"));
    QAction *copy = PopOnDesk->addAction(MemoTexts::CopyCaption, mOnDesk, &QPlainTextEdit::copy);
    QAction *paste = PopOnDesk->addAction(MemoTexts::PasteCaption, mOnDesk, &QPlainTextEdit::paste);
    QAction *cut = PopOnDesk->addAction(MemoTexts::CutCaption, mOnDesk, &QPlainTextEdit::cut);
    PopOnDesk->addAction(MemoTexts::MarkAllCaption, m_text, &NoteTextEditor::markAll);
    // The items are judged anew each time the menu opens: copy and cut need a selection, and paste
    // needs an editable text and non-empty clipboard text.
    connect(PopOnDesk, &QMenu::aboutToShow, this, [this, copy, paste, cut] {
        const bool selected = mOnDesk->textCursor().hasSelection();
        copy->setEnabled(selected);
        cut->setEnabled(selected);
        paste->setEnabled(!mOnDesk->isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    });
    // The note editor opens its own menu on a right click; a filter installed after its own is asked
    // first, so the memo's smaller menu takes its place.
    mOnDesk->viewport()->installEventFilter(this);
}

bool Tf_OnDesk::eventFilter(QObject *watched, QEvent *event)
{
    // Only right presses on the text's viewport are taken, and returning true swallows them so the
    // editor never sees them; every other event passes on unchanged.
    if (watched == mOnDesk->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            mOnDesk->setFocus(Qt::MouseFocusReason);
            PopOnDesk->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_OnDesk::showNote(int index)
{
    // The tag is set before the text is loaded; index is used here without a range check, so it
    // must address an existing note in the store's collection.
    m_tag = m_session.store().notes()[index].ID;
    showHeader(index);
    m_text->showNote(index);
}

void Tf_OnDesk::showHeader(int index)
{
    const TNotiz &note = m_session.store().notes()[index];
    setWindowTitle(note.Stichwort);
    lbKat->setText(note.Kategorie);
}

int Tf_OnDesk::shownNote() const
{
    return m_text->shownNote();
}

void Tf_OnDesk::refresh()
{
    // A negative index means no note is shown, so there is nothing to reload.
    const int index = shownNote();
    if (index < 0)
        return;
    // The caret offset is read before the reload replaces the text, then put back as an empty
    // selection at the same offset.
    const int caret = mOnDesk->textCursor().position();
    showHeader(index);
    m_text->showNote(index);
    m_text->select(caret, 0);
}

void Tf_OnDesk::bringToFront()
{
    show();
    raise();
    activateWindow();
    mOnDesk->setFocus();
}

bool Tf_OnDesk::event(QEvent *event)
{
    // Another window of the program could lie over the memo, which always belongs in front.
    if (event->type() == QEvent::WindowActivate)
        raise();
    return QWidget::event(event);
}

void Tf_OnDesk::closeEvent(QCloseEvent *event)
{
    // The window stays in the board's list, hidden, so that the file keeps listing it as closed.
    m_tag = ClosedTag;
    // Accepting the event hides the window; closed is emitted only after m_tag became ClosedTag,
    // so its handlers already see the window as closed.
    event->accept();
    emit closed();
}

void Tf_OnDesk::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first; the first resize of a window carries an invalid old size of -1
    // by -1, which this test also drops, as it drops a resize to the same size.
    QWidget::resizeEvent(event);
    // Placing the window before it is shown is no change the file has to keep.
    if (isVisible() && event->oldSize().isValid() && event->oldSize() != event->size())
        emit resizedByUser();
}
