/*
 * Tests the resubmission commands on top of the view rig. They cover the dialog that sets a note's
 * resubmission, cancelling resubmissions from the list, marking notes read when selected, and the
 * checks after loading or on a date change. Those checks move passed notes to the paper bin and
 * show the banner. Each note's Automation field stores a text of the form date|field|field,
 * written and compared through stored(). In these tests the middle field becomes 1 when the
 * paper-bin option is chosen, and the last becomes 1 once the note has been seen. The clock is
 * pinned to 15.03.2024 09:30. The fixture records every count sent by newResubmissionsFound and
 * the last date text sent by resubmissionDateShown.
 */
#include "reminders/ResubmissionCommands.h"
#include "../../core/reminders/StoredResubmission.h"
#include "../app/ModalDriver.h"
#include "../views/ViewCommandsRig.h"
#include "PinnedClock.h"
#include "reminders/ResubmissionBanner.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using ModalDriver::control;

class ResubmissionCommandsTest : public ViewCommandsRig
{
protected:
    ResubmissionCommandsTest()
    {
        commands.bindMenu(menu);
        QObject::connect(&commands, &ResubmissionCommands::newResubmissionsFound,
                         [this](int count) { found.push_back(count); });
        QObject::connect(&commands, &ResubmissionCommands::resubmissionDateShown,
                         [this](const QString &text) { statusDate = text; });
    }

    // Adds a note in category Privat, passing `deleted` through to the rig, and sets its
    // Automation from the given plain text.
    int addNote(const char *title, const char *automation, qint32 deleted = 0)
    {
        const int index =
            ViewCommandsRig::addNote(QString::fromUtf8(title), QStringLiteral("Privat"), deleted);
        session.store().notes()[index].Automation = stored(automation);
        return index;
    }
    // Changing the current index of sgNames runs the same selection handling a user click would,
    // which is what marks a note read.
    void selectRow(int row) { controls.sgNames->setCurrentIndex(controls.sgNames->model()->index(row, 0)); }
    bool bannerShown() const { return banner.isVisibleTo(&window); }

    PinnedClock clock{QDateTime(QDate(2024, 3, 15), QTime(9, 30))};
    // The banner covers the list widget. `commands` comes after it, and after the clock, because
    // it takes the banner at construction.
    ResubmissionBanner banner{*list.widget(), window};
    ResubmissionCommands commands{session, runModal(), requests, list, categories, banner};
    std::vector<int> found;
    QString statusDate;
};

TEST_F(ResubmissionCommandsTest, TheDialogProposesTomorrowAndWritesTheChoiceUnread)
{
    const int note = addNote("Anton", "");
    open();
    selectCategory(QStringLiteral("Privat"));
    // "(ohne)" is shown for a note without a resubmission.
    EXPECT_EQ(statusDate, QStringLiteral("(ohne)"));

    dialogSteps.push_back([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wiedervorlage"));
        // The proposed date is tomorrow relative to the pinned clock: 15.03.2024 plus one day.
        EXPECT_EQ(control<QDateEdit>(dialog, "DTDate")->date(), QDate(2024, 3, 16));
        EXPECT_TRUE(control<QRadioButton>(dialog, "rbWiedervorlage")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(dialog, "ckRemove")->isChecked());
        control<QDateEdit>(dialog, "DTDate")->setDate(QDate(2024, 3, 20));
        control<QRadioButton>(dialog, "rbPaperbin")->setChecked(true);
        control<QPushButton>(dialog, "BitBtn1")->click();
    });
    menu.action(Command::Wiedervorlage1)->trigger();
    // The stored value holds the chosen date, 1 for the paper-bin option, and 0 for unread.
    EXPECT_EQ(this->note(note).Automation, stored("20.03.2024|1|0"));
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(statusDate, QStringLiteral("20.03.2024"));

    // A resubmission seen before comes back unread with a new date; "..." opens the calendar.
    session.store().notes()[note].Automation = stored("01.03.2024|0|1");
    // The calendar step is queued after this one because the calendar opens from inside the
    // resubmission dialog and takes the next step.
    dialogSteps.push_back([](QDialog &dialog) {
        EXPECT_EQ(control<QDateEdit>(dialog, "DTDate")->date(), QDate(2024, 3, 1));
        EXPECT_TRUE(control<QRadioButton>(dialog, "rbWiedervorlage")->isChecked());
        control<QToolButton>(dialog, "SpeedButton1")->click();
        // The calendar's year-plus click moves 01.03.2024 to 01.03.2025, and accepting the
        // calendar writes that date back into DTDate.
        EXPECT_EQ(control<QDateEdit>(dialog, "DTDate")->date(), QDate(2025, 3, 1));
        dialog.accept();
    });
    dialogSteps.push_back([](QDialog &calendar) {
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("Datum wählen"));
        control<QPushButton>(calendar, "bnYearPlus")->click();
        calendar.accept();
    });
    list.popListe().action(NoteListPopup::Resubmission)->trigger();
    // The last field goes back to 0, so a note that had been read is unread again.
    EXPECT_EQ(this->note(note).Automation, stored("01.03.2025|0|0"));

    // Cancel changes nothing; "Wiedervorlageinformation entfernen" empties the field.
    dialogSteps.push_back([](QDialog &dialog) { control<QPushButton>(dialog, "BitBtn2")->click(); });
    menu.action(Command::Wiedervorlage1)->trigger();
    EXPECT_EQ(this->note(note).Automation, stored("01.03.2025|0|0"));
    dialogSteps.push_back([](QDialog &dialog) {
        control<QCheckBox>(dialog, "ckRemove")->setChecked(true);
        dialog.accept();
    });
    menu.action(Command::Wiedervorlage1)->trigger();
    EXPECT_TRUE(this->note(note).Automation.isEmpty());
    EXPECT_EQ(statusDate, QStringLiteral("(ohne)"));
}

TEST_F(ResubmissionCommandsTest, RemovingInTheResubmissionListKeepsTheRow)
{
    for (const char *title : {"Anton", "Berta", "Cäsar"})
        addNote(title, "15.03.2024|0|1");
    open();
    // All three notes are due on the pinned day, so the resubmission list shows them all.
    selectCategory(CategoryNames::Resubmissions);
    ASSERT_EQ(rows(),
              (QStringList{QStringLiteral("Anton"), QStringLiteral("Berta"), QStringLiteral("Cäsar")}));

    // Row 1 is Berta. After cancelling, Berta leaves the list and the selection stays on row 1,
    // which now holds Cäsar.
    selectRow(1);
    list.popListe().action(NoteListPopup::CancelResubmission)->trigger();
    EXPECT_TRUE(note(1).Automation.isEmpty());
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Anton"), QStringLiteral("Cäsar")}));
    EXPECT_EQ(currentTitle(), QStringLiteral("Cäsar"));

    // The undo acts on the current note. After Cäsar goes, no row 1 is left, so the current row
    // falls back to Anton.
    commands.mnu_UndoWVClick();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Anton")});
    EXPECT_EQ(currentTitle(), QStringLiteral("Anton"));
    commands.mnu_UndoWVClick();
    EXPECT_TRUE(rows().isEmpty());
    // An empty list leaves no current position, shown as -1.
    EXPECT_EQ(session.store().view().currentPosition(), -1);
    // A third call, with the list empty, leaves everything as it was.
    commands.mnu_UndoWVClick(); // nothing left: nothing happens

    // In its category the note stays listed.
    session.store().notes()[0].Automation = stored("15.03.2024|0|1");
    // Outside the resubmission list, cancelling clears only the field; the note keeps its row in
    // Privat.
    selectCategory(QStringLiteral("Privat"));
    commands.mnu_UndoWVClick();
    EXPECT_TRUE(note(0).Automation.isEmpty());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(currentTitle(), QStringLiteral("Anton"));
}

TEST_F(ResubmissionCommandsTest, SelectingANoteInTheResubmissionListOrThePaperBinMarksItRead)
{
    addNote("Anton", "15.03.2024|0|0");
    addNote("Berta", "14.03.2024|0|0");
    addNote("Cäsar", "01.03.2024|1|0", 2);
    open();
    selectCategory(QStringLiteral("Privat"));
    // Showing an ordinary category neither marks a note read nor modifies the session.
    EXPECT_EQ(note(0).Automation, stored("15.03.2024|0|0"));
    EXPECT_FALSE(session.isModified());

    selectCategory(CategoryNames::Resubmissions);
    // Entering the resubmission list marks only the current first row read; Berta stays unread
    // until she is selected.
    EXPECT_EQ(note(0).Automation, stored("15.03.2024|0|1"));
    EXPECT_EQ(note(1).Automation, stored("14.03.2024|0|0"));
    EXPECT_TRUE(session.isModified());
    selectRow(1);
    EXPECT_EQ(note(1).Automation, stored("14.03.2024|0|1"));

    selectCategory(CategoryNames::PaperBin);
    // The deleted note Cäsar is listed in the paper bin and is marked read there.
    EXPECT_EQ(note(2).Automation, stored("01.03.2024|1|1"));
}

TEST_F(ResubmissionCommandsTest, AfterLoadingPassedNotesGoToTheBinAndNewOnesShowTheBanner)
{
    addNote("Anton", "14.03.2024|1|0");
    addNote("Berta", "15.03.2024|0|0");
    // 31 February is not a valid date, so the checks leave this note alone.
    addNote("Cäsar", "31.02.2024|0|0"); // damaged: nothing happens to it
    open();
    selectCategory(QStringLiteral("Privat"));
    commands.runChecksAfterLoading();

    // Anton is past due with the paper-bin field set, so it is deleted while its Automation stays
    // unchanged.
    EXPECT_EQ(note(0).Deleted, 1);
    EXPECT_EQ(note(0).Automation, stored("14.03.2024|1|0"));
    EXPECT_EQ(note(2).Automation, stored("31.02.2024|0|0"));
    // The checks switch to the resubmission list, which shows only Berta. Anton is now deleted and
    // Cäsar is skipped.
    EXPECT_EQ(categories.selectedCategoryPath(), CategoryNames::Resubmissions);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Berta")});
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(found, std::vector<int>{1});
    EXPECT_TRUE(session.isModified());

    // Seen once, the resubmission shows no banner at the next loading.
    banner.BitBtn1Click();
    selectCategory(QStringLiteral("Privat"));
    // Berta was marked read when the list selected it, so this check finds nothing new. No signal
    // is sent and no category is switched.
    commands.runChecksAfterLoading();
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat"));
    EXPECT_EQ(found, std::vector<int>{1});
}

TEST_F(ResubmissionCommandsTest, TheChecksRunAgainOnceWhenTheDateChangesWhileTheFileIsOpen)
{
    addNote("Anton", "16.03.2024|0|0");
    addNote("Berta", "16.03.2024|1|0");
    open();
    selectCategory(QStringLiteral("Privat"));
    commands.runChecksAfterLoading();
    // On the same day the date check does nothing, and the notes due tomorrow are not due yet.
    commands.checkDateChange();
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(note(1).Deleted, 0);

    // One second after midnight, the 16th is the new current day.
    clock.moveTo(QDateTime(QDate(2024, 3, 16), QTime(0, 0, 1)));
    commands.checkDateChange();
    // Berta has the paper-bin field set, so it goes to the bin and the list keeps only Anton.
    EXPECT_EQ(note(1).Deleted, 1);
    EXPECT_EQ(found, std::vector<int>{1});
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Anton")});
    EXPECT_TRUE(bannerShown());

    // The same day again, and after the file was closed, nothing runs.
    session.store().notes()[0].Automation = stored("16.03.2024|0|0");
    // Anton is unread again, yet the checks do not rerun within the same day.
    commands.checkDateChange();
    EXPECT_EQ(found, std::vector<int>{1});
    // Closing the file hides the banner, and later date changes trigger nothing.
    session.notifyFileClosed();
    EXPECT_FALSE(bannerShown());
    clock.moveTo(QDateTime(QDate(2024, 3, 17), QTime(8, 0)));
    commands.checkDateChange();
    EXPECT_EQ(found, std::vector<int>{1});
}

} // namespace
