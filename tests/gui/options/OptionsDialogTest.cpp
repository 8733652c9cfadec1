/*
 * Tests Tfrm_Options over AppSettings kept in a RecordingSettingsStorage. Each option control
 * shows its stored key and OK writes it back, while Cancel keeps only the page shown last. The
 * tests also cover help pages, the start file radio buttons, notice buttons that write at once,
 * font size checking and failing writes, plus the InstalledFontFamily fallback. Each test first
 * puts ini text into the storage and then calls open(), which builds a fresh dialog that reads the
 * settings. The chooser member decides what the notice chooser dialog does, and helpPagesOpened
 * records each help page the dialog asks for.
 */
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "options/StandardFont.h"
#include "options/Tf_ProgInf.h"
#include "options/Tfrm_Options.h"

#include "QStringPrinter.h"
#include "RecordingSettingsStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OptionsDialog : public testing::Test
{
protected:
    // The storage is shared with settings, so tests can preload text with put() and inspect or
    // fail the writes.
    std::shared_ptr<RecordingSettingsStorage> storage = std::make_shared<RecordingSettingsStorage>();
    AppSettings settings{storage};
    ScriptedInteraction ui;
    // Fixed paths let a stored path such as IconPath be compared exactly.
    Directories directories{
        QStringLiteral("/prog"), QStringLiteral("/res"), QStringLiteral("/home/u/.config/quillbox"),
        QStringLiteral("/home/u/.config/quillbox.cfg"), QStringLiteral("/home/u/Dokumente/Quillbox")};
    // What the notice chooser does when it is opened; it is not opened unless a test sets this.
    std::function<int(QDialog &)> chooser = [](QDialog &) -> int {
        ADD_FAILURE() << "unexpected dialog";
        return QDialog::Rejected;
    };
    QStringList helpPagesOpened;

    // The chooser lambda calls the member at call time, so a test may replace chooser after
    // open(), as TheNoticeChooserStoresEveryCheckMark does.
    std::unique_ptr<Tfrm_Options> open()
    {
        return std::make_unique<Tfrm_Options>(
            settings, ui, [this](QDialog &dialog) { return chooser(dialog); }, directories, QVector<QIcon>(),
            [this](const QString &page) { helpPagesOpened.append(page); });
    }

    // Records a failure naming the control when it is missing, and then returns null.
    template <typename T> static T *control(QDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Reads the raw stored string, so a test sees exactly what OK wrote, such as "0" for an
    // unchecked box.
    QString stored(const char *section, const char *key) const
    {
        return settings.file().readString(QString::fromLatin1(section), QString::fromLatin1(key));
    }
};

// One check box and the section and key it is stored under.
struct Flag
{
    const char *control;
    const char *section;
    const char *key;
};

// Every check box of the pages with the key it stands for.
const Flag Flags[] = {
    {"cbSignal", "Optionen", "Kopiersignal"},
    {"cbTextSignal", "Optionen", "Text-Kopiersignal"},
    {"cbInfo", "Hilfe", "HelpLine"},
    {"cbLogo", "Optionen", "SplashScreen"},
    {"cbAskMove", "Optionen", "AskMove"},
    {"cbShowGridlines", "Optionen", "ShowGridlines"},
    {"cbShowGridColor", "Optionen", "ShowGridColor"},
    {"cbCatchClip", "Optionen", "CatchToOne"},
    {"cbShowAfterOneCatch", "Optionen", "ShowAfterOneCatch"},
    {"cbFontSizeBig", "Font", "Size"},
    {"cbFontBold", "Font", "Bold"},
    {"cbAutoSave", "Autosave", "Save"},
};

} // namespace

TEST_F(OptionsDialog, EveryControlShowsItsSettingAndOkStoresIt)
{
    QByteArray text =
        "[Optionen]\nAutoRegisterChange=Dateien\n[Options]\nDatenverzeichnis=/daten\n"
        "[Internet]\nProgName=/usr/bin/browser\n[Font]\nStdFontName=Liberation Serif\nStdFontSize=14\n";
    // Each flag adds a section of its own. For example, the first adds
    // "[Optionen]\nKopiersignal=1\n", and repeated section names are merged by the reader.
    for (const Flag &flag : Flags)
        text += QByteArray("[") + flag.section + "]\n" + flag.key + "=1\n";
    // The text is put in before open(), because the dialog reads the settings when it is built.
    storage->put(text);

    auto dialog = open();
    for (const Flag &flag : Flags)
        EXPECT_TRUE(control<QCheckBox>(*dialog, flag.control)->isChecked()) << flag.control;
    EXPECT_TRUE(control<QCheckBox>(*dialog, "cbAutoRegisterChange")->isChecked());
    EXPECT_EQ(control<QLineEdit>(*dialog, "edPath")->text(), QStringLiteral("/daten"));
    EXPECT_EQ(control<QLineEdit>(*dialog, "edBrowser")->text(), QStringLiteral("/usr/bin/browser"));
    EXPECT_EQ(control<QComboBox>(*dialog, "cbFontNames")->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(control<QComboBox>(*dialog, "cbFontSize")->currentText(), QStringLiteral("14"));

    for (const Flag &flag : Flags)
        control<QCheckBox>(*dialog, flag.control)->setChecked(false);
    control<QCheckBox>(*dialog, "cbAutoRegisterChange")->setChecked(false);
    control<QLineEdit>(*dialog, "edPath")->setText(QStringLiteral("/anderswo"));
    control<QLineEdit>(*dialog, "edBrowser")->setText(QString());
    control<QComboBox>(*dialog, "cbFontSize")->setCurrentText(QStringLiteral("20"));
    // accept() writes every page, not only the one shown.
    dialog->accept();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    for (const Flag &flag : Flags)
        EXPECT_EQ(stored(flag.section, flag.key), QStringLiteral("0")) << flag.key;
    // Unlike the flags, an unchecked AutoRegisterChange is stored as an empty value.
    EXPECT_EQ(stored("Optionen", "AutoRegisterChange"), QString());
    EXPECT_EQ(stored("Options", "Datenverzeichnis"), QStringLiteral("/anderswo"));
    EXPECT_EQ(stored("Internet", "ProgName"), QString());
    // The font name was not touched and is written back as read.
    EXPECT_EQ(stored("Font", "StdFontName"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(stored("Font", "StdFontSize"), QStringLiteral("20"));
    // Shown nowhere, written back all the same: an absent icon directory becomes the program data
    // directory.
    EXPECT_EQ(stored("Optionen", "IconPath"), directories.programDataDir);
    EXPECT_TRUE(settings.file().hasKey(QStringLiteral("Optionen"), QStringLiteral("Iconwrightlink")));
    // A save that succeeds shows no message.
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(OptionsDialog, UncheckingGridLinesUnchecksTheColours)
{
    auto dialog = open();
    control<QCheckBox>(*dialog, "cbShowGridlines")->setChecked(true);
    control<QCheckBox>(*dialog, "cbShowGridColor")->setChecked(true);
    // Unchecking the grid lines also clears the grid colour box, even though it was checked just
    // before.
    control<QCheckBox>(*dialog, "cbShowGridlines")->setChecked(false);
    EXPECT_FALSE(control<QCheckBox>(*dialog, "cbShowGridColor")->isChecked());
}

TEST_F(OptionsDialog, CancelStoresOnlyThePageShownLast)
{
    auto dialog = open();
    auto *tree = control<QTreeWidget>(*dialog, "TreeView1");
    // The page of the default "Allgemein" comes first.
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Allgemein"));
    // Switching to the signals page makes its controls visible.
    tree->setCurrentItem(tree->findItems(QStringLiteral("Akustische Signale"), Qt::MatchFixedString).first());
    EXPECT_TRUE(control<QCheckBox>(*dialog, "cbSignal")->isVisibleTo(dialog.get()));
    control<QCheckBox>(*dialog, "cbSignal")->setChecked(false);
    // Reject stores the page shown last but drops the unchecked box, so screenCopySignal stays
    // true.
    dialog->reject();

    EXPECT_EQ(stored("Options", "LastOption"), QStringLiteral("Akustische Signale"));
    EXPECT_TRUE(settings.screenCopySignal());
    // A new dialog opens on the page stored in LastOption.
    EXPECT_EQ(open()->findChild<QTreeWidget *>(QStringLiteral("TreeView1"))->currentItem()->text(0),
              QStringLiteral("Akustische Signale"));
}

TEST_F(OptionsDialog, HelpOpensThePageOfTheShownOptions)
{
    for (const auto &[page, help] : {std::pair{"Allgemein", "Allgemeine_Einstellungen.htm"},
                                     std::pair{"Datenverzeichnis", "Datenverzeichnis.htm"},
                                     std::pair{"Internet", "Internetprogramm.htm"},
                                     std::pair{"Akustische Signale", "Akustische_Signale.htm"}})
        EXPECT_EQ(Tfrm_Options::helpPage(QString::fromUtf8(page)), QString::fromUtf8(help));
    // With LastOption set to Internet, the dialog opens on that page and help asks for its page.
    storage->put("[Options]\nLastOption=Internet\n");
    auto dialog = open();
    control<QPushButton>(*dialog, "bnHelp")->click();
    EXPECT_EQ(helpPagesOpened, QStringList{QStringLiteral("Internetprogramm.htm")});
}

TEST_F(OptionsDialog, TheStartRadioFollowsTheSetting)
{
    struct Case
    {
        QByteArray setting;
        const char *radio;
        QString file;
    };
    // Each case maps a stored LoadFile value to a radio button. "Nofile##" gives rbNofile, and
    // "#LastFile#" or an empty value gives rbLastFile. "##" followed by a path gives rbDefaultFile
    // and shows the path, with its own "#", in edLoadFile.
    for (const Case &c :
         {Case{"Nofile##", "rbNofile", {}}, Case{"#LastFile#", "rbLastFile", {}}, Case{"", "rbLastFile", {}},
          Case{"##/daten/Mein#Teil.dbqbx", "rbDefaultFile", QStringLiteral("/daten/Mein#Teil.dbqbx")}}) {
        SCOPED_TRACE(c.setting.toStdString());
        // The storage is reset for each case, and open() reads it anew.
        storage->put("[Start]\nLoadFile=" + c.setting + "\n");
        auto dialog = open();
        EXPECT_TRUE(control<QRadioButton>(*dialog, c.radio)->isChecked());
        EXPECT_EQ(control<QLineEdit>(*dialog, "edLoadFile")->text(), c.file);
        // Stored back unchanged.
        dialog->accept();
        // Accepting stores the value unchanged, except that an empty one is stored as
        // "#LastFile#".
        EXPECT_EQ(settings.loadFile(),
                  c.setting.isEmpty() ? QStringLiteral("#LastFile#") : QString::fromUtf8(c.setting));
    }

    auto dialog = open();
    // The scripted ui returns this path from the file request that bnSearchLoadFile opens.
    ui.enter(QStringLiteral("/daten/Neu.dbqbx"));
    control<QPushButton>(*dialog, "bnSearchLoadFile")->click();
    EXPECT_EQ(ui.lastFileRequest.filter, QStringLiteral("Notiz-Dateien (*.dbqbx)"));
    EXPECT_TRUE(control<QRadioButton>(*dialog, "rbDefaultFile")->isChecked());
    dialog->accept();
    // A chosen file selects rbDefaultFile and is stored with the "##" prefix.
    EXPECT_EQ(settings.loadFile(), QStringLiteral("##/daten/Neu.dbqbx"));
}

TEST_F(OptionsDialog, NoticeSwitchesTakeEffectAtOnce)
{
    storage->put("[Programmhinweise]\nText aus Zwischenablage einfangen=0\nBildschirmkopie=1\n");
    auto dialog = open();
    auto *label = control<QLabel>(*dialog, "lbStatInfo");
    // One notice is still switched on, so the label says the notice mode is active.
    EXPECT_EQ(label->text(), QStringLiteral("(Programmhinweis-Modus ist zur Zeit aktiviert)."));

    // bnNoNotices writes the setting at once and updates the label without waiting for OK.
    control<QPushButton>(*dialog, "bnNoNotices")->click();
    EXPECT_FALSE(settings.showProgramHints());
    EXPECT_EQ(label->text(), QStringLiteral("(Programmhinweis-Modus ist zur Zeit deaktiviert)."));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Es werden nun keine Programmhinweise mehr angezeigt.")});

    // The recorded texts are cleared, so the next check sees only the second message.
    ui.clear();
    // bnAllNotices removes every stored notice key and switches the hints back on.
    control<QPushButton>(*dialog, "bnAllNotices")->click();
    EXPECT_TRUE(settings.programNoticeKeys().isEmpty());
    EXPECT_TRUE(settings.showProgramHints());
    EXPECT_EQ(label->text(), QStringLiteral("(Programmhinweis-Modus ist zur Zeit aktiviert)."));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Es werden nun alle Programmhinweise angezeigt.")});

    // Cancelling the options takes none of it back.
    dialog->reject();
    EXPECT_TRUE(settings.programNoticeKeys().isEmpty());
}

TEST_F(OptionsDialog, TheNoticeChooserStoresEveryCheckMark)
{
    storage->put("[Optionen]\nShowProgHints=0\n[Programmhinweise]\nEinfangen=0\nBildschirmkopie=1\n");
    auto dialog = open();
    // The chooser lists the keys stored under [Programmhinweise] in stored order, checked for 1
    // and unchecked for 0.
    chooser = [](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Programmhinweise für Anzeige auswählen"));
        auto *list = shown.findChild<QListWidget *>(QStringLiteral("clbProgInfos"));
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Einfangen"));
        EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
        list->item(0)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Unchecked);
        // Accepting stores every check mark. It also switches hints on, though ShowProgHints was
        // 0.
        shown.accept();
        return shown.result();
    };
    control<QPushButton>(*dialog, "bnChooseNotices")->click();
    EXPECT_TRUE(settings.programNoticeShown(QStringLiteral("Einfangen")));
    EXPECT_FALSE(settings.programNoticeShown(QStringLiteral("Bildschirmkopie")));
    EXPECT_TRUE(settings.showProgramHints());
    EXPECT_EQ(control<QLabel>(*dialog, "lbStatInfo")->text(),
              QStringLiteral("(Programmhinweis-Modus ist zur Zeit aktiviert)."));
}

TEST_F(OptionsDialog, TheNoticeChooserWithNothingSwitchedOffOnlySaysSo)
{
    auto dialog = open();
    // With no notice keys stored, only a message is shown. The default chooser would record a
    // failure if it were opened.
    control<QPushButton>(*dialog, "bnChooseNotices")->click();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Es wurden bislang noch keine einzelnen Programmhinweise "
                                         "deaktiviert, die wieder aktiviert werden könnten!")});
}

TEST_F(OptionsDialog, AFontSizeThatIsNoNumberKeepsTheStoredOneAndSaysSo)
{
    storage->put("[Font]\nStdFontSize=11\n");
    auto dialog = open();
    // "groß" is no number, so the stored size 11 is kept and one message quotes the input. The
    // dialog still closes as accepted, and the other options, such as bold, are stored.
    control<QComboBox>(*dialog, "cbFontSize")->setCurrentText(QStringLiteral("groß"));
    control<QCheckBox>(*dialog, "cbFontBold")->setChecked(true);
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored("Font", "StdFontSize"), QStringLiteral("11"));
    EXPECT_TRUE(settings.boldFont());
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(ui.texts().first().contains(QStringLiteral("\"groß\"")));
}

TEST_F(OptionsDialog, SettingsThatCannotBeStoredKeepTheDialogOpen)
{
    auto dialog = open();
    // Every write now fails. accept() then leaves the dialog unaccepted and shows a message that
    // starts with the text checked below.
    storage->failWrites(QStringLiteral("Kein Platz."));
    dialog->accept();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(
        ui.texts().first().startsWith(QStringLiteral("Die Optionen konnten nicht gespeichert werden.")));
}

TEST(StandardFont, FamiliesThatAreNotInstalledFallBackToTheSystemFont)
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // A family the font database does not know falls back to the system font's family.
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("Gibt Es Nicht Sans")), system);
    // The names the program has always used are left to the font configuration's look-alikes.
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("Arial")), QStringLiteral("Arial"));
    const QStringList installed = QFontDatabase::families();
    // The check is guarded because the list of installed families can be empty. Matching ignores
    // case and returns the installed spelling.
    if (!installed.isEmpty()) {
        EXPECT_EQ(InstalledFontFamily(installed.first().toUpper()), installed.first());
    }
}
