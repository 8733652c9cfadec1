/*
 * Turns the page geometry and print settings into list measures in tenths of a millimetre, then
 * lays out all notes once as title and text lines with page starts. append decides page breaks
 * from the height the lines use. page then returns any page's lines as a span over the stored
 * lines.
 */
#include "PrintListLayout.h"

#include "PrintLineBreaker.h"
#include "PrintTexts.h"
#include "editing/NoteText.h"
#include "store/NoteCollection.h"

namespace {

QFont fontOfHeight(int height, bool bold = false)
{
    QFont font(PrintTexts::DefaultFontName);
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

} // namespace

PrintListMetrics PrintListMetrics::of(const PrintPageGeometry &geometry, const PrintSettings &settings)
{
    constexpr int Units = PrintPageGeometry::UnitsPerMm;
    PrintListMetrics metrics;
    // A4 gets a pitch of 40 units; any other paper gets 33.
    metrics.linePitch = settings.paperName() == PrintTexts::PaperA4 ? 40 : 33;
    metrics.bodyFontHeight = metrics.linePitch - 10;
    metrics.left = settings.leftMargin * Units;
    metrics.top = settings.topMargin * Units;
    // Printable width 200 mm and left margin 20 mm give 2000 - 200 - 100 = 1700.
    metrics.ruleRight = geometry.printableWidth * Units - settings.leftMargin * Units - 100;
    const int wrapWidth = metrics.ruleRight - (metrics.left - 80);
    // The paper's unprintable width and a little room are kept free on the right.
    metrics.breakLimit = wrapWidth - ((geometry.paperWidth - geometry.printableWidth) * Units + 120);
    const int bodyHeight = geometry.printableHeight * Units - (settings.topMargin + settings.bottomMargin) * Units;
    // Printable height 287 mm with top and bottom margins of 20 mm gives 2870 - 400 = 2470, minus
    // 4 × 40 = 2310 on A4.
    metrics.bodyLimit = bodyHeight - 4 * metrics.linePitch;
    metrics.footerTop = geometry.printableHeight * Units - settings.bottomMargin * Units;
    return metrics;
}

QFont PrintListMetrics::headlineFont() const
{
    return fontOfHeight(HeadlineHeight);
}

QFont PrintListMetrics::bodyFont() const
{
    return fontOfHeight(bodyFontHeight);
}

QFont PrintListMetrics::titleFont() const
{
    return fontOfHeight(bodyFontHeight, true);
}

PrintListLayout PrintListLayout::build(const NoteCollection &notes, const std::vector<int> &printList,
                                       const QString &storedPassword, const PrintListMetrics &metrics,
                                       const Progress &progress)
{
    PrintListLayout layout(metrics);
    const PrintCharWidths widths(metrics.bodyFont());
    const PrintLineBreaker breaker(widths, metrics.breakLimit);
    int number = 0;
    for (const int index : printList) {
        const TNotiz &note = notes[index];
        ++number;
        // The third note titled "Meeting" in category "Work" gives "3  Meeting (Work)".
        layout.append({PrintLine::Kind::Title, QString::number(number) + QStringLiteral("  ") + note.Stichwort +
                                                   QStringLiteral(" (") + note.Kategorie + u')'});
        // The text is shown as in the editor, using the stored password, before it is broken into
        // lines.
        const QString text = ShownNoteText(note.Notiz.toString(), storedPassword);
        qsizetype position = 0;
        bool ended = false;
        while (!ended)
            layout.append({PrintLine::Kind::Text, breaker.nextLine(text, position, ended)});
        // Progress is reported after each note, with the pages used so far.
        if (progress)
            progress(number, layout.pageCount());
    }
    // The End line closes the layout; append never starts a page for it.
    layout.append({PrintLine::Kind::End, {}});
    return layout;
}

void PrintListLayout::append(PrintLine line)
{
    // A page takes at least one line, whatever the margins leave of it; the end starts no page
    // of its own, so a printout never ends with an empty sheet.
    const bool pageFull = m_usedOnPage >= m_metrics.bodyLimit && m_lines.size() > m_pageStarts.back();
    if (pageFull && line.kind != PrintLine::Kind::End) {
        m_pageStarts.push_back(m_lines.size());
        m_usedOnPage = 0;
    }
    // A title line stands below an empty slot that holds its rule.
    m_usedOnPage += line.kind == PrintLine::Kind::Title ? 2 * m_metrics.linePitch : m_metrics.linePitch;
    m_lines.push_back(std::move(line));
}

std::span<const PrintLine> PrintListLayout::page(int page) const
{
    // A page outside 1 to pageCount gives an empty span.
    if (page < 1 || page > pageCount())
        return {};
    const std::size_t begin = m_pageStarts[std::size_t(page - 1)];
    // The last page runs to the end of all lines, End included.
    const std::size_t end = page < pageCount() ? m_pageStarts[std::size_t(page)] : m_lines.size();
    return std::span<const PrintLine>(m_lines).subspan(begin, end - begin);
}
