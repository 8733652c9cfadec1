#pragma once

#include "PrintPageGeometry.h"
#include "app/Result.h"

#include <QImage>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;

// Draws a page (from 1) in drawing units: tenths of a millimetre from the printable area's top left.
using PageDrawing = std::function<void(QPainter &painter, int page)>;

// The page as the preview shows it: an image of the printable area at one pixel per drawing unit,
// white where nothing is drawn.
QImage DrawPageImage(const PrintPageGeometry &geometry, int page, const PageDrawing &draw);

// Paints on the sheets of a printer or PDF writer in drawing units, the printable area of every
// sheet scaled to the geometry's printable area. A failure of the device ends the job with the
// message "Fehler beim Drucken. ...".
class PrintSheets
{
public:
    PrintSheets(QPagedPaintDevice &device, const PrintPageGeometry &geometry);
    ~PrintSheets();
    PrintSheets(const PrintSheets &) = delete;
    PrintSheets &operator=(const PrintSheets &) = delete;

    // Nothing is painted when the device would not start.
    bool isActive() const;
    QPainter &painter() { return *m_painter; }
    // Starts the next sheet; false when the device failed.
    bool newSheet();
    // Ends the job; the failure of any step on the way.
    Status finish();

private:
    void scaleToUnits();

    QPagedPaintDevice &m_device;
    PrintPageGeometry m_geometry;
    std::unique_ptr<QPainter> m_painter;
    bool m_failed = false;
};

// Every page from `first` to `last` on its own sheet, in order.
Status PrintPages(QPagedPaintDevice &device, const PrintPageGeometry &geometry, int first, int last,
                  const PageDrawing &draw);
