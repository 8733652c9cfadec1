/*
 * Reads the user's icon strip, turns its white pixels transparent and cuts it into 16-pixel
 * squares from the left. loadUserIcons() picks the original file or the local copy, then refreshes
 * the copy.
 */
#include "IconStrip.h"

#include "app/FieldHelpers.h"
#include "app/FileOperations.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

QVector<QIcon> IconStrip::load(const QString &path)
{
    // Only a regular file of an icon strip's size: a pipe in its place would block the start.
    constexpr qint64 MaxStripSize = qint64(16) << 20;
    // The cap is 16 << 20 bytes, 16 MiB; a failed read and bytes no image format decodes both give
    // an empty list.
    const Result<QByteArray> bytes = readRegularFile(path, MaxStripSize);
    QImage strip;
    if (!bytes || !strip.loadFromData(*bytes))
        return {};
    // In ARGB32 every pixel is one QRgb, so scanlines can be read and written as QRgb arrays.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < strip.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            // Only the colour bits are compared, so white of any alpha becomes fully transparent:
            // 0xFFFFFFFF turns into 0x00FFFFFF.
            if ((line[x] & RGB_MASK) == (white & RGB_MASK))
                line[x] = qRgba(255, 255, 255, 0);
        }
    }
    QVector<QIcon> icons;
    // Whole pieces only: a strip 100 pixels wide gives 6 icons and its last 4 columns are dropped.
    const int pieces = strip.width() / PieceSize;
    icons.reserve(pieces);
    for (int piece = 0; piece < pieces; ++piece)
        icons.append(QIcon(QPixmap::fromImage(strip.copy(piece * PieceSize, 0, PieceSize, PieceSize))));
    return icons;
}

QVector<QIcon> IconStrip::loadUserIcons(const QString &iconDirectory, const QString &programDataDirectory)
{
    const QString original = WithTrailingSlash(iconDirectory) + FileName;
    const QString localCopy = WithTrailingSlash(programDataDirectory) + LocalCopyName;
    const bool fromIconDirectory = QFileInfo::exists(original);
    // Without the original the local copy is loaded; when neither reads, the list is empty.
    const QVector<QIcon> icons = load(fromIconDirectory ? original : localCopy);

    // When both directories are the same after cleaning, compared without case, no copy is made.
    const bool isDataDirectory =
        QDir::cleanPath(iconDirectory).compare(QDir::cleanPath(programDataDirectory), Qt::CaseInsensitive) ==
        0;
    if (fromIconDirectory && !isDataDirectory) {
        // The copy is a convenience for the next start; failing to make it changes nothing now.
        (void)CopyFileTo(original, localCopy);
    }
    return icons;
}
