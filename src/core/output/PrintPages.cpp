/*
 * Paints pages on a paged device in tenth-millimetre drawing units, or into an image for the
 * preview. PrintSheets starts its painter on construction, rescales it for each new sheet and
 * keeps any device failure in one flag, which finish turns into a status. PrintPages drives it
 * page by page, and the destructor ends a painter still active when finish was not called.
 */
#include "PrintPages.h"

#include "PrintTexts.h"

#include <QPagedPaintDevice>
#include <QPainter>

QImage DrawPageImage(const PrintPageGeometry &geometry, int page, const PageDrawing &draw)
{
    QImage image(geometry.pageUnits(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, page);
    return image;
}

PrintSheets::PrintSheets(QPagedPaintDevice &device, const PrintPageGeometry &geometry)
    : m_device(device), m_geometry(geometry), m_painter(std::make_unique<QPainter>())
{
    m_failed = !m_painter->begin(&m_device);
    if (!m_failed)
        scaleToUnits();
}

PrintSheets::~PrintSheets()
{
    if (m_painter->isActive())
        m_painter->end();
}

bool PrintSheets::isActive() const
{
    return !m_failed && m_painter->isActive();
}

void PrintSheets::scaleToUnits()
{
    // The device's metrics are those of its printable area, in its own pixels.
    const QSize units = m_geometry.pageUnits();
    m_painter->resetTransform();
    if (units.isEmpty())
        return;
    // The scale is device pixels per drawing unit along each axis; for example, 4750 device pixels
    // across 1900 units scales by 2.5.
    m_painter->scale(qreal(m_device.width()) / units.width(), qreal(m_device.height()) / units.height());
}

bool PrintSheets::newSheet()
{
    if (!isActive() || !m_device.newPage()) {
        m_failed = true;
        return false;
    }
    scaleToUnits();
    return true;
}

Status PrintSheets::finish()
{
    if (m_painter->isActive() && !m_painter->end())
        m_failed = true;
    return m_failed ? Status::failure(PrintTexts::PrintError) : Status();
}

Status PrintPages(QPagedPaintDevice &device, const PrintPageGeometry &geometry, int first, int last,
                  const PageDrawing &draw)
{
    PrintSheets sheets(device, geometry);
    for (int page = first; page <= last && sheets.isActive(); ++page) {
        if (page > first && !sheets.newSheet())
            break;
        // Save and restore keep one page's pen, font or transform changes from reaching the next
        // page.
        sheets.painter().save();
        draw(sheets.painter(), page);
        sheets.painter().restore();
    }
    return sheets.finish();
}
