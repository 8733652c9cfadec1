#include "app/BuiltInIcons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QSize>

// The pictures are compiled into the static GUI library; the program registers them in main().
// Outside the anonymous namespace, because the macro declares the registering function right here.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

class BuiltInIconsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerResources(); }
};

TEST_F(BuiltInIconsTest, everyNumberHasASixteenPixelPicture)
{
    const QVector<QIcon> icons = BuiltInCategoryIcons();
    ASSERT_EQ(icons.size(), BuiltInCategoryIconCount);
    for (int number = 0; number < icons.size(); ++number) {
        SCOPED_TRACE(number);
        const QIcon &icon = icons.at(number);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    }
}

TEST_F(BuiltInIconsTest, numbersShowDifferentPictures)
{
    // A slip in the file numbering would load one picture twice and shift the roles of the rest.
    const QVector<QIcon> icons = BuiltInCategoryIcons();
    QVector<QImage> seen;
    for (int number = 0; number < icons.size(); ++number) {
        const QImage image = icons.at(number).pixmap(16, 16).toImage();
        EXPECT_FALSE(seen.contains(image)) << "picture " << number << " repeats an earlier one";
        seen.append(image);
    }
}

} // namespace
