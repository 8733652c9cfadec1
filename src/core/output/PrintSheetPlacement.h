#pragma once

#include "PrintPageGeometry.h"

#include <QRect>
#include <QSize>
#include <QString>

// Where the preview puts the sheet and its page image inside its scroll area of client size
// `client`: the fit view shows the whole sheet (an A5 sheet a little smaller, so it looks smaller
// than A4), the full view the sheet at 5 pixels per millimetre, to be scrolled.
QRect SheetRect(const QSize &client, const PrintPageGeometry &geometry, const QString &paperName, bool fullView);

// The printable area on a sheet shown at `sheet`.
QRect PageImageRect(const QRect &sheet, const PrintPageGeometry &geometry);
