/*
 * Tests the modal dialogs of QtInteraction. ask shows a message box with German button texts and
 * the program caption, turns each "\r" into "\n", and maps the clicked button or Escape to an
 * Interaction::Answer. askPassword returns the entry on accept and nullopt on cancel, and the
 * splash screen is hidden before a dialog appears. saveFileName turns the request's
 * confirmOverwrite into the QFileDialog option. In every test a ModalDriver::whenShown handler is
 * set before the call that opens the dialog; the handler inspects the dialog and closes it.
 */
#include "ModalDriver.h"

#include "app/QtInteraction.h"
#include "app/Tfrm_Splash.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// One row of the parameterised question test; name becomes the test's name.
struct QuestionCase
{
    const char *name;
    Interaction::Buttons buttons;
    QStringList buttonTexts;
    QString press; // button text to click; empty = Escape
    Interaction::Answer expected;
};

class QtInteractionQuestion : public ::testing::TestWithParam<QuestionCase>
{
};

// Sorted, so the comparison ignores the order in which the message box lays out its buttons.
QStringList buttonTexts(const QMessageBox &box)
{
    QStringList texts;
    for (QAbstractButton *button : box.buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

TEST_P(QtInteractionQuestion, ShowsGermanButtonsAndReportsTheAnswer)
{
    const QuestionCase &c = GetParam();
    QtInteraction ui(nullptr);
    QString shownText, shownCaption;
    QStringList shownButtons;
    ModalDriver::whenShown([&](QDialog &dialog) {
        // ask shows a QMessageBox, so the downcast holds for this dialog.
        auto &box = static_cast<QMessageBox &>(dialog);
        shownText = box.text();
        shownCaption = box.windowTitle();
        shownButtons = buttonTexts(box);
        // An empty press means Escape, which reject() reproduces.
        if (c.press.isEmpty()) {
            box.reject();
            return;
        }
        // Only the button whose text matches c.press is clicked; the click closes the box with
        // that button's role.
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == c.press)
                button->click();
        }
    });

    // The "\r\r" in the question checks the line-break conversion expected below.
    const auto answer =
        ui.ask(QStringLiteral("Jetzt sichern?\r\rWirklich?"), c.buttons, Interaction::Icon::Question);

    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(shownText, QStringLiteral("Jetzt sichern?\n\nWirklich?"));
    EXPECT_EQ(shownCaption, QStringLiteral("Quillbox! 4.03"));
    QStringList expectedButtons = c.buttonTexts;
    expectedButtons.sort();
    EXPECT_EQ(shownButtons, expectedButtons);
}

// Escape yields Cancel when a Cancel button is offered and No when only Yes and No are.
INSTANTIATE_TEST_SUITE_P(Buttons, QtInteractionQuestion,
                         ::testing::Values(QuestionCase{"NoClicked",
                                                        Interaction::Buttons::YesNoCancel,
                                                        {"&Ja", "&Nein", "Abbrechen"},
                                                        "&Nein",
                                                        Interaction::Answer::No},
                                           QuestionCase{"YesToAllClicked",
                                                        Interaction::Buttons::YesNoCancelYesToAll,
                                                        {"&Ja", "&Nein", "Abbrechen", "Ja, &alle"},
                                                        "Ja, &alle",
                                                        Interaction::Answer::YesToAll},
                                           QuestionCase{"EscapeWithCancelIsCancel",
                                                        Interaction::Buttons::YesNoCancel,
                                                        {"&Ja", "&Nein", "Abbrechen"},
                                                        "",
                                                        Interaction::Answer::Cancel},
                                           QuestionCase{"EscapeWithoutCancelIsNo",
                                                        Interaction::Buttons::YesNo,
                                                        {"&Ja", "&Nein"},
                                                        "",
                                                        Interaction::Answer::No}),
                         [](const auto &info) { return std::string(info.param.name); });

// The dialog shows the prompt and the file name, and masks the entry.
TEST(QtInteractionPassword, ShowsTheLabelAndFileAndReturnsTheEntry)
{
    QtInteraction ui(nullptr);
    ModalDriver::whenShown([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Passwort eingeben..."));
        EXPECT_EQ(ModalDriver::control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Bitte eingeben"));
        EXPECT_EQ(ModalDriver::control<QLabel>(dialog, "lbFileName")->text(), QStringLiteral("/tmp/a.dbqbx"));
        auto *edit = ModalDriver::control<QLineEdit>(dialog, "Edit1");
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        edit->setText(QStringLiteral("Geheim 1"));
        dialog.accept();
    });
    EXPECT_EQ(ui.askPassword(QStringLiteral("Bitte eingeben"), QStringLiteral("/tmp/a.dbqbx")),
              std::optional<QString>(QStringLiteral("Geheim 1")));

    // Text typed before Cancel is discarded: the result is nullopt, not "egal".
    ModalDriver::whenShown([](QDialog &dialog) {
        ModalDriver::control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("egal"));
        ModalDriver::control<QAbstractButton>(dialog, "bnCancel")->click();
    });
    EXPECT_EQ(ui.askPassword(QStringLiteral("Bitte eingeben"), QStringLiteral("/tmp/a.dbqbx")), std::nullopt);
}

// The password check stands for any question that would otherwise open behind the splash screen.
TEST(QtInteractionSplash, TheSplashScreenClosesBeforeAnyDialogShows)
{
    // The password of the start file is the question that came up behind the splash screen.
    Tfrm_Splash splash;
    splash.showAtOnce();
    ASSERT_TRUE(splash.isVisible());
    QtInteraction ui(nullptr);
    // It starts true, so a handler that never runs leaves the check failing.
    bool splashShownWithDialog = true;
    ModalDriver::whenShown([&](QDialog &dialog) {
        splashShownWithDialog = splash.isVisible();
        dialog.reject();
    });
    EXPECT_EQ(ui.askPassword(QStringLiteral("Bitte eingeben"), QStringLiteral("/tmp/a.dbqbx")), std::nullopt);
    EXPECT_FALSE(splashShownWithDialog);
}

TEST(QtInteractionFileChooser, SaveChooserAsksAboutAnExistingFileOnlyWhenTheCallerDoesNot)
{
    QtInteraction ui(nullptr);
    // One round lets the chooser confirm overwrites and one leaves it to the caller.
    for (const bool callerLeavesItToTheChooser : {true, false}) {
        std::optional<bool> chooserAsks;
        ModalDriver::whenShown([&](QDialog &dialog) {
            // chooserAsks stays empty if no dialog shows, and an empty optional never equals a
            // bool, so that case fails.
            chooserAsks = !static_cast<QFileDialog &>(dialog).testOption(QFileDialog::DontConfirmOverwrite);
            dialog.reject();
        });
        Interaction::FileRequest request;
        request.confirmOverwrite = callerLeavesItToTheChooser;
        EXPECT_EQ(ui.saveFileName(request), std::nullopt);
        EXPECT_EQ(chooserAsks, callerLeavesItToTheChooser);
    }
}
