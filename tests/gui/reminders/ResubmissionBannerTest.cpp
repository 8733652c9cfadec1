/*
 * Checks the banner that places itself over a given widget inside a window. It appears over the
 * covered widget, moves back over it on the first timer tick, and hides on the second tick or on
 * its OK button. Visibility is read relative to the window, which is never shown. Ticks are driven
 * by calling WVTimerTimer directly.
 */
#include "reminders/ResubmissionBanner.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ResubmissionBannerTest : public ::testing::Test
{
protected:
    ResubmissionBannerTest()
    {
        inner.setGeometry(10, 10, 300, 300);
        covered.setGeometry(20, 30, 200, 100);
    }
    QTimer *timer() const { return banner.findChild<QTimer *>(QStringLiteral("WVTimer")); }
    bool bannerShown() const { return banner.isVisibleTo(&window); }

    QWidget window;
    QWidget inner{&window};
    QWidget covered{&inner};
    ResubmissionBanner banner{covered, window};
};

TEST_F(ResubmissionBannerTest, CoversTheListAndLeavesAfterTheSecondTick)
{
    EXPECT_FALSE(bannerShown());
    banner.showBanner();
    EXPECT_TRUE(bannerShown());
    // The banner's geometry is in window coordinates: the inner offset (10,10) plus covered's
    // (20,30) gives (30,40).
    EXPECT_EQ(banner.geometry(), QRect(30, 40, 200, 100));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 100);

    // The list may have moved meanwhile: the first tick puts the banner over it again.
    covered.move(0, 0);
    banner.WVTimerTimer();
    EXPECT_TRUE(bannerShown());
    // With covered moved to (0,0), only the inner offset remains.
    EXPECT_EQ(banner.geometry(), QRect(10, 10, 200, 100));
    EXPECT_EQ(timer()->interval(), 10'000);

    banner.WVTimerTimer();
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(ResubmissionBannerTest, OkHidesItForGood)
{
    banner.showBanner();
    banner.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(timer()->isActive());
}

} // namespace
