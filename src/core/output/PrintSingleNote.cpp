/*
 * Prints one note straight onto a paged device. A writer keeps a running vertical position, writes
 * labelled lines at fixed x positions and starts a new sheet through PrintSheets when the position
 * nears the bottom. PrintSingleNote measures the device's layout, writes the head, an Info heading
 * and a rule, then the note text wrapped to the width. It returns the status from finish.
 */
#include "PrintSingleNote.h"

#include "PrintLineBreaker.h"
#include "PrintPages.h"
#include "PrintTexts.h"
#include "app/GermanDates.h"
#include "editing/NoteText.h"
#include "store/TNotiz.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The printout's measures were once set in pixels of a 96-dpi screen; one such pixel is this many
// drawing units. Font height 13 becomes about 10 pt.
constexpr qreal Px = 254.0 / 96.0;

// Writes the sheets top to bottom, starting a new sheet when one is full.
class NoteSheetWriter
{
public:
    // Width and height are the printable area less 10 px each, in drawing units; a 202 mm
    // printable width gives 2020 - 26.5, about 1993.5.
    NoteSheetWriter(PrintSheets &sheets, const PrintPageGeometry &geometry)
        : m_sheets(sheets), m_width(geometry.pageUnits().width() - 10 * Px),
          m_height(geometry.pageUnits().height() - 10 * Px)
    {
        m_font.setFamily(PrintTexts::DefaultFontName);
        m_font.setPixelSize(qRound(13 * Px));
    }

    qreal width() const { return m_width; }
    const QFont &font() const { return m_font; }
    QPainter &painter() { return m_sheets.painter(); }

    void text(qreal x, qreal y, const QString &text, bool bold = false, bool underline = false)
    {
        QFont font = m_font;
        font.setBold(bold);
        font.setUnderline(underline);
        painter().setFont(font);
        // The y passed in is the line's top; adding the ascent gives the baseline that drawText
        // expects.
        painter().drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
    }
    void rule(qreal x1, qreal x2, qreal y) { painter().drawLine(QPointF(x1, y), QPointF(x2, y)); }

    void head(const TNotiz &note, QDate today)
    {
        text(20 * Px, 20 * Px, PrintTexts::NoteHeading, true);
        const QString stamp = PrintTexts::singleNoteStamp(today);
        text(m_width - 20 * Px - QFontMetricsF(m_font).horizontalAdvance(stamp), 20 * Px, stamp);
        rule(20 * Px, m_width - 20 * Px, 35 * Px);
        // Starting at 30 px, the first advance of 15 puts the title line at 45 px, below the rule
        // at 35.
        m_y = 30 * Px;
        line(PrintTexts::TitleLabel, note.Stichwort, true);
        line(PrintTexts::CategoryLabel, note.Kategorie);
        line(PrintTexts::CreatedLabel, GermanDates::stampAsDate(note.CreateTime));
    }

    // One line of the printout, advancing first; a full sheet makes way for the next.
    void line(const QString &label, const QString &value = {}, bool underlineValue = false)
    {
        m_y += 15 * Px;
        text(20 * Px, m_y, label);
        if (!value.isEmpty())
            text(100 * Px, m_y, value, false, underlineValue);
        // The sheet break comes after a line is drawn. If newSheet fails, the position keeps
        // growing and the caller's loop stops, because the sheets are no longer active.
        if (m_y >= m_height - 20 * Px && m_sheets.newSheet())
            m_y = 20 * Px;
    }

    void skip(qreal distance) { m_y += distance * Px; }
    qreal y() const { return m_y; }

private:
    PrintSheets &m_sheets;
    qreal m_width;
    qreal m_height;
    QFont m_font;
    qreal m_y = 0;
};

} // namespace

Status PrintSingleNote(QPagedPaintDevice &device, const TNotiz &note, const QString &storedPassword, QDate today)
{
    const PrintPageGeometry geometry = PrintPageGeometry::of(device.pageLayout());
    PrintSheets sheets(device, geometry);
    if (!sheets.isActive())
        return sheets.finish();
    sheets.painter().setPen(QPen(Qt::black, 2));
    NoteSheetWriter writer(sheets, geometry);
    writer.head(note, today);

    const QString text = ShownNoteText(note.Notiz.toString(), storedPassword);
    writer.skip(20);
    if (!text.isEmpty())
        writer.text(20 * Px, writer.y(), PrintTexts::InfoHeading, true);
    writer.skip(10);
    writer.rule(20 * Px, writer.width() - 10 * Px, writer.y() + 5 * Px);

    for (const QString &line : WrapToWidth(text, writer.width() - 30 * Px, writer.font())) {
        if (!sheets.isActive())
            break;
        writer.line(line);
    }
    return sheets.finish();
}
