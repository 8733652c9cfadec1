#include "MailRig.h"
#include "mail/Tf_SendTo.h"
#include "output/MailTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Four grid entries; "berta (2)" is lower case so that the typed search is seen to ignore case.
const std::vector<RecipientEntry> Entries{{QStringLiteral("Adam"), QStringLiteral("a@x.de"), 0},
                                          {QStringLiteral("Berta"), QStringLiteral("b@x.de"), 1},
                                          {QStringLiteral("berta (2)"), QStringLiteral("b2@x.de"), 1},
                                          {QStringLiteral("Cäsar"), QStringLiteral("c@x.de"), 2}};

class Tf_SendToTest : public MailRig
{
protected:
    template <typename T> T *control(const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList items(const char *list)
    {
        QStringList texts;
        for (int row = 0; row < control<QListWidget>(list)->count(); ++row)
            texts << control<QListWidget>(list)->item(row)->text();
        return texts;
    }
    // Selects the rows from `first` to `last`, inclusive, in the first column only, replacing any
    // earlier selection.
    void selectGridRows(int first, int last)
    {
        QTableWidget *grid = control<QTableWidget>("sgMails");
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, 0), true);
    }
    // Runs a context-menu entry on a list as if the list had been right-clicked.
    void popup(RecipientKind kind, const char *entry)
    {
        // The menu works on the current list, so that list is set before the menu is refreshed by
        // `aboutToShow`.
        dialog.setCurrentList(kind);
        emit control<QMenu>("popListEdit")->aboutToShow();
        control<QAction>(entry)->trigger();
    }

    // "To" starts with one address; "CC" and "BCC" start empty.
    Tf_SendTo dialog{Entries, RecipientGroup{{QStringList{QStringLiteral("t@x.de")}, {}, {}}}, services};
};

} // namespace

TEST_F(Tf_SendToTest, GridRowsAreFoundByTypingAndAddedInRangesAgainAndAgain)
{
    // The info label shows the current grid row's address, and "1 von 4" counts that first row
    // from one.
    EXPECT_EQ(control<QLabel>("pnInfo")->text(), QStringLiteral(" a@x.de"));
    EXPECT_EQ(control<QLabel>("lbAllCount")->text(), QStringLiteral("Anzahl: 1 von 4"));
    EXPECT_EQ(control<QLabel>("lbToCount")->text(), QStringLiteral("Anzahl: 0 von 1"));
    EXPECT_EQ(control<QLabel>("lbCCCount")->text(), QStringLiteral("Anzahl: -1 von 0"));

    // Matches the start of "berta (2)" regardless of case, moving to the third row, hence "3 von
    // 4".
    dialog.Edit1Change(QStringLiteral("BERTA ("));
    EXPECT_EQ(control<QLabel>("pnInfo")->text(), QStringLiteral(" b2@x.de"));
    EXPECT_EQ(control<QLabel>("lbAllCount")->text(), QStringLiteral("Anzahl: 3 von 4"));

    selectGridRows(1, 2);
    control<QPushButton>("bnTo")->click();
    // Clicking twice appends the two selected rows twice; nothing is checked for duplicates.
    control<QPushButton>("bnTo")->click();
    EXPECT_EQ(items("lbTo"), (QStringList{QStringLiteral("t@x.de"), QStringLiteral("b@x.de"), QStringLiteral("b2@x.de"),
                                          QStringLiteral("b@x.de"), QStringLiteral("b2@x.de")}));
    EXPECT_EQ(control<QLabel>("lbToCount")->text(), QStringLiteral("Anzahl: 0 von 5"));
}

TEST_F(Tf_SendToTest, TheContextMenuRemovesMovesAndShifts)
{
    selectGridRows(0, 3);
    control<QPushButton>("bncc")->click();
    QListWidget *lbcc = control<QListWidget>("lbcc");
    lbcc->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    lbcc->setCurrentRow(3, QItemSelectionModel::Select);

    dialog.setCurrentList(RecipientKind::Cc);
    emit control<QMenu>("popListEdit")->aboutToShow();
    // The remove entry's caption counts the selected rows.
    EXPECT_EQ(control<QAction>("removeItem")->text(), QStringLiteral("[2] Einträge entfernen"));
    // Moving to the list already current is disabled.
    EXPECT_FALSE(control<QAction>("popm_MoveToCC")->isEnabled());
    EXPECT_TRUE(control<QAction>("popm_MoveToTo")->isEnabled());

    popup(RecipientKind::Cc, "popm_MoveToTo");
    EXPECT_EQ(items("lbcc"), (QStringList{QStringLiteral("a@x.de"), QStringLiteral("b2@x.de")}));
    EXPECT_EQ(items("lbTo"), (QStringList{QStringLiteral("t@x.de"), QStringLiteral("c@x.de"), QStringLiteral("b@x.de")}));

    control<QListWidget>("lbTo")->setCurrentRow(2);
    popup(RecipientKind::To, "moveUp");
    EXPECT_EQ(items("lbTo"), (QStringList{QStringLiteral("t@x.de"), QStringLiteral("b@x.de"), QStringLiteral("c@x.de")}));
    EXPECT_EQ(control<QLabel>("lbToCount")->text(), QStringLiteral("Anzahl: 2 von 3"));

    // Removes the current row, which followed the moved address to row 1.
    popup(RecipientKind::To, "removeItem");
    EXPECT_EQ(items("lbTo"), (QStringList{QStringLiteral("t@x.de"), QStringLiteral("c@x.de")}));
    popup(RecipientKind::Cc, "removeAll");
    EXPECT_TRUE(items("lbcc").isEmpty());
    // With "CC" empty, its label shows "-1 von 0".
    EXPECT_EQ(control<QLabel>("lbCCCount")->text(), QStringLiteral("Anzahl: -1 von 0"));
}

TEST_F(Tf_SendToTest, AGroupIsSavedAndLoadedWithoutDuplicates)
{
    QComboBox *cbGroup = control<QComboBox>("cbGroup");
    // Without a name, saving only reports `NoGroupName`.
    dialog.sbSaveGroupClick();
    EXPECT_EQ(ui.texts(), QStringList{MailTexts::NoGroupName});

    ui.clear();
    // Names leading out of or into other directories are refused, and no group file is written.
    for (const char *refused : {"../Team", "a/b"}) {
        cbGroup->setEditText(QString::fromLatin1(refused));
        dialog.sbSaveGroupClick();
        EXPECT_EQ(ui.texts().last(), MailTexts::InvalidGroupName);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Team.grp"))));

    selectGridRows(3, 3);
    control<QPushButton>("bnbcc")->click();
    cbGroup->setEditText(QStringLiteral("Team"));
    dialog.sbSaveGroupClick();
    EXPECT_EQ(ui.texts().size(), 2);
    // The file lists each kind's header followed by its addresses, one per line.
    EXPECT_EQ(TestFileBytes(QDir(services.groupDirectory).filePath(QStringLiteral("Team.grp"))),
              QByteArray("to:\nt@x.de\ncc:\nbcc:\nc@x.de\n"));

    Tf_SendTo other(Entries, RecipientGroup{{QStringList{QStringLiteral("t@x.de")}, {}, {}}}, services);
    QComboBox *groups = other.findChild<QComboBox *>(QStringLiteral("cbGroup"));
    ASSERT_EQ(groups->count(), 1);
    other.cbGroupSelect(groups->itemText(0));
    other.cbGroupSelect(groups->itemText(0));
    other.cbGroupSelect(QStringLiteral("Fehlt"));
    EXPECT_EQ(other.chosen().lists, (RecipientGroup{{QStringList{QStringLiteral("t@x.de")}, {},
                                                     QStringList{QStringLiteral("c@x.de")}}}.lists));
}

TEST_F(Tf_SendToTest, OkWantsARecipientAndHelpOpensItsPage)
{
    // Without entries or recipients, OK warns with `NoRecipientChosen` and leaves the dialog open.
    Tf_SendTo empty({}, {}, services);
    empty.show();
    empty.BitBtn1Click();
    EXPECT_EQ(ui.shown().at(0).kind, ScriptedInteraction::Shown::Kind::Warn);
    EXPECT_EQ(ui.texts(), QStringList{MailTexts::NoRecipientChosen});
    EXPECT_TRUE(empty.isVisible());
    EXPECT_EQ(empty.findChild<QLabel *>(QStringLiteral("lbAllCount"))->text(), QStringLiteral("Anzahl: 0 von 0"));

    // The help button passes `MailTexts::HelpPage` to the rig's help callback.
    empty.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    EXPECT_EQ(helpPages, QStringList{MailTexts::HelpPage});

    dialog.BitBtn1Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
