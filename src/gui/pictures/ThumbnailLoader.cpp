#include "ThumbnailLoader.h"

#include "attachments/PictureFit.h"
#include "attachments/PictureLoader.h"

#include <QPainter>

namespace {

QImage MakeThumbnail(const QString &path, const QSize &size)
{
    QImage thumbnail(size, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::white);
    const LoadedPicture picture = LoadPictureToFit(path, size);
    if (picture.ok()) {
        QPainter painter(&thumbnail);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FitPictureIntoBox(picture.image.size(), size), picture.image);
    }
    return thumbnail;
}

} // namespace

ThumbnailLoader::ThumbnailLoader(QStringList paths, const QSize &thumbnailSize, QObject *parent)
    : QObject(parent), m_paths(std::move(paths)), m_size(thumbnailSize)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    stop();
}

void ThumbnailLoader::start()
{
    for (int index = m_next; index < m_paths.size(); ++index) {
        if (m_early.count(index))
            continue;
        // The worker posts to this object; stop() (at the latest in the destructor) waits for every
        // running worker, and posted results die with the object, so `this` is never used after it.
        m_pool.start([this, index, path = m_paths[index], size = m_size] {
            const QImage thumbnail = MakeThumbnail(path, size);
            QMetaObject::invokeMethod(this, [this, index, thumbnail] { arrived(index, thumbnail); },
                                      Qt::QueuedConnection);
        });
    }
}

void ThumbnailLoader::stop()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void ThumbnailLoader::arrived(int index, const QImage &thumbnail)
{
    // After a stop and a new start a picture may be made twice; the first one counts.
    if (index < m_next || m_early.count(index))
        return;
    m_early.emplace(index, thumbnail);
    for (auto next = m_early.find(m_next); next != m_early.end(); next = m_early.find(m_next)) {
        const QImage ready = std::move(next->second);
        m_early.erase(next);
        emit loaded(m_next++, ready);
    }
}
