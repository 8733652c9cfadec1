/*
 * Writes a missing icon list as a white 16 × 16 bitmap. The bitmap is encoded in memory first and
 * then stored through AtomicFile, so no half-written file remains.
 */
#include "IconListFile.h"

#include "AtomicFile.h"
#include "FileErrorText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int PieceSize = 16;

} // namespace

Status EnsureIconListFile(const QString &path)
{
    // Any existing path counts, even a directory, and is left untouched.
    if (QFileInfo::exists(path))
        return {};
    QImage empty(PieceSize, PieceSize, QImage::Format_RGB32);
    empty.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    empty.save(&buffer, "BMP");
    QDir().mkpath(QFileInfo(path).absolutePath());
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Status::failure(cannotWriteText(path, file.errorString()));
    return {};
}
