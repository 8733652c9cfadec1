#include "pictures/ThumbnailLoader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct ThumbnailLoaderTest : testing::Test
{
    QTemporaryDir dir;
    QStringList paths;
    std::vector<int> order;
    std::vector<QImage> thumbnails;

    ThumbnailLoaderTest()
    {
        for (int i = 0; i < 12; ++i) {
            const QString path = dir.filePath(QStringLiteral("bild%1.png").arg(i));
            // Every other picture is missing: it still gets its place, as an empty thumbnail.
            if (i % 2 == 0) {
                QImage image(400 + 40 * i, 200, QImage::Format_RGB32);
                image.fill(Qt::red);
                EXPECT_TRUE(image.save(path));
            }
            paths << path;
        }
    }

    void record(ThumbnailLoader &loader)
    {
        QObject::connect(&loader, &ThumbnailLoader::loaded, [this](int index, const QImage &thumbnail) {
            order.push_back(index);
            thumbnails.push_back(thumbnail);
        });
    }

    void waitFor(const ThumbnailLoader &loader, int count)
    {
        QDeadlineTimer deadline(10000);
        while (loader.deliveredCount() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(ThumbnailLoaderTest, DeliversEveryThumbnailOnceInLinkOrderAcrossAStop)
{
    ThumbnailLoader loader(paths, QSize(84, 90));
    record(loader);
    loader.start();
    waitFor(loader, 3);
    loader.stop();
    loader.start();
    waitFor(loader, int(paths.size()));

    std::vector<int> expected(paths.size());
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    for (const QImage &thumbnail : thumbnails)
        EXPECT_EQ(thumbnail.size(), QSize(84, 90));
    // The wide red picture is fitted and centred on white; a missing one stays white.
    EXPECT_EQ(thumbnails[0].pixelColor(42, 45), QColor(Qt::red));
    EXPECT_EQ(thumbnails[0].pixelColor(42, 2), QColor(Qt::white));
    EXPECT_EQ(thumbnails[1].pixelColor(42, 45), QColor(Qt::white));
}

// Closing the viewer while pictures are decoded: the workers finish before the loader goes, and
// what they posted is never delivered.
TEST_F(ThumbnailLoaderTest, NothingArrivesAfterTheLoaderIsGone)
{
    {
        ThumbnailLoader loader(paths, QSize(84, 90));
        record(loader);
        loader.start();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.empty());
}

} // namespace
