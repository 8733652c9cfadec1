#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture read from a linked file, always turned upright as the camera's orientation tag says
// (photos from phones are stored on their side), or why it could not be read.
struct LoadedPicture
{
    enum class Failure {
        None,
        Missing,    // no file at the path ("Nicht gefunden: ")
        Unreadable, // a file, but no picture we can decode ("Datei ist ungültig!")
    };

    QImage image;
    Failure failure = Failure::None;

    bool ok() const { return failure == Failure::None; }
};

// Reads the whole picture (the viewer, which zooms into it).
LoadedPicture LoadPicture(const QString &path);

// Reads the picture only as large as it is shown: scaled down, keeping its proportions, to fit
// into `bound` (the sides as seen upright). Decoders that can (JPEG) then skip most of the work, so
// a large photo costs a fraction of a full decode. A picture that fits already is read as it is,
// never enlarged.
LoadedPicture LoadPictureToFit(const QString &path, const QSize &bound);
