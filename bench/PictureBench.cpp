// Timings of pictures on screen, on generated JPEGs: a 6000 x 4000 photo fitted into the picture
// box of the page, the viewer turning a page to it (full decode, placing and drawing, plain and
// optimised), and the first thumbnails of a note with 200 photos.
#include "attachments/PictureFit.h"
#include "attachments/PictureLoader.h"
#include "attachments/PictureZoom.h"
#include "pictures/ThumbnailLoader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize ViewerArea(1900, 1000);

// A photo-like JPEG: smooth gradients with fine grain, so the decoder has real work to do.
QString GeneratedPhoto(int width, int height)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("quillbox-bench-v2/pictures"));
    const QString path = dir + QStringLiteral("/photo-%1x%2.jpg").arg(width).arg(height);
    if (QFileInfo::exists(path))
        return path;
    QDir().mkpath(dir);
    QImage photo(width, height, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 28);
            line[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255,
                           ((x ^ y) / 16 + noise) & 255);
        }
    }
    const QString partial = path + QStringLiteral(".part");
    if (!photo.save(partial, "JPEG", 90) || !QFile::rename(partial, path))
        return QString();
    return path;
}

const QString &LargePhoto()
{
    static const QString path = GeneratedPhoto(6000, 4000);
    return path;
}

void BM_PhotoFittedIntoPictureBox(benchmark::State &state)
{
    const QSize box(400, 400);
    QImage shown(box, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const LoadedPicture picture = LoadPictureToFit(LargePhoto(), box);
        QPainter painter(&shown);
        painter.drawImage(FitPictureIntoBox(picture.image.size(), box), picture.image);
    }
}
BENCHMARK(BM_PhotoFittedIntoPictureBox)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ViewerPageTurn(benchmark::State &state)
{
    const bool optimized = state.range(0) != 0;
    QImage canvas(ViewerArea, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const LoadedPicture picture = LoadPicture(LargePhoto());
        const PictureZoom::Layout layout = PictureZoom::layOut(picture.image.size(), ViewerArea, PictureZoom::WholePage);
        QPainter painter(&canvas);
        if (optimized) {
            const QImage work = picture.image.scaled(layout.paintBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(layout.paintBox.topLeft(), work);
        } else {
            painter.drawImage(layout.paintBox, picture.image);
        }
    }
}
BENCHMARK(BM_ViewerPageTurn)->ArgName("OptimizeView")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Time until the first thumbnails of 200 photos are there, out of a column that shows about eight.
void BM_FirstThumbnailsOf200Photos(benchmark::State &state)
{
    const int wanted = int(state.range(0));
    const QStringList photos(200, GeneratedPhoto(4000, 3000));
    for (auto _ : state) {
        ThumbnailLoader loader(photos, QSize(84, 90));
        loader.start();
        QDeadlineTimer deadline(60000);
        while (loader.deliveredCount() < wanted && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        loader.stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstThumbnailsOf200Photos)->ArgName("first")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
