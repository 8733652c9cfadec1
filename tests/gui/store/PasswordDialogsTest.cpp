/*
 * Checks the password dialog and the file-properties dialog through a ScriptedInteraction, which
 * records every message shown and hands out queued answers and entered texts. A callback
 * registered with ModalDriver::whenShown drives a modal dialog from inside its exec(): it fills
 * line edits and presses buttons by object name. Tf_filepropTest loads a copy of a sample notes
 * file through FileCommands before each test. properties() then builds the dialog over that file's
 * categories and filters, with PasswordProtection between the dialog and the file commands.
 * Answers are queued before the click that raises the question they answer.
 */
#include "../app/ModalDriver.h"
#include "FileTestBase.h"
#include "app/Session.h"
#include "store/FileCommandTexts.h"
#include "store/FileCommands.h"
#include "store/PasswordProtection.h"
#include "store/Scrambler.h"
#include "store/Tf_Passw.h"
#include "store/Tf_fileprop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using Kind = ScriptedInteraction::Shown::Kind;
using ModalDriver::control;

// Sets the text directly, with no key events, so only the dialog's reaction to the value at OK
// time is tested.
void fill(QDialog &dialog, const char *name, const QString &text)
{
    control<QLineEdit>(dialog, name)->setText(text);
}

// click() runs the OK handler synchronously, so the dialog's visibility right after the call shows
// whether the handler accepted.
void clickOk(QDialog &dialog)
{
    control<QPushButton>(dialog, "bnOk")->click();
}

// OK is pressed three times. A wrong old password gives one Inform and keeps the dialog open. The
// right one followed by No to the change question also keeps it open. The same question answered
// Yes accepts it.
TEST(Tf_PasswTest, ACheckThatFailsKeepsTheDialogOpenAndOnlyYesAcceptsIt)
{
    ScriptedInteraction ui;
    // The dialog gets the stored password in encoded form, and the old-password entry is checked
    // against it.
    Tf_Passw dialog(ui, EncodePassword(QStringLiteral("alt")));
    bool openAfterWrongEntry = false;
    bool openAfterNo = false;
    // All three attempts run in this one callback, inside the single modal loop that exec() starts
    // further down.
    ModalDriver::whenShown([&](QDialog &shown) {
        fill(shown, "edOldPw", QStringLiteral("falsch"));
        fill(shown, "edNewPW", QStringLiteral("neu"));
        fill(shown, "edRepeatPW", QStringLiteral("neu"));
        clickOk(shown);
        // Read straight after the click, while the modal loop is still running, so a rejected OK
        // shows as still visible.
        openAfterWrongEntry = shown.isVisible();

        fill(shown, "edOldPw", QStringLiteral("alt"));
        // The No is queued before the click because the confirmation question is asked during that
        // click.
        ui.answer(Interaction::Answer::No);
        clickOk(shown);
        openAfterNo = shown.isVisible();

        ui.answer(Interaction::Answer::Yes);
        clickOk(shown);
    });

    // Only the third click ends exec(), and the new password is the repeated entry "neu".
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterWrongEntry);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(dialog.newPassword(), QStringLiteral("neu"));
    // Three messages: the wrong-password notice and the change question twice, once for each
    // attempt with the correct old password.
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[0].kind, Kind::Inform);
    EXPECT_EQ(ui.shown()[0].text, FileCommandTexts::OldPasswordWrong);
    EXPECT_EQ(ui.shown()[1].text, PasswordChangeQuestion);
    EXPECT_EQ(ui.shown()[2].text, PasswordChangeQuestion);
}

TEST(Tf_PasswTest, WithoutAPasswordTheOldEntryIsOffAndTheNewOneHasTheFocus)
{
    ScriptedInteraction ui;
    // An empty stored password means no old password exists to check.
    Tf_Passw dialog(ui, QString());
    bool oldEnabled = true;
    QString focused;
    ModalDriver::whenShown([&](QDialog &shown) {
        oldEnabled = control<QLineEdit>(shown, "edOldPw")->isEnabled();
        focused = shown.focusWidget() ? shown.focusWidget()->objectName() : QString();
        // Reject ends exec() once the state has been read, so the test does not depend on any
        // button's handler.
        shown.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(oldEnabled);
    EXPECT_EQ(focused, QStringLiteral("edNewPW"));
    // Nothing was confirmed or refused, so no message was shown.
    EXPECT_TRUE(ui.shown().empty());
}

// The file properties over a loaded copy of the sample file (categories "Arbeit", "Arbeit\Kunden",
// "Privat", the filter "Offene Punkte").
class Tf_filepropTest : public FileTestBase
{
protected:
    // The base SetUp must run first: it creates the settings and directories that FileCommands is
    // built over. PasswordProtection in turn uses the commands, and loading comes last so the
    // session holds the sample's store.
    void SetUp() override
    {
        FileTestBase::SetUp();
        commands = std::make_unique<FileCommands>(session, ui, *settings, directories);
        protection = std::make_unique<PasswordProtection>(session, ui, *commands);
        // The sample is copied under a new name into the temporary directory, so the immediate
        // saves in the password tests write to the copy and never to the fixture.
        path = copyOfSample("v40-sample.dbqbx", QStringLiteral("notizen.dbqbx"));
        // ASSERT ends the test when loading fails, instead of running dialogs over an empty
        // session.
        ASSERT_TRUE(commands->load(path));
    }

    // Builds the dialog without showing it. Tests click its controls directly, and the lambda runs
    // any nested dialog, such as the password dialog, with plain exec(), where ModalDriver
    // callbacks can drive it.
    std::unique_ptr<Tf_fileprop> properties(const QString &selectedCategory = {})
    {
        return std::make_unique<Tf_fileprop>(
            session, ui, *protection, [](QDialog &dialog) { return dialog.exec(); }, selectedCategory);
    }

    // Answers the password dialog with a new password and confirms it.
    void confirmNewPassword(const QString &password, const QString &oldPassword = {})
    {
        // Must be registered before the click that opens the password dialog. The old password
        // stays empty when no password is set yet.
        ModalDriver::whenShown([this, password, oldPassword](QDialog &shown) {
            fill(shown, "edOldPw", oldPassword);
            fill(shown, "edNewPW", password);
            fill(shown, "edRepeatPW", password);
            // Queued for the confirmation question the OK click raises, as in the Tf_Passw test
            // above.
            ui.answer(Interaction::Answer::Yes);
            clickOk(shown);
        });
    }

    // Members are destroyed in reverse order, so protection and commands go before the session
    // they were built over.
    Session session;
    std::unique_ptr<FileCommands> commands;
    std::unique_ptr<PasswordProtection> protection;
    QString path;
};

// Judging by the cases, a start-view record holds four '#'-separated fields: the last category,
// the start category, the filter, and "ID" when the last note is to be shown.
struct StartViewCase
{
    const char *initial; // the record when the dialog opens
    // Object name of the radio button the case clicks.
    const char *radio;
    const char *box; // the box to choose `entry` in; nullptr: none
    const char *entry;
    // State given to cbLastAdress; when checked, the cases expect the record to end in "ID".
    bool lastNote;
    // The category the dialog is told is selected; rbUselastKat writes it into the first field,
    // e.g. "Kunden" gives "Kunden###".
    const char *selectedCategory;
    // The record expected in the session after OK.
    const char *record;
};

class StartViewChoiceTest : public Tf_filepropTest, public ::testing::WithParamInterface<StartViewCase>
{
};

// Each case opens the dialog over a stored record, makes one choice, presses OK, and compares the
// record the session holds afterwards.
TEST_P(StartViewChoiceTest, OkRebuildsTheRecordFromTheChoice)
{
    const StartViewCase &c = GetParam();
    session.setStartViewRecord(QString::fromUtf8(c.initial));
    auto dialog = properties(QString::fromUtf8(c.selectedCategory));
    // click() rather than setChecked(), so the button's handlers run as they would for a user.
    control<QRadioButton>(*dialog, c.radio)->click();
    if (c.box) {
        auto *box = control<QComboBox>(*dialog, c.box);
        // If the entry is missing, findText gives -1 and setCurrentIndex(-1) leaves the box with
        // no selection.
        box->setCurrentIndex(box->findText(QString::fromUtf8(c.entry)));
    }
    control<QCheckBox>(*dialog, "cbLastAdress")->setChecked(c.lastNote);
    control<QPushButton>(*dialog, "bnOk")->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(session.startViewRecord(), QString::fromUtf8(c.record));
}

// Case two: "last category" with an empty selected category falls back to "*.* Alle", giving "*.*
// Alle###ID". Case six puts the filter into the third field: "##Offene Punkte#".
INSTANTIATE_TEST_SUITE_P(
    Choices, StartViewChoiceTest,
    ::testing::Values(
        StartViewCase{"#*.* Alle##", "rbUselastKat", nullptr, "", false, "Kunden", "Kunden###"},
        StartViewCase{"#*.* Alle##", "rbUselastKat", nullptr, "", true, "", "*.* Alle###ID"},
        StartViewCase{"#*.* Alle##", "rbStartKat", "cboKat", "Arbeit\\Kunden", true, "",
                      "#Arbeit\\Kunden##ID"},
        StartViewCase{"Privat###ID", "rbStartKat", "cboKat", "*.* Alle", false, "", "#*.* Alle##"},
        // Coming from the last category, the box has no selection until the category choice gives it one.
        StartViewCase{"Privat###", "rbStartKat", nullptr, "", false, "", "#@ Papierkorb##"},
        StartViewCase{"#Privat##", "rbStartFilter", "cboFilter", "Offene Punkte", false, "",
                      "##Offene Punkte#"}));

// For each stored record, the dialog must show the matching radio button, category text and
// checkbox. Changing a choice and then cancelling must leave the session's record as it was.
TEST_F(Tf_filepropTest, TheRecordSetsThePageAndCancelKeepsIt)
{
    // The category box does not always show the record's category: a last-category record leaves
    // it empty, and a filter record leaves it at "@ Papierkorb".
    const struct
    {
        const char *record;
        const char *checked;
        const char *category; // the category box's text
        bool lastNote;
    } cases[] = {
        {"#*.* Alle##", "rbStartKat", "*.* Alle", false},
        {"Privat###ID", "rbUselastKat", "", true},
        {"#Privat##", "rbStartKat", "Privat", false},
        {"##Offene Punkte#", "rbStartFilter", "@ Papierkorb", false},
        // A category that is gone stays the choice until the user makes another.
        {"#Entfernt##", "rbStartKat", "Entfernt", false},
    };
    for (const auto &c : cases) {
        session.setStartViewRecord(QString::fromUtf8(c.record));
        // A fresh dialog for each record, always with "Privat" as the selected category.
        auto dialog = properties(QStringLiteral("Privat"));
        EXPECT_TRUE(control<QRadioButton>(*dialog, c.checked)->isChecked()) << c.record;
        EXPECT_EQ(control<QComboBox>(*dialog, "cboKat")->currentText(), QString::fromUtf8(c.category))
            << c.record;
        EXPECT_EQ(control<QCheckBox>(*dialog, "cbLastAdress")->isChecked(), c.lastNote) << c.record;
        // Rebuilt from the unchanged controls, even for "#Entfernt##", whose category is not in
        // the file.
        EXPECT_EQ(dialog->startViewRecord(), QString::fromUtf8(c.record))
            << "unchanged choices keep the record";

        // A real change of choice, so a cancel that kept it would show up in the next check.
        control<QRadioButton>(*dialog, "rbStartFilter")->click();
        control<QPushButton>(*dialog, "bnCancel")->click();
        EXPECT_EQ(session.startViewRecord(), QString::fromUtf8(c.record));
    }
}

// The filters are cleared before the dialog is built, and with none stored both the filter radio
// button and its box are disabled.
TEST_F(Tf_filepropTest, WithoutStoredFiltersTheFilterChoiceIsOff)
{
    session.store().filters().clear();
    auto dialog = properties();
    EXPECT_FALSE(control<QRadioButton>(*dialog, "rbStartFilter")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(*dialog, "cboFilter")->isEnabled());
}

// Checking the box opens the password dialog and saves at once, so FileSaved is shown and the
// session is unmodified. The change button needs the old password. Unchecking asks a question: No
// keeps the protection, while Yes plus the current password removes it and saves again.
TEST_F(Tf_filepropTest, SwitchingThePasswordOnAndOffSavesEachTime)
{
    auto dialog = properties();
    auto *usePassword = control<QCheckBox>(*dialog, "cbPassWord");
    auto *change = control<QToolButton>(*dialog, "sbPassword");
    EXPECT_FALSE(usePassword->isChecked());
    EXPECT_FALSE(change->isEnabled());

    // Registered before the click that opens the password dialog.
    confirmNewPassword(QStringLiteral("geheim"));
    usePassword->click();
    EXPECT_TRUE(usePassword->isChecked());
    EXPECT_TRUE(change->isEnabled());
    // The store keeps an encoded password, so it is compared through PasswordMatches and not as
    // text.
    EXPECT_TRUE(PasswordMatches(QStringLiteral("geheim"), session.store().storedPassword()));
    EXPECT_FALSE(session.isModified()) << "saved at once";
    EXPECT_EQ(ui.texts().back(), FileCommandTexts::FileSaved);

    // A change needs the current password "geheim" in the old-password entry.
    confirmNewPassword(QStringLiteral("anders"), QStringLiteral("geheim"));
    change->click();
    EXPECT_TRUE(PasswordMatches(QStringLiteral("anders"), session.store().storedPassword()));

    // This No is consumed by the removal question, so the checkbox must stay checked.
    ui.answer(Interaction::Answer::No);
    usePassword->click();
    EXPECT_TRUE(usePassword->isChecked()) << "No keeps the password";
    EXPECT_TRUE(session.store().hasPassword());

    ui.answer(Interaction::Answer::Yes);
    // Removal uses both the Yes and the entered text. scriptUsedUp at the end shows that every
    // scripted step was used.
    ui.enter(QStringLiteral("anders"));
    usePassword->click();
    EXPECT_FALSE(usePassword->isChecked());
    EXPECT_FALSE(change->isEnabled());
    EXPECT_FALSE(session.store().hasPassword());
    EXPECT_EQ(ui.texts().back(), FileCommandTexts::FileSaved);
    EXPECT_TRUE(ui.scriptUsedUp());
}

// Rejecting the password dialog must undo the check: no password, the change button disabled, and
// no message.
TEST_F(Tf_filepropTest, CancellingThePasswordDialogLeavesTheProtectionOff)
{
    auto dialog = properties();
    auto *usePassword = control<QCheckBox>(*dialog, "cbPassWord");
    // Registered before the click, so it rejects the password dialog that the click opens.
    ModalDriver::whenShown([](QDialog &shown) { shown.reject(); });
    usePassword->click();
    EXPECT_FALSE(usePassword->isChecked());
    EXPECT_FALSE(control<QToolButton>(*dialog, "sbPassword")->isEnabled());
    EXPECT_FALSE(session.store().hasPassword());
    EXPECT_TRUE(ui.shown().empty());
}

// Without a password the whole-file option is refused with one message and stays unchecked. Once a
// password is set, the option is taken and SavedUnderConditions is shown.
TEST_F(Tf_filepropTest, WholeFileOptionNeedsAPassword)
{
    auto dialog = properties();
    auto *wholeFile = control<QCheckBox>(*dialog, "cbSaveFilePW");
    wholeFile->click();
    EXPECT_FALSE(wholeFile->isChecked());
    EXPECT_EQ(ui.texts(), QStringList{FileCommandTexts::WholeFileNeedsPassword});

    confirmNewPassword(QStringLiteral("geheim"));
    control<QCheckBox>(*dialog, "cbPassWord")->click();
    // Drops the messages from setting the password, FileSaved among them, so the next check sees
    // only the whole-file message.
    ui.clear();
    wholeFile->click();
    EXPECT_TRUE(wholeFile->isChecked());
    EXPECT_TRUE(session.store().isWholeFile());
    EXPECT_EQ(ui.texts(), QStringList{FileCommandTexts::SavedUnderConditions});
}

} // namespace
