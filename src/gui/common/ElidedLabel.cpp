/*
 * Paints the label's text itself, cut with an ellipsis to the width of textArea, instead of
 * letting QLabel draw it. The same shownText is used for painting and for isElided, so the tooltip
 * appears exactly when the drawn text is cut. The minimum width asks only for the frame and the
 * ellipsis.
 */
#include "ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

const QString Ellipsis = QStringLiteral("…");

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    // Elision measures one line of plain text, so rich text and wrapping are turned off.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect ElidedLabel::textArea() const
{
    const int inset = margin();
    // The margin is taken off on every side, as QLabel does for its text area.
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textArea().width());
}

bool ElidedLabel::isElided() const
{
    return shownText() != text();
}

QString ElidedLabel::toolTipText() const
{
    if (!isElided())
        return toolTip();
    // With text "Brief" cut and tooltip "Hinweis", the tip reads "Brief", a line break, then
    // "Hinweis".
    return toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins around = contentsMargins();
    // Frame and margin count on both sides, plus the left and right contents margins.
    const int frame = 2 * (frameWidth() + margin()) + around.left() + around.right();
    return {frame + fontMetrics().horizontalAdvance(Ellipsis), QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = toolTipText();
        // An empty tip hides any shown tooltip; the event is taken as handled either way.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
