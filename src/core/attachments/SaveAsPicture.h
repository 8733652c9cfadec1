#pragma once

#include "app/Result.h"

#include <QImage>
#include <QString>

// The picture formats a linked picture can be saved in under another name.
enum class SavedPictureFormat { Bitmap, Jpeg };

// The path with the format's extension (".bmp" or ".jpg") in place of its own.
QString WithPictureExtension(const QString &path, SavedPictureFormat format);

// Writes the picture into that one file, a JPEG with the given quality (1 to 100): an existing file
// is replaced only once the new one is complete, and nothing else is left in the directory. The
// failure names the file and the reason in German.
Status WritePictureFile(const QImage &picture, const QString &path, SavedPictureFormat format,
                        int jpegQuality);

// "Als ... speichern unter": JPEG at full quality.
inline Status SavePictureAs(const QImage &picture, const QString &path, SavedPictureFormat format)
{
    return WritePictureFile(picture, path, format, 100);
}
