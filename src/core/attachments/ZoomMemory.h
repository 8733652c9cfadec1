#pragma once

#include "app/Result.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The zoom the user chose for each picture, kept in "PicViews.dat" in the program data directory:
// one line per picture whose zoom differs from the one it would get anyway, the picture's path in
// lower case, the character 0x01, the zoom text. Lines keep their order; a new picture is added at
// the end.
class ZoomMemory
{
public:
    // An empty memory that is written to `filePath`.
    explicit ZoomMemory(QString filePath);

    // Reads the file; a missing file is an empty memory. A file that exists but cannot be read is
    // a failure, so the caller never writes an empty memory over it.
    static Result<ZoomMemory> load(const QString &filePath);

    // The remembered zoom of the picture, else its standard view (see PictureZoom::standardViewFor).
    QString zoomFor(const QString &picturePath, const QString &standardView) const;
    // Remembers the zoom the picture is shown at; the picture's standard view needs no line.
    void remember(const QString &picturePath, const QString &zoom, const QString &standardView);

    // Writes the file atomically when something changed since it was read or last written.
    Status save();

private:
    QString m_filePath;
    QStringList m_paths; // lower case, in the order of the file
    QHash<QString, QString> m_zooms;
    bool m_modified = false;
};
