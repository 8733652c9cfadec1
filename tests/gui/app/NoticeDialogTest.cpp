/*
 * Tests that ShowNotice shows a modal notice dialog and keeps, in the settings section
 * "Programmhinweise", whether that notice should come again. Each test gets a fresh temporary
 * directory with its own settings file and a QtInteraction without a parent.
 * ModalDriver::whenShown takes a handler that receives the next modal dialog, checks it and closes
 * it. A ModalDriver::Guard counts the dialogs shown while it lives.
 */
#include "ModalDriver.h"

#include "app/NoticeDialog.h"
#include "app/QtInteraction.h"
#include "app/SettingsFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// The key under which the notice's on/off value is stored in "Programmhinweise".
const QString Key = QStringLiteral("Text aus Zwischenablage einfangen");

class NoticeDialogTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    SettingsFile settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    QtInteraction ui{nullptr};
};

} // namespace

TEST_F(NoticeDialogTest, ShowsTheNoticeAndRemembersTheSwitchOff)
{
    ModalDriver::whenShown([](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("f_Info"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hinweis"));
        auto *text = ModalDriver::control<QPlainTextEdit>(dialog, "mInfo");
        EXPECT_EQ(text->toPlainText(), QStringLiteral("Der Text wird übernommen."));
        EXPECT_TRUE(text->isReadOnly());
        auto *box = ModalDriver::control<QCheckBox>(dialog, "cbShowNotInfo");
        EXPECT_EQ(box->text(), QStringLiteral("Diesen Hinweistext nicht mehr anzeigen"));
        box->setChecked(true);
        dialog.accept();
    });
    ShowNotice(QStringLiteral("Der Text wird übernommen."), Key, settings, ui);
    // The checked box stores "0", so the second call below must show no dialog at all.
    EXPECT_EQ(settings.readString(QStringLiteral("Programmhinweise"), Key), QStringLiteral("0"));

    // No handler is set here, so any dialog would count and fail the check.
    ModalDriver::Guard guard;
    ShowNotice(QStringLiteral("Der Text wird übernommen."), Key, settings, ui);
    EXPECT_EQ(guard.dialogsShown(), 0);
}

TEST_F(NoticeDialogTest, UncheckedBoxKeepsTheNoticeOn)
{
    ModalDriver::whenShown([](QDialog &dialog) { dialog.accept(); });
    ShowNotice(QStringLiteral("Hinweis"), Key, settings, ui);
    // Accepting with the box left unchecked stores "1", so the notice stays on.
    EXPECT_EQ(settings.readString(QStringLiteral("Programmhinweise"), Key), QStringLiteral("1"));
}
