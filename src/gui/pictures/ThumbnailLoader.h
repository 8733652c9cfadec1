#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <map>

// Makes the thumbnails of a note's pictures on worker threads, so a note with hundreds of photos
// never stops the window: each picture is decoded only as large as its thumbnail, centred on a
// white background. The thumbnails are delivered on the GUI thread strictly in link order (a
// picture that cannot be read gives an empty thumbnail, so the order never stalls).
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    ThumbnailLoader(QStringList paths, const QSize &thumbnailSize, QObject *parent = nullptr);
    // Stops: no worker outlives the loader.
    ~ThumbnailLoader() override;

    // Loads the thumbnails not delivered yet; the first ones come at once.
    void start();
    // Drops the work not begun and waits for the few pictures being decoded right now. The
    // thumbnails delivered so far stay; start() goes on from there.
    void stop();

    int deliveredCount() const { return m_next; }

signals:
    void loaded(int index, const QImage &thumbnail);

private:
    void arrived(int index, const QImage &thumbnail);

    const QStringList m_paths;
    const QSize m_size;
    QThreadPool m_pool;
    std::map<int, QImage> m_early; // finished before a thumbnail ahead of them
    int m_next = 0;                // the index delivered next
};
