/*
 * Tests the main window end to end against settings written into a temporary directory. It covers
 * the controls and captions, which commands are enabled or bound, the enlarged view and window
 * placement. It also covers the close query with its saving and settings writes, the choice of
 * start file, icon strips, splitter positions, timer ticks, tray favourites, help and information
 * entries, and lost links. Each test writes the settings it needs, opens the window through the
 * fixture, and then checks the window and what the scripted interaction `ui` recorded.
 * Parameterised suites run the close answers, the start-file choices and the icon-editor settings.
 */
#include "MainWindowFixture.h"
#include "RecordingSettingsStorage.h"
#include "TestFiles.h"
#include "app/BuiltInIcons.h"
#include "app/StartFileChoice.h"
#include "app/StartFileGuard.h"
#include "app/WindowPlacement.h"
#include "store/NotesFileWriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// The exact text of the close question, with two carriage returns between its paragraphs; several
// tests compare recorded texts against it character by character, so a change of wording in the
// window must be repeated here.
const QString CloseQuestion =
    QStringLiteral("Letze Änderungen an Notizen oder Kategoriebezeichnungen noch nicht "
                   "gesichert.\r\rJetzt sichern?");

// The start-file tests need the settings' defaults, so the fixture leaves the start file to them.
class MainWindowTest : public MainWindowFixture
{
protected:
    MainWindowTest() : MainWindowFixture(StartFile::Defaults) {}

    // Tests that measure geometry use this instead of open(), because sizes are only real once the
    // shown window's events have been handled.
    Tfrm_Main &openAndShow()
    {
        open().show();
        // Lets the show and layout events be handled before the note list height is applied, so
        // that the height is applied to laid-out widgets.
        QApplication::processEvents();
        window->applyNoteListHeight();
        return *window;
    }

    // Makes the window's file one with unsaved changes; saving writes it to `path`.
    void changeFile(const QString &path)
    {
        // Dereferences the window directly rather than through mainWindow(), so open() or
        // openAndShow() must have run first.
        window->session().setCurrentFileName(path);
        window->session().setModified(true);
    }

    // A missing or unreadable settings file reads as empty bytes, so a before-and-after comparison
    // still works when nothing was ever written.
    QByteArray settingsBytes() const { return ReadTestFile(directories.settingsFile).value_or(QByteArray()); }

    QString readSetting(const char *section, const char *key) const
    {
        return settings->file().readString(QString::fromLatin1(section), QString::fromLatin1(key));
    }

    void writeSetting(const char *section, const char *key, const QString &value)
    {
        // ASSERT_TRUE in a void helper returns only from the helper on failure, but gtest still
        // marks the test as failed.
        ASSERT_TRUE(
            settings->file().writeString(QString::fromLatin1(section), QString::fromLatin1(key), value));
    }
};

// Checks the frame's name, caption and minimum size, its three pages, the Qt class of each named
// control, the starting visibility of the selection info, the privacy button and the headings of
// the file table.
TEST_F(MainWindowTest, FrameShowsCaptionPagesAndNamedControls)
{
    openAndShow();
    EXPECT_EQ(window->objectName(), QStringLiteral("frm_Main"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbox! 4.03"));
    EXPECT_EQ(window->minimumSize(), QSize(638, 480));

    auto *pages = find<QTabWidget>(QStringLiteral("pc1"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Notiz"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Dateien"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("Bilder"));

    const struct
    {
        const char *name;
        const char *kind;
    } controls[] = {
        {"pnFunc", "QFrame"},
        {"Panel1", "QFrame"},
        {"TVKat", "QTreeWidget"},
        {"Edit2", "QLineEdit"},
        {"bnFindNext", "QToolButton"},
        {"SpeedButton1", "QToolButton"},
        {"SpeedButton2", "QToolButton"},
        {"sbCatchOne", "QToolButton"},
        {"bnPassword", "QToolButton"},
        {"pnAuswahlInfo", "QFrame"},
        {"pnListBack", "QFrame"},
        {"lbSuchen", "QLabel"},
        {"txtSuchen", "QLineEdit"},
        {"hc1", "QHeaderView"},
        {"sgNames", "QTableView"},
        {"pnData", "QFrame"},
        {"Splitter1", "QSplitter"},
        {"Splitter2", "QSplitter"},
        {"TabNotiz", "QWidget"},
        {"TabFiles", "QWidget"},
        {"TabBilder", "QWidget"},
        {"sgFiles", "QTableWidget"},
        {"Panel3D2", "QStatusBar"},
        {"IDText", "QLabel"},
        {"pMarked", "QLabel"},
        {"pnSize", "QLabel"},
        {"pnWV", "QFrame"},
        {"pnAuswahl", "QLabel"},
        {"timer1", "QTimer"},
        {"PopupMenu1", "QMenu"},
    };
    // find already fails the test on a missing name; the ASSERT also stops the loop before a null
    // pointer is used.
    for (const auto &control : controls) {
        QObject *found = find(QString::fromLatin1(control.name));
        ASSERT_NE(found, nullptr) << control.name;
        // inherits compares by class name up the hierarchy, so a control of a derived class still
        // passes; the message names the actual class.
        EXPECT_TRUE(found->inherits(control.kind))
            << control.name << " is a " << found->metaObject()->className();
    }
    EXPECT_FALSE(find<QWidget>(QStringLiteral("pnAuswahlInfo"))->isVisible());
    EXPECT_TRUE(find<QToolButton>(QStringLiteral("bnPassword"))->isChecked())
        << "the privacy screen starts on";

    auto *files = find<QTableWidget>(QStringLiteral("sgFiles"));
    QStringList fileTitles;
    for (int column = 0; column < files->columnCount(); ++column)
        fileTitles << files->horizontalHeaderItem(column)->text();
    EXPECT_EQ(fileTitles, (QStringList{"Dateiname", "Typ", "Verzeichnis", "Datum"}));
}

// Right after open() with no file loaded, every shell command must be enabled and every later
// command disabled.
TEST_F(MainWindowTest, OnlyCommandsThatExistCanBeChosen)
{
    open();
    const QStringList shellCommands = {
        "MNU_Beenden",     "mnu_EndProg", "mnu_ShowProg",  "MenuItem3",     "LetzteInformationenLiesmichtxt1",
        "mnu_HilfeInhalt", "mnu_SErvice", "mnu_HilfeInfo", "trayLeaveMenu", "mnu_FileNew",
        "mnu_open",        "Options",     "Smbolleisten1"};
    // Without a file, saving, the file's properties and the note and category commands are off.
    const QStringList laterCommands = {"mnu_Speichern", "mnu_Property", "MNU_AdresseNeu", "Suchen1",
                                       "mnu_Zoom",      "mnu_KatTree",  "Auswahl1"};
    for (const QString &name : shellCommands) {
        // ASSERT before EXPECT: find<QAction> returns null for a missing name or for an object of
        // another type, and the second call would dereference it.
        ASSERT_NE(find<QAction>(name), nullptr) << name.toStdString();
        EXPECT_TRUE(find<QAction>(name)->isEnabled()) << name.toStdString();
    }
    for (const QString &name : laterCommands) {
        ASSERT_NE(find<QAction>(name), nullptr) << name.toStdString();
        EXPECT_FALSE(find<QAction>(name)->isEnabled()) << name.toStdString();
    }
}

// A command must have a handler exactly when it is not listed in ComingCommands. EXPECT_NE on two
// bools acts as exclusive or: bound and not coming passes, while bound and coming, or unbound and
// not coming, fails.
TEST_F(MainWindowTest, EveryCommandHasAHandlerExceptThoseOfFeaturesToCome)
{
    const MainMenu &menu = open().menu();
    const QMetaEnum commands = QMetaEnum::fromType<Command>();
    // Walks every enumerator of the Command meta-enum, so a newly added command is covered without
    // changing the test.
    for (int i = 0; i < commands.keyCount(); ++i) {
        const auto command = Command(commands.value(i));
        const bool coming =
            std::ranges::find(Commands::ComingCommands, command) != std::end(Commands::ComingCommands);
        EXPECT_NE(menu.isBound(command), coming) << commands.key(i);
    }
}

// bnRegisterZoom toggles the enlarged view. The first click hides the list and the search field,
// disables the category tree, collapses Splitter1's handle to zero width and checks mnu_Zoom; the
// second click undoes all of that.
TEST_F(MainWindowTest, TheEnlargedViewUsedTwiceRestoresTheList)
{
    open();
    auto *splitter1 = find<QSplitter>("Splitter1");
    // Splitter2's handle width, read before any toggling, is the reference that both splitters
    // must have again afterwards.
    const int handleWidth = find<QSplitter>("Splitter2")->handleWidth();
    QAction *zoom = find<QAction>("mnu_Zoom");
    find<QToolButton>("bnRegisterZoom")->click();
    EXPECT_TRUE(find<QWidget>("sgNames")->isHidden());
    EXPECT_TRUE(find<QWidget>("txtSuchen")->isHidden());
    EXPECT_FALSE(find<QWidget>("TVKat")->isEnabled());
    EXPECT_EQ(splitter1->handleWidth(), 0);
    EXPECT_TRUE(zoom->isChecked());

    find<QToolButton>("bnRegisterZoom")->click();
    EXPECT_FALSE(find<QWidget>("sgNames")->isHidden());
    EXPECT_FALSE(find<QWidget>("pnListBack")->isHidden());
    EXPECT_TRUE(find<QWidget>("TVKat")->isEnabled());
    EXPECT_EQ(splitter1->handleWidth(), handleWidth);
    EXPECT_EQ(find<QSplitter>("Splitter2")->handleWidth(), handleWidth);
    EXPECT_FALSE(zoom->isChecked());
}

// Captions are UTF-8 in the source, hence fromUtf8. "&" marks the mnemonic and "&&" shows a
// literal ampersand; an empty QKeySequence means the entry has no shortcut.
TEST_F(MainWindowTest, MenuEntriesCarryTheirShortcutsAndBarSeparatorsAreHidden)
{
    open();
    const struct
    {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    } entries[] = {
        {"mnu_Speichern", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"MNU_AdresseNeu", "&Neu...", QKeySequence(Qt::ALT | Qt::META | Qt::Key_N)},
        {"Suchen1", "&Suchen oder ersetzen...", QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F)},
        {"Alleanzeigen1", "Alle Notizen a&nzeigen", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A)},
        {"mnu_Zoom", "Registerfenster &vergrößert", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G)},
        {"AlleMarkieren1", "&Alle Notizen markieren", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Wiedervorlage1", "Wiedervorlage...", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"mnu_SErvice", "Ser&vice && Software", QKeySequence()},
    };
    for (const auto &entry : entries) {
        auto *action = find<QAction>(QString::fromLatin1(entry.name));
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(entry.caption)) << entry.name;
        EXPECT_EQ(action->shortcut(), entry.shortcut) << entry.name;
    }
    EXPECT_EQ(find<QAction>(QStringLiteral("Options"))->statusTip(),
              QStringLiteral("Ruft ein Dialogfenster auf, in dem die Programmoptionen eingestellt werden."));

    // Every separator in every menu-bar menu must be hidden. Counting them makes sure the check
    // does not pass on menus that contain no separators at all.
    int barSeparators = 0;
    for (QAction *menu : window->menuBar()->actions()) {
        // Relies on every action in the menu bar carrying a submenu.
        for (QAction *entry : menu->menu()->actions()) {
            if (entry->isSeparator()) {
                ++barSeparators;
                EXPECT_FALSE(entry->isVisible()) << menu->text().toStdString();
            }
        }
    }
    EXPECT_GT(barSeparators, 0);
}

// Without a stored Main placement, the window takes DefaultMainWindowSize for its screen and is
// centred.
TEST_F(MainWindowTest, WithoutStoredPlacementTheWindowGetsTheDefaultSizeCentred)
{
    openAndShow();
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->size(), DefaultMainWindowSize(screen.size()));
    // A tolerance of one pixel allows for rounding when an odd difference in width or height is
    // halved.
    EXPECT_LE(std::abs(window->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window->geometry().center().y() - screen.center().y()), 1);
}

TEST_F(MainWindowTest, StoredPlacementWinsOverTheDefaultSize)
{
    // A stored placement under the Main key in the placement section must override the default
    // size.
    ASSERT_TRUE(settings->file().writeString(WindowPlacement::sectionName(), QStringLiteral("Main"),
                                             QStringLiteral("40^30^740^530^1^")));
    openAndShow();
    // Compares frameGeometry, which includes the window frame, and not the client size.
    EXPECT_EQ(window->frameGeometry().size(), QSize(700, 500));
}

// One answer to the close question together with its expected results: whether close() succeeds,
// whether the file appears on disk, and whether the settings are written.
struct CloseCase
{
    Interaction::Answer answer;
    bool closes;
    bool saves;
    bool writesSettings;
};

class CloseQueryTest : public MainWindowTest, public ::testing::WithParamInterface<CloseCase>
{
};

// For each answer, exactly one Ask is recorded with the exact text and the caption. If settings
// are written, the Splitter RelationLeft key must exist; otherwise the settings file must be byte
// for byte unchanged.
TEST_P(CloseQueryTest, ModifiedSessionAsksBeforeClosing)
{
    openAndShow();
    // The file does not exist yet, because changeFile only names it and marks the session
    // modified, so its existence afterwards proves it was saved.
    const QString file = dir.filePath(QStringLiteral("notizen.dbqbx"));
    changeFile(file);
    const QByteArray before = settingsBytes();
    // The answer is queued before close(), since close() asks and returns its result within the
    // same call.
    ui.answer(GetParam().answer);

    EXPECT_EQ(window->close(), GetParam().closes);

    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].kind, ScriptedInteraction::Shown::Kind::Ask);
    EXPECT_EQ(ui.shown()[0].text, CloseQuestion);
    EXPECT_EQ(ui.shown()[0].caption, QStringLiteral("Quillbox! 4.03"));
    EXPECT_EQ(QFile::exists(file), GetParam().saves);
    if (GetParam().writesSettings)
        EXPECT_TRUE(settings->file().hasKey(QStringLiteral("Splitter"), QStringLiteral("RelationLeft")));
    else
        EXPECT_EQ(settingsBytes(), before);
}

// Yes saves, closes and writes the settings. No closes without saving but still writes the
// settings. Cancel keeps the window open and neither saves nor writes anything.
INSTANTIATE_TEST_SUITE_P(Answers, CloseQueryTest,
                         ::testing::Values(CloseCase{Interaction::Answer::Yes, true, true, true},
                                           CloseCase{Interaction::Answer::No, true, false, true},
                                           CloseCase{Interaction::Answer::Cancel, false, false, false}));

// With automatic saving on, closing writes the modified file and asks nothing.
TEST_F(MainWindowTest, AutomaticSavingSavesWithoutAsking)
{
    ASSERT_TRUE(settings->setAutoSave(true));
    openAndShow();
    const QString file = dir.filePath(QStringLiteral("notizen.dbqbx"));
    changeFile(file);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(ui.shown().empty());
}

// The directory "fehlt" does not exist, so saving fails after Yes. The window then stays open, a
// warning follows the question, the session stays modified and the settings are left untouched.
TEST_F(MainWindowTest, FailedSaveKeepsTheWindowOpenAndWritesNothing)
{
    openAndShow();
    changeFile(dir.filePath(QStringLiteral("fehlt/notizen.dbqbx")));
    const QByteArray before = settingsBytes();
    ui.answer(Interaction::Answer::Yes);

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[0].text, CloseQuestion);
    EXPECT_EQ(ui.shown()[1].kind, ScriptedInteraction::Shown::Kind::Warn)
        << "the reason the file was not saved";
    EXPECT_FALSE(ui.shown()[1].text.isEmpty());
    EXPECT_TRUE(window->session().isModified());
    EXPECT_EQ(settingsBytes(), before);
}

// When the automatic save fails, the warning comes first and the close question second; answering
// No then closes the window anyway.
TEST_F(MainWindowTest, FailedAutomaticSaveLeavesTheChoiceToTheUser)
{
    ASSERT_TRUE(settings->setAutoSave(true));
    openAndShow();
    changeFile(dir.filePath(QStringLiteral("fehlt/notizen.dbqbx")));
    ui.answer(Interaction::Answer::No);

    EXPECT_TRUE(window->close());
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[0].kind, ScriptedInteraction::Shown::Kind::Warn);
    EXPECT_EQ(ui.shown()[1].text, CloseQuestion);
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsOnceWithEverythingInIt)
{
    // Seeded with LoadFile set to Nofile## so that no start file loads, while the recording
    // storage keeps every write the settings make.
    auto storage = std::make_shared<RecordingSettingsStorage>(QByteArray("[Start]\r\nLoadFile=Nofile##\r\n"));
    settings = std::make_unique<AppSettings>(storage);
    open().show();
    // Writes made while opening are counted first, so that the window close must add exactly one
    // more.
    const qsizetype writesBefore = storage->writes().size();
    ASSERT_TRUE(window->close());
    ASSERT_EQ(storage->writes().size(), writesBefore + 1);
    const QByteArray written = storage->writes().last();
    // Keys from different sections in that single write show that everything is gathered before
    // the one write is made.
    for (const char *key : {"Relation2", "TextSortDown", "Suchfilter"})
        EXPECT_TRUE(written.contains(key)) << key;
}

// Each stored value is read at open and then removed from the file. Only the window's own write on
// close can bring it back, so every value must reappear under its own section and key, together
// with the window placement.
TEST_F(MainWindowTest, ClosingAnUnmodifiedSessionAsksNothingAndWritesEveryViewSetting)
{
    // Values other than the defaults, so that a value written under the wrong key shows.
    const struct
    {
        const char *section;
        const char *key;
        const char *value;
    } stored[] = {
        {"Optionen", "sgFiles", "131"},
        {"Ansicht", "Suchfilter", "Erfasst"},
        {"PicSplitter", "RelationLeft", "170"},
        {"Splitter", "Relation2", "240"},
        {"Splitter", "RelationLeft", "180"},
        {"Splitter", "Number2", "260"},
        {"Splitter3", "Top", "90"},
        {"Start", "Lastfilename", "/daten/alt.dbqbx"},
        {"Options", "Sortfilter", "2"},
        {"Options", "SortDown", "0"},
        {"Options", "TextSortDown", "0"},
        {"Optionen", "CatchToOne", "1"},
        {"Optionen", "ShowAllInNode", "0"},
        {"Optionen", "Memofontsize", "11"},
        {"Files", "Name1", "/daten/b.dbqbx"},
        {"Files", "Name2", "/daten/a.dbqbx"},
        {"Fileheader", "List", "/daten/a.dbqbx#/daten/b.dbqbx"},
    };
    for (const auto &setting : stored)
        writeSetting(setting.section, setting.key, QString::fromUtf8(setting.value));
    // NoFile keeps any start file from loading, so that the close finds an unmodified session with
    // no file.
    writeSetting("Start", "LoadFile", StartFileChoice::NoFile);

    openAndShow();
    // CatchToOne=1 shows as a checked sbCatchOne, which proves the settings were read when the
    // window opened.
    EXPECT_TRUE(find<QToolButton>(QStringLiteral("sbCatchOne"))->isChecked());
    for (const auto &setting : stored)
        ASSERT_TRUE(settings->file().removeKey(QString::fromLatin1(setting.section),
                                               QString::fromLatin1(setting.key)));

    EXPECT_TRUE(window->close());

    EXPECT_TRUE(ui.shown().empty());
    for (const auto &setting : stored)
        EXPECT_EQ(readSetting(setting.section, setting.key), QString::fromUtf8(setting.value))
            << setting.section << " " << setting.key;
    EXPECT_TRUE(settings->file().hasKey(WindowPlacement::sectionName(), QStringLiteral("Main")));
}

// Name1 is listed first as "&1 ...". Reopening the older path through HandleReopenMenu moves it to
// the top as "&1".
TEST_F(MainWindowTest, ReopenMenuShowsTheStoredFilesNewestFirst)
{
    writeSetting("Files", "Name1", QStringLiteral("/daten/neu.dbqbx"));
    writeSetting("Files", "Name2", QStringLiteral("/daten/alt.dbqbx"));
    open();
    QStringList captions;
    for (QAction *entry : find<QMenu>(QStringLiteral("mnu_Reopen"))->actions())
        captions << entry->text();
    EXPECT_EQ(captions, (QStringList{"&1 /daten/neu.dbqbx", "&2 /daten/alt.dbqbx"}));

    window->fileCommands().HandleReopenMenu(QStringLiteral("/daten/alt.dbqbx"));
    EXPECT_EQ(find<QMenu>(QStringLiteral("mnu_Reopen"))->actions().first()->text(),
              QStringLiteral("&1 /daten/alt.dbqbx"));
}

// Paths are relative to the test's directory ("%1"), where both files exist.
struct StartCase
{
    // The LoadFile setting, in which %1 is replaced by the test directory.
    const char *loadFile;
    // The modifier keys that the scripted interaction reports as held while the window starts.
    Qt::KeyboardModifiers held;
    const char *opened; // nullptr: no file
};

class StartFileTest : public MainWindowTest, public ::testing::WithParamInterface<StartCase>
{
};

// Both candidate files are copies of the sample file. The loaded file must have notes, or no file
// is open at all, and in no case is any message shown.
TEST_P(StartFileTest, TheChosenStartFileIsLoaded)
{
    copyOfSample("v40-sample.dbqbx", QStringLiteral("y.dbqbx"));
    copyOfSample("v40-sample.dbqbx", QStringLiteral("last.dbqbx"));
    // "##%1/y.dbqbx" becomes "##" followed by the directory path and "/y.dbqbx".
    writeSetting("Start", "LoadFile",
                 QString::fromUtf8(GetParam().loadFile).replace(QStringLiteral("%1"), dir.path()));
    writeSetting("Start", "Lastfilename", dir.filePath(QStringLiteral("last.dbqbx")));
    ui.hold(GetParam().held);
    open();
    if (GetParam().opened) {
        EXPECT_EQ(window->session().currentFileName(), dir.filePath(QString::fromLatin1(GetParam().opened)));
        EXPECT_GT(window->session().store().notes().count(), 0);
    } else {
        EXPECT_FALSE(window->session().hasOpenFile());
    }
    EXPECT_TRUE(ui.shown().empty());
}

// A fixed file ("##path") or the last file ("#LastFile#") loads with no key held. In these cases
// Alt alone, or Alt with Shift, suppresses the load, and "Nofile##" loads nothing.
INSTANTIATE_TEST_SUITE_P(Choices, StartFileTest,
                         ::testing::Values(StartCase{"##%1/y.dbqbx", Qt::NoModifier, "y.dbqbx"},
                                           StartCase{"##%1/y.dbqbx", Qt::AltModifier, nullptr},
                                           StartCase{"#LastFile#", Qt::NoModifier, "last.dbqbx"},
                                           StartCase{"#LastFile#", Qt::AltModifier | Qt::ShiftModifier,
                                                     nullptr},
                                           StartCase{"Nofile##", Qt::NoModifier, nullptr}));

// kaputt.dbqbx is never created, so the load fails: one message is shown, no file stays open and
// the caption remains the bare title.
TEST_F(MainWindowTest, AStartFileThatCannotBeLoadedLeavesNoFileOpen)
{
    writeSetting("Start", "LoadFile",
                 StartFileChoice::fixedFile(dir.filePath(QStringLiteral("kaputt.dbqbx"))));
    open();
    EXPECT_FALSE(window->session().hasOpenFile());
    EXPECT_EQ(ui.shown().size(), 1u) << "the loader says why";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbox! 4.03"));
}

// The unfinished marker is set for the same path, so open() asks StartFileGuard's question. No
// leaves no file open; a second window answered with Yes loads the file and resets the marker to
// empty.
TEST_F(MainWindowTest, AStartFileWhoseLoadingNeverFinishedIsOpenedOnlyWhenTheUserSaysSo)
{
    const QString path = copyOfSample("v40-sample.dbqbx", QStringLiteral("y.dbqbx"));
    writeSetting("Start", "LoadFile", StartFileChoice::fixedFile(path));
    ASSERT_TRUE(settings->setUnfinishedStartFile(path));

    ui.answer(Interaction::Answer::No);
    open();
    EXPECT_FALSE(window->session().hasOpenFile());
    EXPECT_EQ(ui.texts(), QStringList{StartFileGuard::question(path)});

    // Drops the first window's record, so the second open starts with no recorded messages.
    ui.clear();
    ui.answer(Interaction::Answer::Yes);
    open();
    EXPECT_EQ(window->session().currentFileName(), path);
    EXPECT_EQ(settings->unfinishedStartFile(), QString());
}

// With no settings written, the defaults open Beispiel.dbqbx from the default data directory when
// that file exists.
TEST_F(MainWindowTest, WithoutSettingsTheExampleFileOpensWhenItExists)
{
    const QString example = directories.defaultDataDir + QStringLiteral("/Beispiel.dbqbx");
    ASSERT_TRUE(CopyFixture("v40-sample.dbqbx", example));
    open();
    EXPECT_EQ(window->session().currentFileName(), example);
}

// The tooltip combines a fixed prefix, the stored Suchfilter value and the shortcut hint, while
// the status tip stays empty.
TEST_F(MainWindowTest, SearchFieldHintNamesTheSortField)
{
    writeSetting("Ansicht", "Suchfilter", QStringLiteral("Geändert"));
    open();
    auto *search = find<QLineEdit>(QStringLiteral("txtSuchen"));
    EXPECT_EQ(search->toolTip(), QStringLiteral("Suchen nach... Geändert (Alt+S)"));
    EXPECT_TRUE(search->statusTip().isEmpty());
}

// A status tip event shows its text with three leading spaces, and an event with empty text clears
// the message.
TEST_F(MainWindowTest, StatusBarHintReplacesThePanelsWhileShown)
{
    open();
    QStatusTipEvent hint(QStringLiteral("Anzahl der Datensätze"));
    QApplication::sendEvent(window.get(), &hint);
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("   Anzahl der Datensätze"));
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(window.get(), &none);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

struct IconEditorCase
{
    // The test checks this through its first character, so an empty string writes no setting.
    const char *program; // relative to the test directory; empty: no setting
    bool create;
    bool visible;
};

class IconEditorEntryTest : public MainWindowTest, public ::testing::WithParamInterface<IconEditorCase>
{
};

// The icon editor entry is shown only when the configured program exists as a file.
TEST_P(IconEditorEntryTest, VisibleOnlyWhenTheEditorProgramExists)
{
    if (*GetParam().program) {
        const QString program = dir.filePath(QString::fromLatin1(GetParam().program));
        if (GetParam().create) {
            ASSERT_TRUE(WriteTestFile(program));
        }
        ASSERT_TRUE(settings->setIconEditorProgram(program));
    }
    open();
    EXPECT_EQ(find<QAction>(QStringLiteral("mnu_EditIcons"))->isVisible(), GetParam().visible);
}

// No setting hides the entry, a setting that names a missing file hides it, and an existing file
// shows it.
INSTANTIATE_TEST_SUITE_P(Programs, IconEditorEntryTest,
                         ::testing::Values(IconEditorCase{"", false, false},
                                           IconEditorCase{"iconwright", false, false},
                                           IconEditorCase{"iconwright", true, true}));

TEST_F(MainWindowTest, UserIconStripIsCutIntoTransparentPiecesAndCopied)
{
    // 3 * 16 + 5 = 53 pixels wide gives three full 16-pixel pieces and a 5-pixel remainder, which
    // yields no icon.
    QImage strip(3 * 16 + 5, 16, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // x = 16 + 3 = 19 lies in the second piece, at x = 3 within it.
    strip.setPixel(16 + 3, 4, qRgb(200, 0, 0));
    ASSERT_TRUE(strip.save(directories.defaultDataDir + QStringLiteral("/quillbox.icl"), "BMP"));

    open();

    // The user's pieces follow the built-in icons.
    ASSERT_EQ(window->categoryIcons().size(), BuiltInCategoryIconCount + 3)
        << "a piece narrower than 16 pixels is no icon";
    // Index BuiltInCategoryIconCount + 1 is the second user piece, the one holding the red pixel.
    const QImage second = window->categoryIcons().at(BuiltInCategoryIconCount + 1).pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0) << "white is transparent";
    EXPECT_EQ(second.pixel(3, 4), qRgb(200, 0, 0));
    // Loading also leaves a copy of the strip in the program data directory.
    EXPECT_TRUE(QFile::exists(directories.programDataDir + QStringLiteral("/quillbox-temp.icl")));
}

// With no strip in the default data directory, the copy in the program data directory is used: 32
// pixels give two icons.
TEST_F(MainWindowTest, LocalIconCopyServesWhenTheIconDirectoryHasNone)
{
    QImage strip(2 * 16, 16, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    ASSERT_TRUE(strip.save(directories.programDataDir + QStringLiteral("/quillbox-temp.icl"), "BMP"));
    open();
    EXPECT_EQ(window->categoryIcons().size(), BuiltInCategoryIconCount + 2);
}

// RelationLeft sets Panel1's width, Number2 sets pnListBack's width and Relation2 sets Panel3's
// height. Widening the window by 100 pixels must leave both widths unchanged.
TEST_F(MainWindowTest, SplitterPositionsComeFromTheSettings)
{
    writeSetting("Splitter", "RelationLeft", QStringLiteral("180"));
    writeSetting("Splitter", "Number2", QStringLiteral("260"));
    writeSetting("Splitter", "Relation2", QStringLiteral("150"));
    openAndShow();
    EXPECT_EQ(find<QWidget>(QStringLiteral("Panel1"))->width(), 180);
    EXPECT_EQ(find<QWidget>(QStringLiteral("pnListBack"))->width(), 260);
    // pnAuswahlInfo starts hidden, so it is shown here before Panel3's height is measured.
    find<QWidget>(QStringLiteral("pnAuswahlInfo"))->show();
    QApplication::processEvents();
    EXPECT_EQ(find<QWidget>(QStringLiteral("Panel3"))->height(), 150) << "the note list's height";

    window->resize(window->size() + QSize(100, 0));
    QApplication::processEvents();
    EXPECT_EQ(find<QWidget>(QStringLiteral("Panel1"))->width(), 180)
        << "the pages take a wider window's room";
    EXPECT_EQ(find<QWidget>(QStringLiteral("pnListBack"))->width(), 260);
}

// A tick on a hidden window leaves the editor's status label as it was. After the window is shown,
// a tick updates the label, and the timer is running after both ticks.
TEST_F(MainWindowTest, TimerTickRunsItsPartsOnlyWhileTheWindowIsShown)
{
    open();
    auto *statusLine = find<QLabel>(QStringLiteral("lbMemoPos"));
    statusLine->setText(QStringLiteral("stale"));
    // Calls the tick handler directly, so the test does not wait for the timer.
    window->timer1Timer();
    EXPECT_EQ(statusLine->text(), QStringLiteral("stale")) << "a hidden window does nothing on a tick";

    window->show();
    QApplication::processEvents();
    window->timer1Timer();
    EXPECT_NE(statusLine->text(), QStringLiteral("stale")) << "the editor's status line follows the caret";
    EXPECT_TRUE(find<QTimer>(QStringLiteral("timer1"))->isActive()) << "the timer always runs again";
}

TEST_F(MainWindowTest, AFavouriteChosenFromTheTrayWhileTheWindowIsMinimisedGoesOntoTheClipboard)
{
    NoteStore &store = openAndShow().session().store();
    // In this test a new file holds exactly one note, the one that becomes the favourite.
    find<QAction>(QStringLiteral("mnu_FileNew"))->trigger(); // a new file holds one example note
    ASSERT_EQ(store.notes().count(), 1);
    TNotiz &note = store.notes()[store.currentIndex()];
    // \x02 separates the lines of the stored note; the copy on the clipboard must have a newline
    // in its place.
    note.Notiz = QStringLiteral("Erste Zeile\x02zweite Zeile");
    // A favourite entry is the note's Stichwort, then \x02, then its ID.
    store.favourites().add(note.Stichwort + u'\x02' + QString::number(note.ID));
    QGuiApplication::clipboard()->clear();

    window->showMinimized();
    QApplication::processEvents();
    auto *copyMenu = find<QMenu>(QStringLiteral("mnu_CopyFavorit"));
    // The tray menu is never really shown, so its aboutToShow signal is emitted by hand before the
    // last entry of the favourites menu is triggered.
    emit find<QMenu>(QStringLiteral("PopupMenu1"))->aboutToShow();
    copyMenu->actions().constLast()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Erste Zeile\nzweite Zeile"));
}

// mnu_EndProg answered with Cancel keeps the window visible after a single close question.
// MNU_Beenden answered with No then closes the window.
TEST_F(MainWindowTest, EndProgramEntryClosesThroughTheCloseQuery)
{
    openAndShow().session().setModified(true);
    ui.answer(Interaction::Answer::Cancel);
    find<QAction>(QStringLiteral("mnu_EndProg"))->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ui.texts(), QStringList{CloseQuestion});

    ui.answer(Interaction::Answer::No);
    find<QAction>(QStringLiteral("MNU_Beenden"))->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, EndingTheProgramFromTheTrayWhileHiddenEndsTheEventLoop)
{
    openAndShow().hide();
    // Queued because exec() has not started yet; the entry is triggered from inside the running
    // loop.
    QTimer::singleShot(0, [this] { find<QAction>(QStringLiteral("mnu_EndProg"))->trigger(); });
    // Ends a loop the entry failed to end. It dies with the test: firing in a later test's dialog
    // it would end every event loop until the next QApplication::exec().
    QObject fallbackOwner;
    // After three seconds the loop is left with code 2, so a failure shows as a wrong exit code
    // instead of a hang; the timer belongs to fallbackOwner.
    QTimer::singleShot(3000, &fallbackOwner, [] { QApplication::exit(2); });
    // The window must end the loop itself with exit code 0.
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindowTest, HelpEntriesFindTheShippedPagesAndSayWhenTheyCannotBeOpened)
{
    open();
    // The pages come with the program; without any program to open them the user hears which page
    // it was, and nothing is started from a test.
    const QByteArray path = qgetenv("PATH");
    // PATH reduced to the resource directory, so that no opener program is found.
    qputenv("PATH", QFile::encodeName(directories.resourceDir));
    for (const char *entry : {"mnu_HilfeInhalt", "mnu_SErvice"}) {
        ui.clear();
        find<QAction>(entry)->trigger();
        ASSERT_EQ(ui.texts().size(), 1) << entry;
        // Each help entry reports a message naming the .htm page that could not be opened.
        EXPECT_TRUE(ui.texts().first().startsWith(QStringLiteral("Die Hilfeseite \""))) << entry;
        EXPECT_TRUE(ui.texts().first().endsWith(QStringLiteral(".htm\" konnte nicht geöffnet werden.")))
            << entry;
    }
    // PATH is restored before the readme entry, which reports the missing liesmich.txt under the
    // resource directory.
    qputenv("PATH", path);
    ui.clear();
    find<QAction>("LetzteInformationenLiesmichtxt1")->trigger();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Die Hilfeseite %1/liesmich.txt wurde nicht gefunden.")
                                          .arg(directories.resourceDir)});
}

// Each information entry opens a modal dialog. The driver queued before the trigger records the
// dialog's object name and accepts it, so that its exec() returns.
TEST_F(MainWindowTest, InformationEntriesOpenTheirDialogs)
{
    openAndShow();
    const struct
    {
        const char *entry;
        const char *dialog;
    } cases[] = {{"mnu_HilfeInfo", "frm_AboutBox"}, {"MenuItem3", "f_MoreInfo"}};
    for (const auto &c : cases) {
        QString shown;
        ModalDriver::whenShown([&shown](QDialog &dialog) {
            shown = dialog.objectName();
            dialog.accept();
        });
        find<QAction>(QString::fromLatin1(c.entry))->trigger();
        EXPECT_EQ(shown, QString::fromLatin1(c.dialog)) << c.entry;
    }
}

} // namespace

// Three notes in the category Privat: the first links the existing da.txt, the second the missing
// weg.txt and weg.jpg, and the third links nothing. The store is saved, then loaded by the window.
TEST_F(MainWindowTest, LostLinksAreCountedMarkedAndShownAlone)
{
    // Three notes: one links a file that is there, one a file and a picture that are gone.
    const QString present = dir.filePath(QStringLiteral("da.txt"));
    ASSERT_TRUE(WriteTestFile(present, "x"));
    NoteStore store;
    CategoryEntry category;
    category.path = QStringLiteral("Privat");
    store.categories().add(category);
    for (const char *title : {"Vorhanden", "Verloren", "Ohne"}) {
        TNotiz &note = store.notes()[store.createNote()];
        note.Stichwort = QString::fromLatin1(title);
        note.Kategorie = QStringLiteral("Privat");
    }
    store.notes()[0].Dateiliste = present;
    store.notes()[1].Dateiliste = dir.filePath(QStringLiteral("weg.txt"));
    store.notes()[1].PicturePath = dir.filePath(QStringLiteral("weg.jpg"));
    const QString file = dir.filePath(QStringLiteral("links.dbqbx"));
    ASSERT_TRUE(NotesFileWriter(store).save(file).ok());
    ASSERT_TRUE(open().fileCommands().load(file));

    find<QAction>("mnu_FindBrokenLinks")->trigger();
    // Two lost links, because both the file and the picture of the second note are missing.
    EXPECT_EQ(ui.texts().last(), QStringLiteral("2 verlorene Verknüpfungen gefunden."));
    const NoteStore &shown = window->session().store();
    // Only the note with lost links remains in the view, and the selection button is checked.
    ASSERT_EQ(shown.view().count(), 1);
    EXPECT_EQ(shown.notes()[shown.view().index(0)].Stichwort, QStringLiteral("Verloren"));
    EXPECT_TRUE(find<QToolButton>("bnSelect")->isChecked());
}
