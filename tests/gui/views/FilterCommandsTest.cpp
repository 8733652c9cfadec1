/*
 * Tests the filter commands on a fixture with four notes and three stored filters, opened with the
 * category "Privat" selected. Stored filters are strings of description, field, operator and
 * value, each followed by "|". The tests drive the filter button's popup, a filter applied by name
 * as at the start, the selection dialog that creates a new filter, and the temporary query dialog.
 * Modal dialogs are answered by DialogStep lambdas queued in dialogSteps. Several tests check
 * afterwards that the queue is empty, which shows that every expected dialog came up.
 */
#include "views/FilterCommands.h"
#include "ViewCommandsRig.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Matches titles containing "kauf". That includes the fourth note's "Kaufvertrag im Papierkorb",
// which the first test expects never to appear.
const QString ShopFilter = QStringLiteral("Einkäufe|Stichwort|enthält|kauf|");
const QString WorkFilter = QStringLiteral("Büro & Arbeit|Kategorie|=|arbeit|");
// Compares the keyword for equality with a title no note has, so applying it finds nothing.
const QString NoneFilter = QStringLiteral("Leer|Stichwort|=|Zitrone|");

class FilterCommandsTest : public ViewCommandsRig
{
protected:
    FilterCommandsTest()
    {
        addNote(QStringLiteral("Einkauf"));
        addNote(QStringLiteral("Verkauf"), QStringLiteral("Arbeit"));
        addNote(QStringLiteral("Urlaub"));
        addNote(QStringLiteral("Kaufvertrag im Papierkorb"), QStringLiteral("Arbeit"), 3);
        // Stored order is Work, Shop, None; the popup is expected to list them in the reverse of
        // this order.
        session.store().filters() = {WorkFilter, ShopFilter, NoneFilter};
        open();
        // Starting in a category other than All lets the first test see the switch to All when a
        // filter is cleared.
        selectCategory(QStringLiteral("Privat"));
    }

    // Reads the text the info panel's memo mAuswahl shows for the active filter.
    QString description() const
    {
        return controls.pnAuswahlInfo->findChild<QPlainTextEdit *>(QStringLiteral("mAuswahl"))->toPlainText();
    }
    // While a filter is active the tree text takes the palette's Button colour, and clearing the
    // filter turns it back to black.
    QColor treeText() const { return controls.TVKat->palette().color(QPalette::Text); }

    // Fills row 1 of the query dialog and confirms it.
    static DialogStep query(const QString &field, const QString &op, const QString &value,
                            const QString &description = {})
    {
        // Captures by value so the step still holds its texts when the dialog opens later. An
        // empty description leaves whatever the dialog preset in txtDescribe.
        return [=](QDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("cboFeld1"))->setCurrentText(field);
            dialog.findChild<QComboBox *>(QStringLiteral("cboVgl1"))->setCurrentText(op);
            dialog.findChild<QLineEdit *>(QStringLiteral("txtVglMit1"))->setText(value);
            if (!description.isEmpty())
                dialog.findChild<QLineEdit *>(QStringLiteral("txtDescribe"))->setText(description);
            dialog.findChild<QPushButton *>(QStringLiteral("bnOk"))->click();
        };
    }

    // Built from the rig's members. runModal() supplies the way modal dialogs run, which here
    // means answering them from dialogSteps.
    FilterCommands commands{session, settings, ui, runModal(), requests, list, categories, display};
};

TEST_F(FilterCommandsTest, TheButtonsPopupAppliesAStoredFilterAndFilterAufhebenShowsAllNotes)
{
    commands.bnFilterMouseUp(QPoint());
    QMenu *popup = commands.popFilter();
    QStringList captions;
    for (const QAction *item : popup->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    popup->close();
    // The "&" of "Büro & Arbeit" is doubled in the caption because a Qt menu text treats a single
    // "&" as a mnemonic marker.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Leer"), QStringLiteral("Einkäufe"),
                                     QStringLiteral("Büro && Arbeit"), QStringLiteral("-"),
                                     QStringLiteral("Filterverwaltung...")}));

    // A second opening lists every filter once.
    commands.bnFilterMouseUp(QPoint());
    popup->close();
    // Five entries again (three filters, separator, management entry), so reopening rebuilt the
    // list rather than appending to it.
    EXPECT_EQ(popup->actions().size(), 5);

    // Entry 1 is "Einkäufe", the filter on "kauf".
    popup->actions().at(1)->trigger();
    // Live notes of any category; the paper bin's note is never found.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Einkauf"), QStringLiteral("Verkauf")}));
    EXPECT_EQ(description(), QStringLiteral("Filter = Einkäufe"));
    EXPECT_FALSE(controls.pnAuswahlInfo->isHidden());
    EXPECT_EQ(treeText(), QApplication::palette().color(QPalette::Button));

    controls.pnAuswahlInfo->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_TRUE(controls.pnAuswahlInfo->isHidden());
    EXPECT_EQ(treeText(), QColor(Qt::black));
    // Clearing the filter selects All rather than returning to "Privat".
    EXPECT_EQ(categories.selectedCategoryPath(), CategoryNames::All);
    // The three live notes; the fourth note stays out of the list here too.
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(FilterCommandsTest, AFilterWithoutHitsSaysSoAndLeavesTheList)
{
    // The name is matched without regard to case, so "BÜRO & arbeit" finds "Büro & Arbeit". Its
    // category filter leaves only "Verkauf".
    commands.applyStartFilter(QStringLiteral("BÜRO & arbeit"));
    ASSERT_EQ(rows(), QStringList{QStringLiteral("Verkauf")});

    // "leer" names the filter with no hits. Only the message appears: the info panel stays hidden
    // and the list keeps the previous filter's rows.
    commands.applyStartFilter(QStringLiteral("leer"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Es wurden keine passenden Notizen gefunden!")});
    EXPECT_TRUE(controls.pnAuswahlInfo->isHidden());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Verkauf")});
}

TEST_F(FilterCommandsTest, ANewFilterOfTheSelectionDialogIsStoredAndApplied)
{
    // bnNew opens the query dialog while this one is still open, so the query step is queued
    // second. bnApply then applies the newly created filter.
    dialogSteps.push_back([](QDialog &selection) {
        selection.findChild<QPushButton *>(QStringLiteral("bnNew"))->click();
        selection.findChild<QPushButton *>(QStringLiteral("bnApply"))->click();
    });
    dialogSteps.push_back([](QDialog &query) {
        EXPECT_EQ(query.windowTitle(), QStringLiteral("Neuen Auswahlfilter erstellen..."));
        FilterCommandsTest::query(QStringLiteral("Stichwort"), QStringLiteral("="), QStringLiteral("urlaub"),
                                  QStringLiteral("Ferien"))(query);
    });
    commands.Auswahl1Click();
    EXPECT_TRUE(dialogSteps.empty());
    // The stored string takes the description typed in the query dialog as its name.
    EXPECT_TRUE(session.store().filters().contains(QStringLiteral("Ferien|Stichwort|=|urlaub|")));
    // The three fixture filters plus the new one.
    EXPECT_EQ(session.store().filters().size(), 4);
    EXPECT_TRUE(session.isModified());
    // Equality on "urlaub" finds the title "Urlaub", so this comparison also ignores case.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Urlaub")});
}

TEST_F(FilterCommandsTest, TheTemporaryQueryIsAppliedNotStoredAndPresetsTheNextOne)
{
    dialogSteps.push_back([](QDialog &query) {
        // The temporary query dialog has its own title and presets the description "Temporäre
        // Auswahl", which the query helper leaves alone.
        EXPECT_EQ(query.windowTitle(), QStringLiteral("Temporäre Auswahl anzeigen..."));
        EXPECT_EQ(query.findChild<QLineEdit *>(QStringLiteral("txtDescribe"))->text(),
                  QStringLiteral("Temporäre Auswahl"));
        FilterCommandsTest::query(QStringLiteral("Kategorie"), QStringLiteral("="),
                                  QStringLiteral("Arbeit"))(query);
    });
    commands.AuswahlTemp1Click();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Verkauf")});
    EXPECT_EQ(description(), QStringLiteral("Filter = Temporäre Auswahl"));
    // Still the three fixture filters: the temporary query is never stored.
    EXPECT_EQ(session.store().filters().size(), 3);

    dialogSteps.push_back([](QDialog &query) {
        // The second opening presets the value of the previous temporary query.
        EXPECT_EQ(query.findChild<QLineEdit *>(QStringLiteral("txtVglMit1"))->text(),
                  QStringLiteral("Arbeit"));
        // Rejecting the dialog leaves the shown list untouched.
        query.reject();
    });
    commands.AuswahlTemp1Click();
    EXPECT_TRUE(dialogSteps.empty());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Verkauf")});
}

} // namespace
