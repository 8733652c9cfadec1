/*
 * Saves a picture as BMP or JPEG. WithPictureExtension swaps the path's extension.
 * WritePictureFile encodes the picture into a memory buffer, then writes the bytes through an
 * AtomicFile that is committed only after a complete write.
 */
#include "SaveAsPicture.h"

#include "app/AtomicFile.h"
#include "app/FileErrorText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace {

const QString NotEncoded = QStringLiteral("Das Bild konnte nicht umgewandelt werden.");

} // namespace

QString WithPictureExtension(const QString &path, SavedPictureFormat format)
{
    const QFileInfo info(path);
    // Only the last suffix is replaced: "scan.tar.png" becomes "scan.tar.jpg", and "scan" becomes
    // "scan.jpg".
    const QString base = info.suffix().isEmpty() ? path : path.chopped(info.suffix().size() + 1);
    return base + (format == SavedPictureFormat::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
}

Status WritePictureFile(const QImage &picture, const QString &path, SavedPictureFormat format,
                        int jpegQuality)
{
    // Encoded in memory first: a picture the encoder refuses never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format == SavedPictureFormat::Jpeg ? "jpg" : "bmp");
    if (format == SavedPictureFormat::Jpeg)
        encoder.setQuality(jpegQuality);
    // A null picture is reported with the same encoding message as a refused one.
    if (picture.isNull() || !encoder.write(picture))
        return Status::failure(cannotWriteText(path, NotEncoded));
    AtomicFile file(path);
    // A short write also counts as a failure, and commit is then never called.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Status::failure(cannotWriteText(path, file.errorString()));
    return {};
}
