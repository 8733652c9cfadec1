#pragma once

#include "PrintListLayout.h"
#include "PrintPageGeometry.h"
#include "PrintSettings.h"

#include <QString>

#include <optional>
#include <vector>

class QPainter;

// A list printout on one sheet geometry: laid out once, then any page drawn, as often as asked,
// for the preview, the printer and a PDF alike.
class PrintListPrintout
{
public:
    // `stamp` is the print stamp behind the headline ("Ausdruck vom ...").
    PrintListPrintout(const PrintPageGeometry &geometry, const PrintSettings &settings, const QString &stamp);

    // The layout pass over the notes to print (collection indices in list order).
    void layOut(const NoteCollection &notes, const std::vector<int> &printList, const QString &storedPassword,
                const PrintListLayout::Progress &progress = {});
    bool isLaidOut() const { return m_layout.has_value(); }

    const PrintPageGeometry &geometry() const { return m_geometry; }
    // 0 before the layout pass.
    int pageCount() const { return m_layout ? m_layout->pageCount() : 0; }
    // Draws page `page` (from 1) in drawing units; nothing before the layout pass.
    void drawPage(QPainter &painter, int page) const;

private:
    PrintPageGeometry m_geometry;
    PrintSettings m_settings;
    QString m_stamp;
    std::optional<PrintListLayout> m_layout;
};
