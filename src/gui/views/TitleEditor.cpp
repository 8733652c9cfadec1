#include "TitleEditor.h"

#include "app/Clock.h"

#include <QKeyEvent>

namespace {

const QString DatePattern = QStringLiteral("dd.MM.yyyy");

} // namespace

TitleEditor::TitleEditor(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("Edit1"));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(255, 255, 224));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setFrame(false);
    hide();
}

void TitleEditor::open(const QRect &row, const QString &title, bool selectAll)
{
    m_pending = false;
    m_closing = false;
    setGeometry(row);
    setText(title);
    if (selectAll)
        this->selectAll();
    else
        setCursorPosition(int(title.size()));
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TitleEditor::close()
{
    m_closing = true;
    hide();
    m_closing = false;
}

void TitleEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        emit cancelled();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true);
        return;
    default:
        break;
    }
    if (event->key() == Qt::Key_D && event->modifiers() == Qt::ControlModifier) {
        // insert() leaves the caret behind the date, ten characters on.
        insert(Clock::today().toString(DatePattern));
        m_pending = true;
        return;
    }
    m_pending = true;
    QLineEdit::keyPressEvent(event);
    // Keys the line does not use (Up, Down, Page Up, ...) must not reach the list below it, which
    // would make another note current while this one's title is being edited.
    event->accept();
}

void TitleEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a context menu does not leave the field.
    const bool leaves = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leaves && !m_closing && isVisible())
        finish(false);
}

void TitleEditor::finish(bool byReturn)
{
    const QString title = text();
    // Return commits even an unchanged title; leaving the field only commits a change.
    const bool commit = byReturn || m_pending;
    close();
    if (title.isEmpty())
        emit emptyRefused(byReturn);
    else if (commit)
        emit committed(title);
}
