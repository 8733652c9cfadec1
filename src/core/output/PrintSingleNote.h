#pragma once

#include "PrintPageGeometry.h"
#include "app/Result.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class TNotiz;

// The single-note printout: a head with "Notiz" and the date of printing, the note's title,
// category and creation date, then its text as the editor shows it, broken to the sheet's width
// and continued on further sheets without the head. Laid out in drawing units, so the text
// prints about 10 pt high on any printer and in a PDF, whatever the device's resolution.
Status PrintSingleNote(QPagedPaintDevice &device, const TNotiz &note, const QString &storedPassword, QDate today);
