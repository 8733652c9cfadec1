/*
 * Paints one page of a laid-out list printout. A headline with the stamp comes first, above a
 * rule. Then the page's lines follow one pitch apart, with title lines bold and a rule in the
 * empty slot above each. A footer rule and the page text end the page. All positions come from the
 * layout's metrics, so each page can be drawn on its own.
 */
#include "PrintListPage.h"

#include "PrintListLayout.h"
#include "PrintTexts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal RuleWidth = 2; // 0.2 mm

// Text whose top edge stands at y, as the layout counts lines.
void drawTextAt(QPainter &painter, qreal x, qreal y, const QString &text)
{
    // drawText places text by its baseline, so adding the font's ascent puts the text's top edge
    // at y.
    painter.drawText(QPointF(x, y + QFontMetricsF(painter.font()).ascent()), text);
}

void drawRule(QPainter &painter, qreal x1, qreal x2, qreal y)
{
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
}

} // namespace

void PrintTelefonListe(QPainter &painter, const PrintListLayout &layout, int page, const QString &headline,
                       const QString &stamp)
{
    const PrintListMetrics &metrics = layout.metrics();
    const int pitch = metrics.linePitch;
    // save and restore keep the pen and font set here from leaking into the caller's painter.
    painter.save();
    painter.setPen(QPen(Qt::black, RuleWidth));

    qreal y = metrics.top;
    painter.setFont(metrics.headlineFont());
    drawTextAt(painter, metrics.left, y, headline + QStringLiteral(", ") + stamp);
    // The headline height of 40 moves y down by 60 before the rule.
    y += PrintListMetrics::HeadlineHeight * 3 / 2;
    drawRule(painter, metrics.left, metrics.ruleRight, y);
    y += pitch;

    const QFont bodyFont = metrics.bodyFont();
    const QFont titleFont = metrics.titleFont();
    for (const PrintLine &line : layout.page(page)) {
        // The End line only marks the end of the printout and draws nothing.
        if (line.kind == PrintLine::Kind::End)
            break;
        if (line.kind == PrintLine::Kind::Title) {
            // A title takes two pitches, as append counts them; the rule is drawn half a pitch
            // above the title, in the middle of the empty slot.
            y += pitch;
            painter.setFont(titleFont);
            drawTextAt(painter, metrics.left, y, line.text);
            drawRule(painter, metrics.left, metrics.ruleRight, y - pitch / 2.0);
        } else {
            painter.setFont(bodyFont);
            drawTextAt(painter, metrics.left, y, line.text);
        }
        y += pitch;
    }

    drawRule(painter, metrics.left, metrics.ruleRight, metrics.footerTop);
    painter.setFont(bodyFont);
    // The footer text stands 20 units, which is 2 mm, below the footer rule.
    drawTextAt(painter, metrics.left, metrics.footerTop + 20, PrintTexts::footer(page));
    painter.restore();
}
