/*
 * Checks the window-placement record in four ways. It parses and formats the caret-separated
 * "left^top^right^bottom^state^" text, keeps that text per machine in a settings file section,
 * derives a default main window size from a screen size, and pulls a stored frame back onto the
 * screens that are present. Only the storage test touches the disk, through a SettingsFile in a
 * temporary directory. The other tests call pure functions.
 */
#include "app/WindowPlacement.h"
#include "app/SettingsFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WindowPlacement, ParsesOnlyWholeNumbers)
{
    // The text holds right and bottom edges, not sizes. 920 − 120 gives the width of 800 and 680 −
    // 80 the height of 600.
    const auto normal = WindowPlacement::parse(QStringLiteral("120^80^920^680^1^"));
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->frame(), QRect(120, 80, 800, 600));
    EXPECT_EQ(normal->state(), Qt::WindowNoState);
    // The trailing caret is optional and negative edges are accepted. State 3 reads back as
    // maximised.
    EXPECT_EQ(WindowPlacement::parse(QStringLiteral("-5^0^100^100^3"))->state(), Qt::WindowMaximized);
    // An unknown state number still parses, but the placement then carries no state.
    EXPECT_EQ(WindowPlacement::parse(QStringLiteral("0^0^100^100^7^"))->state(), std::nullopt);

    // Each of these is refused: empty text, a missing or non-numeric state, letters or a fraction
    // in a number, a zero width (right equal to left), and edges whose difference does not fit in
    // an int.
    for (const char *broken : {"", "120^80^920^680^", "120^80^920^680^x^", "12a^80^920^680^1^",
                               "1.5^80^920^680^1^", "120^80^120^680^1^", "-2147483648^0^2147483647^100^1^"})
        EXPECT_FALSE(WindowPlacement::parse(QString::fromLatin1(broken))) << broken;
}

TEST(WindowPlacement, MinimisedIsStoredAsNormal)
{
    const QRect frame(120, 80, 800, 600);
    // A minimised window is written with state 1, like a normal one, so it never comes back
    // minimised.
    EXPECT_EQ(WindowPlacement(frame, Qt::WindowMinimized).format(), QStringLiteral("120^80^920^680^1^"));
    EXPECT_EQ(WindowPlacement(frame, Qt::WindowMaximized).format(), QStringLiteral("120^80^920^680^3^"));
}

TEST(WindowPlacement, EachMachineHasItsOwnSection)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(QStringLiteral("quillbox.cfg")));
    // The entry sits under a section of the same ":WinPos" form but for another machine, so
    // loading for this machine must not see it.
    ASSERT_TRUE(settings.writeString(QStringLiteral("anderer-rechner:WinPos"), QStringLiteral("Main"),
                                     QStringLiteral("1^2^3^4^1^")));
    EXPECT_FALSE(WindowPlacement::load(settings, QStringLiteral("Main")));

    ASSERT_TRUE(
        WindowPlacement(QRect(10, 20, 300, 200), Qt::WindowNoState).store(settings, QStringLiteral("Main")));
    const auto loaded = WindowPlacement::load(settings, QStringLiteral("Main"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->frame(), QRect(10, 20, 300, 200));
    // Store and load above both went through this section, which has the same form as the foreign
    // one.
    EXPECT_TRUE(WindowPlacement::sectionName().endsWith(QStringLiteral(":WinPos")));
}

TEST(WindowPlacement, DefaultMainWindowSize)
{
    // Each dimension is reduced on its own. 1024 and 768 lose 100, 800 and 600 lose 50, 1920 loses
    // 100 beside a height that loses 50, and 640 by 480 stays as it is.
    EXPECT_EQ(DefaultMainWindowSize(QSize(1024, 768)), QSize(924, 668));
    EXPECT_EQ(DefaultMainWindowSize(QSize(800, 600)), QSize(750, 550));
    EXPECT_EQ(DefaultMainWindowSize(QSize(1920, 600)), QSize(1820, 550));
    EXPECT_EQ(DefaultMainWindowSize(QSize(640, 480)), QSize(640, 480));
}

TEST(WindowPlacement, FitOntoScreensKeepsWhatIsVisibleAndBringsBackWhatIsNot)
{
    const QRect left(0, 0, 1024, 768), right(1024, 0, 1280, 1024);
    // The primary screen's usable area starts 24 pixels down, so its bottom is still at 24 + 744 =
    // 768.
    const QRect primaryArea(0, 24, 1024, 744); // below a top panel
    const struct
    {
        const char *name;
        QRect stored;
        QRect expected;
    } cases[] = {
        {"on one screen", QRect(120, 80, 800, 600), QRect(120, 80, 800, 600)},
        {"across both screens", QRect(900, 100, 400, 300), QRect(900, 100, 400, 300)},
        {"under the panel still on the screen", QRect(0, 0, 300, 200), QRect(0, 0, 300, 200)},
        {"grown below the bottom", QRect(47, 50, 930, 743), QRect(47, 25, 930, 743)},
        {"on a screen that is gone", QRect(2400, 300, 800, 600), QRect(224, 168, 800, 600)},
        {"larger than the primary screen", QRect(-50, -40, 2000, 1500), QRect(0, 24, 1024, 744)},
        {"partly beside the second screen", QRect(1024, 900, 400, 300), QRect(624, 468, 400, 300)},
    };
    // A frame off every screen is moved so that its lower right corner meets the area's lower
    // right: 1024 − 800 = 224 and 768 − 600 = 168. A frame larger than the area becomes the area.
    for (const auto &c : cases)
        EXPECT_EQ(FitOntoScreens(c.stored, {left, right}, primaryArea), c.expected) << c.name;
}
