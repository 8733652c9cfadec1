/*
 * Tests SaveWindowPlacement and LoadWindowPlacement. They keep a window's outer frame and state in
 * the section WindowPlacement::sectionName() as "left^top^right^bottom^state^", with 1 for normal
 * and 3 for maximised in these cases. Load returns false and leaves the window untouched when the
 * entry is missing or unparsable. It moves a placement lying off every screen onto the primary
 * one. Save reports write failures through the Interaction, once for two saves to the same
 * unwritable file. Each test uses a fresh settings file in a temporary directory.
 */
#include "ScriptedInteraction.h"
#include "TestFiles.h"

#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "app/WindowPlacementIO.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class WindowPlacementIOTest : public ::testing::Test
{
protected:
    // Reads the raw stored string of key from the placement section.
    QString stored(const QString &key) const
    {
        return settings.readString(WindowPlacement::sectionName(), key);
    }

    QTemporaryDir dir;
    SettingsFile settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    // Records what would be shown to the user; the tests check shown() and texts().
    ScriptedInteraction ui;
};

} // namespace

TEST_F(WindowPlacementIOTest, MinimisedWindowComesBackNormalAtItsRectangle)
{
    QWidget window;
    window.setGeometry(120, 80, 500, 400);
    window.show();
    // Taken while the window is still normal, because the saved value must be this rectangle, not
    // the minimised one.
    const QRect frame = window.frameGeometry();
    window.showMinimized();
    // For example, a frame at 110,50 sized 520 by 430 is stored as "110^50^630^480^1^".
    SaveWindowPlacement(&window, settings, QStringLiteral("Main"), ui);
    // The outer rectangle, right and bottom just outside it; the state is stored as normal.
    EXPECT_EQ(stored(QStringLiteral("Main")), QStringLiteral("%1^%2^%3^%4^1^")
                                                  .arg(frame.left())
                                                  .arg(frame.top())
                                                  .arg(frame.left() + frame.width())
                                                  .arg(frame.top() + frame.height()))
        << stored(QStringLiteral("Main")).toStdString();

    QWidget reopened;
    reopened.setGeometry(10, 10, 200, 100);
    reopened.showMinimized();
    ASSERT_TRUE(LoadWindowPlacement(&reopened, settings, QStringLiteral("Main"), true));
    EXPECT_FALSE(reopened.isMinimized());
    EXPECT_EQ(reopened.frameGeometry(), frame);
    // A successful save and load shows nothing.
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(WindowPlacementIOTest, MaximisedStateIsRestoredOverTheNormalRectangle)
{
    // Frame 50,60 to 450,360 means 400 by 300 at 50,60; state 3 is maximised.
    ASSERT_TRUE(settings.writeString(WindowPlacement::sectionName(), QStringLiteral("Zoom"),
                                     QStringLiteral("50^60^450^360^3^")));
    QWidget window;
    window.show();
    ASSERT_TRUE(LoadWindowPlacement(&window, settings, QStringLiteral("Zoom"), true));
    EXPECT_TRUE(window.isMaximized());
    window.showNormal();
    // Leaving the maximised state brings back the stored normal rectangle.
    EXPECT_EQ(window.frameGeometry(), QRect(50, 60, 400, 300));
}

TEST_F(WindowPlacementIOTest, RestoredBeforeItIsShownTheWindowGivesBackTheStoredRectangle)
{
    // Restored before the window manager has framed it, as every window is at its creation; a
    // window that grew by its frame at every start was the fault.
    for (const QString &value : {QStringLiteral("120^80^620^480^1^"), QStringLiteral("50^60^450^360^3^")}) {
        ASSERT_TRUE(settings.writeString(WindowPlacement::sectionName(), QStringLiteral("Main"), value));
        QWidget window;
        ASSERT_TRUE(LoadWindowPlacement(&window, settings, QStringLiteral("Main"), true));
        window.show();
        QCoreApplication::processEvents();
        // If frame and client area were equal, a window that grew by its frame could not be told
        // apart.
        ASSERT_NE(window.frameGeometry(), window.geometry()) << "the platform draws no frame to test with";

        // Saving straight after restoring must give the identical string, also the maximised one
        // with its normal rectangle.
        SaveWindowPlacement(&window, settings, QStringLiteral("Main"), ui);
        EXPECT_EQ(stored(QStringLiteral("Main")), value);
        window.showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.frameGeometry(), WindowPlacement::parse(value)->frame()) << value.toStdString();
    }
}

TEST_F(WindowPlacementIOTest, APlacementOffTheScreensComesBackOnThePrimaryScreen)
{
    ASSERT_TRUE(settings.writeString(WindowPlacement::sectionName(), QStringLiteral("Zoom"),
                                     QStringLiteral("30000^200^30400^500^1^")));
    QWidget window;
    ASSERT_TRUE(LoadWindowPlacement(&window, settings, QStringLiteral("Zoom"), true));
    window.show();
    QCoreApplication::processEvents();
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(primary.contains(window.frameGeometry())) << window.frameGeometry().x();
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 300));
}

TEST_F(WindowPlacementIOTest, MissingOrBrokenEntryLeavesTheWindowAlone)
{
    ASSERT_TRUE(settings.writeString(WindowPlacement::sectionName(), QStringLiteral("Textbau"),
                                     QStringLiteral("10^x^300^200^1^")));
    QWidget window;
    window.setGeometry(5, 6, 300, 200);
    for (const QString &key : {QStringLiteral("Textbau"), QStringLiteral("Schlagwort")}) {
        EXPECT_FALSE(LoadWindowPlacement(&window, settings, key, true)) << key.toStdString();
        EXPECT_EQ(window.geometry(), QRect(5, 6, 300, 200));
    }
}

TEST_F(WindowPlacementIOTest, UnwritableSettingsAreReportedOncePerRun)
{
    // A settings path below a plain file cannot be written, not even by root.
    const QString blocker = dir.filePath(QStringLiteral("kein-verzeichnis"));
    ASSERT_TRUE(WriteTestFile(blocker));
    SettingsFile unwritable(blocker + QStringLiteral("/quillbox.cfg"));

    QWidget window;
    window.setGeometry(0, 0, 300, 200);
    SaveWindowPlacement(&window, unwritable, QStringLiteral("Main"), ui);
    SaveWindowPlacement(&window, unwritable, QStringLiteral("PrintPrev"), ui);

    // Two failing saves, one message.
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.texts().first(), QStringLiteral("Nach ") + unwritable.path() +
                                      QStringLiteral(" konnte nicht geschrieben werden!\r\r"
                                                     "Möglicherweise bestehen keine Schreibrechte des "
                                                     "Anwenders."));
}
