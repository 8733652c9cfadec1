/*
 * Tests the search, query, filter-selection, keyword and delete dialogs on their own, without the
 * main window. Each test builds its dialog with a settings file in a temporary directory and,
 * where a dialog talks to the user, the scripted `ui`. Controls are reached by object name through
 * `ModalDriver::control`, and buttons are clicked directly. The checks cover the presets a dialog
 * shows, the result it builds, and what it writes back to the settings file.
 */
#include "../app/ModalDriver.h"
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "views/NoteSearchHistory.h"
#include "views/Tf_Abfrage.h"
#include "views/Tf_Auswahl.h"
#include "views/Tf_DelPaperbin.h"
#include "views/Tf_Delete.h"
#include "views/Tf_Find.h"
#include "views/Tf_Schlagwort.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ModalDriver::control;

// Clicks the push button with the given object name in the dialog.
void click(QWidget &dialog, const char *name)
{
    control<QPushButton>(dialog, name)->click();
}

class SearchDialogs : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The settings file lives in the temporary directory, so each test starts with no history,
    // filters or window placements.
    AppSettings settings{dir.filePath(QStringLiteral("quillbox.ini"))};
    ScriptedInteraction ui;
};

TEST_F(SearchDialogs, FindOffersAllCategoriesKeepsBothSearchFieldsAlikeAndRemembersTheTexts)
{
    // Seeds the find history, which gives `txtFind` its two entries below.
    ASSERT_TRUE(NoteSearchHistory::write(settings.file(), NoteSearchHistory::FindSection, {"alt", "älter"}));
    bool passwordChecked = false;
    {
        // Of the three categories, only "Arbeit" and "Arbeit\Kunden" are offered, after "Alle
        // Kategorien". The second list presets the find text, the replacement and the field.
        Tf_Find dialog(settings.file(), {"Beispiel-Kategorie", "Arbeit", "Arbeit\\Kunden"},
                       {QStringLiteral("vorher"), QStringLiteral("neu"), QStringLiteral("Notiz")},
                       [&passwordChecked] { return passwordChecked = true, false; });
        auto *cbKats = control<QComboBox>(dialog, "cbKats");
        ASSERT_EQ(cbKats->count(), 3);
        EXPECT_EQ(cbKats->itemText(0), QStringLiteral("Alle Kategorien"));
        EXPECT_EQ(cbKats->itemText(1), QStringLiteral("Arbeit"));
        EXPECT_EQ(control<QComboBox>(dialog, "cbFields")->currentText(), QStringLiteral("Notiz"));
        EXPECT_EQ(control<QComboBox>(dialog, "txtFind")->count(), 2);
        EXPECT_EQ(control<QComboBox>(dialog, "txtFind1")->currentText(), QStringLiteral("vorher"));

        // Both find fields have to hold the same text, so an edit in `txtFind1` shows up in
        // `txtFind` too.
        control<QComboBox>(dialog, "txtFind1")->setEditText(QStringLiteral("Begriff"));
        EXPECT_EQ(control<QComboBox>(dialog, "txtFind")->currentText(), QStringLiteral("Begriff"));

        auto *protectedToo = control<QCheckBox>(dialog, "cbSearchAlsoPW");
        protectedToo->click();
        EXPECT_TRUE(passwordChecked);
        EXPECT_FALSE(protectedToo->isChecked());

        // Page 1 is the replace page, which makes `replaces()` true and puts the replacement into
        // the request.
        control<QTabWidget>(dialog, "nb1")->setCurrentIndex(1);
        cbKats->setCurrentIndex(2);
        click(dialog, "bnOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.replaces());
        const SearchRequest request = dialog.request();
        EXPECT_EQ(request.text, QStringLiteral("Begriff"));
        EXPECT_EQ(request.replacement, QStringLiteral("neu"));
        EXPECT_EQ(request.category, QStringLiteral("Arbeit\\Kunden"));
        EXPECT_EQ(request.field, QStringLiteral("Notiz"));
        EXPECT_FALSE(request.alsoProtected);
    }
    // Read after the block ends and the dialog is destroyed: the new text now leads the find
    // history and the replacement fills the replace history.
    EXPECT_EQ(NoteSearchHistory::read(settings.file(), NoteSearchHistory::FindSection),
              (QStringList{"Begriff", "alt", "älter"}));
    EXPECT_EQ(NoteSearchHistory::read(settings.file(), NoteSearchHistory::ReplaceSection),
              QStringList{"neu"});
}

TEST_F(SearchDialogs, QueryDialogPresetsFromALineAndComposesOneOnOk)
{
    Tf_Abfrage dialog(ui);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abfrage"));
    // A query line holds the description, then field, comparison and value for each condition,
    // with AND or OR between conditions; each part ends with `|`.
    dialog.preset(QStringLiteral("Offen|Notiz|enthält|x|OR|[Erfasst]|>=|01.01.2024|"));
    EXPECT_EQ(control<QLineEdit>(dialog, "txtDescribe")->text(), QStringLiteral("Offen"));
    EXPECT_EQ(control<QComboBox>(dialog, "cboFeld2")->currentText(), QStringLiteral("[Erfasst]"));
    EXPECT_TRUE(control<QRadioButton>(dialog, "Oder1")->isChecked());
    // The preset has only two conditions, so the third field stays unselected.
    EXPECT_EQ(control<QComboBox>(dialog, "cboFeld3")->currentIndex(), -1);

    // A value of two single quotes is written into the composed line as an empty value.
    control<QLineEdit>(dialog, "txtVglMit1")->setText(QStringLiteral("''"));
    control<QRadioButton>(dialog, "Und1")->setChecked(true);
    click(dialog, "bnOk");
    ASSERT_TRUE(dialog.filterLine());
    EXPECT_EQ(*dialog.filterLine(), QStringLiteral("Offen|Notiz|enthält||AND|[Erfasst]|>=|01.01.2024|"));
    // A valid query closes without any message.
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(SearchDialogs, QueryDialogResetsEverythingAndWantsADescription)
{
    Tf_Abfrage dialog(ui);
    dialog.preset(QStringLiteral("Offen|Notiz|enthält|x|AND|Stichwort|=|y|"));
    click(dialog, "bnReset");
    EXPECT_TRUE(control<QLineEdit>(dialog, "txtDescribe")->text().isEmpty());
    EXPECT_EQ(control<QComboBox>(dialog, "cboFeld1")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(dialog, "cboVgl2")->currentIndex(), -1);
    EXPECT_TRUE(control<QLineEdit>(dialog, "txtVglMit2")->text().isEmpty());
    EXPECT_FALSE(control<QRadioButton>(dialog, "Und1")->isChecked());
    click(dialog, "bnOk");
    // Without a description, OK gives no filter line and shows the message below.
    EXPECT_FALSE(dialog.filterLine());
    EXPECT_EQ(ui.texts(), QStringList{"Abfrage muß eine Beschreibung haben!"});
}

TEST_F(SearchDialogs, SelectionDialogKeepsNameOrderAndRemembersTheSelection)
{
    // Index 5 is past the three filters, so the dialog falls back to the first one.
    ASSERT_TRUE(settings.setLastFilter(5)); // no such entry: the first is selected
    QStringList asked;
    // The list shows the filters by name in case-insensitive order: alpha, Mitte, Zeta.
    Tf_Auswahl dialog({"Zeta|", "alpha|Notiz|=|x|", "Mitte|PicturePath|=|y|"}, settings,
                      [&asked](const QString &caption, const QString &preset) -> std::optional<QString> {
                          asked << caption + QLatin1Char(':') + preset;
                          return caption.startsWith(QStringLiteral("Neu"))
                                     ? QStringLiteral("Beta|")
                                     : QStringLiteral("Mitte|[Bild]|=|z|");
                      });
    QStringList changes;
    QObject::connect(&dialog, &Tf_Auswahl::filtersChanged,
                     [&changes](const QStringList &lines) { changes = lines; });
    auto *list = control<QListWidget>(dialog, "List1");
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("alpha"));
    EXPECT_EQ(list->currentRow(), 0);

    click(dialog, "bnNew");
    // The new filter is sorted into place and selected at row 1.
    EXPECT_EQ(changes, (QStringList{"alpha|Notiz|=|x|", "Beta|", "Mitte|PicturePath|=|y|", "Zeta|"}));
    EXPECT_EQ(list->currentRow(), 1);

    list->setCurrentRow(2);
    click(dialog, "bnEdit");
    // The editor is preset with `PicturePath` shown as "[Bild]".
    EXPECT_EQ(asked.last(), QStringLiteral("Auswahlfilter bearbeiten...:Mitte|[Bild]|=|y|"));
    EXPECT_EQ(changes[2], QStringLiteral("Mitte|[Bild]|=|z|"));

    list->setCurrentRow(3);
    // Deleting the last row moves the selection up to row 2.
    click(dialog, "bnDelete");
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(list->currentRow(), 2);

    click(dialog, "bnApply");
    EXPECT_EQ(dialog.lineToApply(), std::optional<QString>(QStringLiteral("Mitte|[Bild]|=|z|")));
    // Applying stores the index of the applied filter as the last one used.
    EXPECT_EQ(settings.lastFilter(), 2);
}

TEST_F(SearchDialogs, KeywordDialogConfirmsWithReturnAndStoresOneTrimmedLine)
{
    Tf_Schlagwort dialog(QStringLiteral("alt"), settings.file(), ui);
    auto *memo = control<QPlainTextEdit>(dialog, "mSchlagwort");
    memo->setPlainText(QStringLiteral("  Haus\nGarten  "));
    // Return accepts the dialog instead of adding a line to the memo.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(memo, &press);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("  Haus\nGarten  "));
    // The memo keeps its text, and `keywords()` returns the lines trimmed and joined by one space.
    EXPECT_EQ(dialog.keywords(), QStringLiteral("Haus Garten"));
    // Closing stores the placement for the next time.
    EXPECT_TRUE(WindowPlacement::load(settings.file(), QStringLiteral("Schlagwort")));
}

TEST_F(SearchDialogs, DeleteDialogsNameTheCountAndGiveTheChoice)
{
    // The second argument picks the wording for deleting inside the bin; the count shows up in the
    // `rb2` label.
    Tf_Delete inBin(3, true);
    EXPECT_EQ(inBin.windowTitle(), QStringLiteral("Endgültiges Löschen aus dem Papierkorb bestätigen"));
    EXPECT_EQ(control<QRadioButton>(inBin, "rb2")->text(),
              QStringLiteral("Alle markierten (= 3) Notizen endgültig aus Papierkorb löschen?"));
    control<QRadioButton>(inBin, "rb2")->setChecked(true);
    click(inBin, "bnOk");
    EXPECT_EQ(inBin.scope(), PaperBin::Scope::Marked);

    Tf_Delete outside(2, false);
    EXPECT_EQ(outside.windowTitle(), QStringLiteral("Notiz(en) löschen"));
    EXPECT_EQ(control<QRadioButton>(outside, "rb2")->text(),
              QStringLiteral("Alle markierten (= 2) Notizen löschen"));
    // OK without `rb2` checked gives the current-note scope.
    click(outside, "bnOk");
    EXPECT_EQ(outside.scope(), PaperBin::Scope::Current);
    // A later Cancel overrides the earlier OK and yields `Cancel`.
    click(outside, "bnCancel");
    EXPECT_EQ(outside.scope(), PaperBin::Scope::Cancel);

    Tf_DelPaperbin empty(QStringLiteral("Frage"), QStringLiteral("(Allg. Dateien: 1, Bilddateien: 0)"));
    EXPECT_EQ(control<QLabel>(empty, "lbFilesInfo")->text(),
              QStringLiteral("(Allg. Dateien: 1, Bilddateien: 0)"));
    // File deletion is off until the checkbox is ticked.
    EXPECT_FALSE(empty.deleteFiles());
    control<QCheckBox>(empty, "ckDeleteFiles")->setChecked(true);
    click(empty, "bnYes");
    EXPECT_EQ(empty.result(), QDialog::Accepted);
    EXPECT_TRUE(empty.deleteFiles());
}

} // namespace
