#include "attachments/PictureLoader.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A JPEG as a camera held upright stores it: the pixels lie on their side (left half red, right
// half blue, 40 x 20) and an EXIF orientation tag 6 says "turn 90 degrees clockwise to view".
QByteArray SidewaysPhoto()
{
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width() / 2; ++x)
            stored.setPixelColor(x, y, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 100);

    // APP1 "Exif" with a big-endian TIFF header and one IFD entry: Orientation (0x0112), SHORT, 6.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2) +
                            QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) +
                            QByteArray("\x00\x00\x00\x00", 4);
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray app1("\xff\xe1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return jpeg.insert(2, app1); // right after the start-of-image marker
}

bool RedOnTopBlueBelow(const QImage &image)
{
    const auto near = [](QColor seen, QColor wanted) {
        return qAbs(seen.red() - wanted.red()) < 60 && qAbs(seen.blue() - wanted.blue()) < 60;
    };
    return near(image.pixelColor(image.width() / 2, 1), Qt::red) &&
           near(image.pixelColor(image.width() / 2, image.height() - 2), Qt::blue);
}

struct PictureLoaderTest : testing::Test
{
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(PictureLoaderTest, TurnsACameraPhotoUprightWhetherReadWholeOrScaled)
{
    ASSERT_TRUE(WriteTestFile(path("photo.jpg"), SidewaysPhoto()));

    const LoadedPicture whole = LoadPicture(path("photo.jpg"));
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.image.size(), QSize(20, 40));
    EXPECT_TRUE(RedOnTopBlueBelow(whole.image));

    // A tall narrow bound: the stored picture has to be fitted into it turned on its side too.
    const LoadedPicture scaled = LoadPictureToFit(path("photo.jpg"), QSize(10, 40));
    ASSERT_TRUE(scaled.ok());
    EXPECT_EQ(scaled.image.size(), QSize(10, 20));
    EXPECT_TRUE(RedOnTopBlueBelow(scaled.image));
}

TEST_F(PictureLoaderTest, NeverEnlargesAPictureThatFits)
{
    QImage(30, 10, QImage::Format_RGB32).save(path("small.png"));
    EXPECT_EQ(LoadPictureToFit(path("small.png"), QSize(400, 400)).image.size(), QSize(30, 10));
    EXPECT_EQ(LoadPictureToFit(path("small.png"), QSize(15, 15)).image.size(), QSize(15, 5));
}

TEST_F(PictureLoaderTest, TellsAMissingFileFromOneThatIsNoPicture)
{
    ASSERT_TRUE(WriteTestFile(path("text.jpg"), "no picture here"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    const std::pair<const char *, LoadedPicture::Failure> cases[] = {
        {"gone.jpg", LoadedPicture::Failure::Missing},
        {"folder.png", LoadedPicture::Failure::Missing},
        {"text.jpg", LoadedPicture::Failure::Unreadable},
    };
    for (const auto &[name, failure] : cases) {
        SCOPED_TRACE(name);
        const LoadedPicture picture = LoadPicture(path(name));
        EXPECT_EQ(picture.failure, failure);
        EXPECT_TRUE(picture.image.isNull());
        EXPECT_EQ(LoadPictureToFit(path(name), QSize(100, 100)).failure, failure);
    }
}

} // namespace
