/*
 * Keeps a sheet geometry, settings and stamp. layOut builds the list layout once, from metrics
 * taken from the geometry and settings. drawPage draws from that stored layout and draws nothing
 * until layOut has run.
 */
#include "PrintListPrintout.h"

#include "PrintListPage.h"

PrintListPrintout::PrintListPrintout(const PrintPageGeometry &geometry, const PrintSettings &settings,
                                     const QString &stamp)
    : m_geometry(geometry), m_settings(settings), m_stamp(stamp)
{
}

void PrintListPrintout::layOut(const NoteCollection &notes, const std::vector<int> &printList,
                               const QString &storedPassword, const PrintListLayout::Progress &progress)
{
    m_layout = PrintListLayout::build(notes, printList, storedPassword, PrintListMetrics::of(m_geometry, m_settings),
                                      progress);
}

void PrintListPrintout::drawPage(QPainter &painter, int page) const
{
    if (m_layout)
        PrintTelefonListe(painter, *m_layout, page, m_settings.headline, m_stamp);
}
