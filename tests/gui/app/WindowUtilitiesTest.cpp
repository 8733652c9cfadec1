/*
 * Tests three window helpers. FitText keeps a text that fits or cuts it to the longest prefix that
 * fits and appends "...". ApplyStandardFont sets Arial 10 on the supported widget kinds, or 9
 * where helpContext is -1, and keeps bold only on labels. WaitMilliseconds waits at least the
 * given time and runs the event loop only when asked. FitText cases set maxWidth from the text's
 * own measured width, so they do not depend on the font actually matched.
 */
#include "app/WindowUtilities.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Any installed font will do, since widths are derived from these same metrics.
QFontMetrics testMetrics()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    return QFontMetrics(font);
}

// maxWidth is given relative to the text's own width, so the cases hold for any installed font.
struct FitCase
{
    const char *name;
    QString text;
    int widthOffset;    // maxWidth = width of the text + offset
    bool absoluteWidth; // ... or maxWidth = offset alone
    bool expectUnchanged;
};

class FitTextTest : public ::testing::TestWithParam<FitCase>
{
};

} // namespace

TEST_P(FitTextTest, KeepsOrShortensWithDots)
{
    const FitCase &c = GetParam();
    const QFontMetrics metrics = testMetrics();
    // For "Einkaufsliste" measuring w pixels, offset 6 gives maxWidth w + 6 and keeps the text,
    // while offset 5 shortens it: at least 6 pixels must be spare.
    const int maxWidth = c.absoluteWidth ? c.widthOffset : metrics.horizontalAdvance(c.text) + c.widthOffset;
    const QString fitted = FitText(maxWidth, metrics, c.text);
    if (c.expectUnchanged) {
        EXPECT_EQ(fitted, c.text);
        return;
    }
    ASSERT_TRUE(fitted.endsWith(QStringLiteral("...")));
    const QString kept = fitted.chopped(3);
    EXPECT_TRUE(c.text.startsWith(kept));
    // With nothing kept, as at an absolute width of 10, only the prefix check applies.
    if (kept.isEmpty())
        return;
    // The shortened text stays under maxWidth - 8, and one more character would reach it, so the
    // kept part is the longest possible.
    EXPECT_LT(metrics.horizontalAdvance(fitted), maxWidth - 8);
    // The longest part that fits: one more character would not.
    const QString longer = c.text.left(kept.size() + 1) + QStringLiteral("...");
    EXPECT_GE(metrics.horizontalAdvance(longer), maxWidth - 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    ::testing::Values(FitCase{"FitsWithSixPixelsToSpare", QStringLiteral("Einkaufsliste"), 6, false, true},
                      FitCase{"OnePixelTooNarrow", QStringLiteral("Einkaufsliste"), 5, false, false},
                      FitCase{"MuchTooNarrow", QStringLiteral("Besprechung am Montag mit allen"), -80, false,
                              false},
                      FitCase{"NothingButDots", QStringLiteral("Einkaufsliste"), 10, true, false},
                      FitCase{"EmptyTextFits", QString(), 6, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FitText, NeverSplitsASurrogatePair)
{
    const QFontMetrics metrics = testMetrics();
    // Each emoji is outside the Basic Multilingual Plane and takes two UTF-16 units; every width
    // below the full one is tried.
    const QString text = QStringLiteral("ab\U0001F600\U0001F600\U0001F600cdefghijklmnop");
    for (int width = 0; width < metrics.horizontalAdvance(text); ++width) {
        const QString kept = FitText(width, metrics, text).chopped(3);
        // A kept part ending in a high surrogate would have cut a character in half.
        EXPECT_TRUE(kept.isEmpty() || !kept.back().isHighSurrogate()) << "width " << width;
    }
}

// Bold must stay on the label but go from the line edit; the label inside the tab widget is
// reached although the tab widget keeps its own font.
TEST(ApplyStandardFont, SizesByHelpContextAndMakesOnlyInputsRegular)
{
    QWidget window;
    auto *plain = new QLabel(QStringLiteral("Titel"), &window);
    auto *smaller = new QCheckBox(QStringLiteral("klein"), &window);
    // helpContext -1 selects the smaller size, 9 instead of 10.
    smaller->setProperty("helpContext", -1);
    auto *boldLabel = new QLabel(QStringLiteral("fett"), &window);
    auto *boldEdit = new QLineEdit(&window);
    QFont bold = window.font();
    bold.setBold(true);
    boldLabel->setFont(bold);
    boldEdit->setFont(bold);
    auto *tabs = new QTabWidget(&window); // not one of the kinds that get the standard font
    const QFont tabFont = tabs->font();
    auto *nested = new QLabel(QStringLiteral("innen"), tabs);

    ApplyStandardFont(&window);

    for (QWidget *w : {static_cast<QWidget *>(plain), static_cast<QWidget *>(boldLabel),
                       static_cast<QWidget *>(boldEdit), static_cast<QWidget *>(nested)}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(w->font().pointSize(), 10);
    }
    EXPECT_EQ(smaller->font().pointSize(), 9);
    EXPECT_TRUE(boldLabel->font().bold());
    EXPECT_FALSE(boldEdit->font().bold());
    EXPECT_EQ(tabs->font(), tabFont);
}

TEST(WaitMilliseconds, WaitsTheTimeAndServesEventsOnlyWhenAsked)
{
    for (const bool processEvents : {true, false}) {
        bool served = false;
        // A zero-delay timer fires only if events are served during the wait.
        QTimer::singleShot(0, [&served] { served = true; });
        QElapsedTimer clock;
        clock.start();
        WaitMilliseconds(30, processEvents);
        // Greater than 30 shows that the full time passed.
        EXPECT_GT(clock.elapsed(), 30);
        EXPECT_EQ(served, processEvents);
        QCoreApplication::processEvents(); // let the timer of the blocking round fire before the next test
    }
}
