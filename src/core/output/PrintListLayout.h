#pragma once

#include "PrintPageGeometry.h"
#include "PrintSettings.h"

#include <QFont>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class NoteCollection;

// The measures of a list page in drawing units (tenths of a millimetre).
struct PrintListMetrics
{
    static constexpr int HeadlineHeight = 40;

    int linePitch = 40;      // 33 on A5
    int bodyFontHeight = 30; // line pitch - 10
    int left = 0;            // where text and rules begin
    int top = 0;             // where the headline stands
    int ruleRight = 0;       // where the rules end
    int breakLimit = 0;      // how wide a line of text may grow
    int bodyLimit = 0;       // a page's body is full once its lines take this much
    int footerTop = 0;       // the footer's rule

    static PrintListMetrics of(const PrintPageGeometry &geometry, const PrintSettings &settings);

    QFont headlineFont() const;
    QFont bodyFont() const;
    QFont titleFont() const; // a note's title line: the body font, bold
};

// One printed line of a list printout: a note's title line, a line of its text, or the end.
struct PrintLine
{
    enum class Kind { Text, Title, End };
    Kind kind = Kind::Text;
    QString text;
};

// The list printout laid out once: every printed line in order and where each page begins. Pages
// are drawn later from this, each by itself, so the preview can turn to any page at once and the
// printer gets exactly the pages the preview showed. There is no limit to the number of pages.
class PrintListLayout
{
public:
    // Told after each note: the notes laid out so far and the pages they fill.
    using Progress = std::function<void(int notesDone, int pageCount)>;

    // The layout pass over the notes of `printList` (collection indices): for each a title line
    // "N  title (category)", N counting from 1, then the lines of its text as shown in the editor.
    static PrintListLayout build(const NoteCollection &notes, const std::vector<int> &printList,
                                 const QString &storedPassword, const PrintListMetrics &metrics,
                                 const Progress &progress = {});

    const PrintListMetrics &metrics() const { return m_metrics; }
    int pageCount() const { return int(m_pageStarts.size()); }
    // The lines of page `page` (from 1).
    std::span<const PrintLine> page(int page) const;

private:
    explicit PrintListLayout(const PrintListMetrics &metrics) : m_metrics(metrics) {}
    void append(PrintLine line);

    PrintListMetrics m_metrics;
    std::vector<PrintLine> m_lines;
    std::vector<std::size_t> m_pageStarts{0};
    int m_usedOnPage = 0;
};
