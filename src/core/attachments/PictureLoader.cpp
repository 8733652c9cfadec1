#include "PictureLoader.h"

#include "PictureFit.h"
#include "attachments/LinkedFileInfo.h"

#include <QImageIOHandler>
#include <QImageReader>

#include <optional>

namespace {

bool TurnsSideways(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

LoadedPicture Read(const QString &path, const std::optional<QSize> &bound)
{
    if (!LinkedFileExists(path))
        return {QImage(), LoadedPicture::Failure::Missing};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (bound) {
        // The decoder scales the picture as stored, before it is turned upright: a photo stored
        // on its side is fitted into the bound turned the same way.
        const QSize stored = reader.size();
        const QSize storedBound = TurnsSideways(reader.transformation()) ? bound->transposed() : *bound;
        const QSize scaled = FitPictureIntoBox(stored, storedBound).size();
        if (stored.isValid() && scaled != stored && !scaled.isEmpty())
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {QImage(), LoadedPicture::Failure::Unreadable};
    return {std::move(image), LoadedPicture::Failure::None};
}

} // namespace

LoadedPicture LoadPicture(const QString &path)
{
    return Read(path, std::nullopt);
}

LoadedPicture LoadPictureToFit(const QString &path, const QSize &bound)
{
    return Read(path, bound);
}
