/*
 * Tests AppSettings both against a settings file in a temporary directory and against
 * RecordingSettingsStorage, which records each write and can be made to fail. The checks cover the
 * defaults without a file, the editor font size that follows the large-font switch, the reopen
 * list, and older lists read from their sections. A SettingsFile::Transaction around many setters
 * must write once and leave the same text as the setters writing one by one. The changed signal
 * must name the section and key of every stored change.
 */
#include "app/AppSettings.h"
#include "QStringPrinter.h"
#include "RecordingSettingsStorage.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class AppSettingsTest : public ::testing::Test
{
protected:
    void putFile(const QByteArray &content) const
    {
        // Replaces the whole file; a later getter sees the new content, which is why
        // ListsOfOlderFiles can read twice.
        ASSERT_TRUE(WriteTestFile(m_settings.file().path(), content));
    }

    QTemporaryDir m_dir;
    // m_dir is declared first, so its path exists when this member is built.
    AppSettings m_settings{m_dir.filePath(QStringLiteral("quillbox.cfg"))};
};

} // namespace

TEST_F(AppSettingsTest, DefaultsWithoutFile)
{
    // Only the two directories the icon paths are compared with are set.
    Directories directories;
    directories.defaultDataDir = QStringLiteral("/home/anna/Dokumente/Quillbox");
    directories.programDataDir = QStringLiteral("/home/anna/.config/quillbox");

    EXPECT_TRUE(m_settings.splashScreen());
    EXPECT_EQ(m_settings.memoFontSize(), 8);
    EXPECT_EQ(m_settings.lastFilter(), -1);
    EXPECT_EQ(m_settings.sortField(), QStringLiteral("Stichwort"));
    EXPECT_EQ(m_settings.listPanelWidth(), 250);
    EXPECT_EQ(m_settings.standardFontSize(), 12);
    EXPECT_EQ(m_settings.loadFile(), QStringLiteral("#LastFile#"));
    EXPECT_EQ(m_settings.iconPath(directories), directories.defaultDataDir);
    EXPECT_EQ(m_settings.iconPathForOptions(directories), directories.programDataDir);
    EXPECT_EQ(m_settings.startViewRecord(QStringLiteral("/daten/Notizen.dbqbx")),
              QStringLiteral("#*.* Alle##"));
    EXPECT_TRUE(m_settings.reopenFiles().isEmpty());

    // The editor's font size follows the large-font switch unless set itself.
    ASSERT_TRUE(m_settings.setLargeFont(true));
    // With the large font on, the default editor size goes from 8 to 9 until a size of its own is
    // set.
    EXPECT_EQ(m_settings.memoFontSize(), 9);
    ASSERT_TRUE(m_settings.setMemoFontSize(14));
    EXPECT_EQ(m_settings.memoFontSize(), 14);
}

TEST_F(AppSettingsTest, ReopenFilesDropStaleEntries)
{
    ASSERT_TRUE(
        m_settings.setReopenFiles({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
    // The shorter second list must remove the old third entry, leaving two keys in Files.
    ASSERT_TRUE(m_settings.setReopenFiles({QStringLiteral("/c"), QStringLiteral("/a")}));
    EXPECT_EQ(m_settings.reopenFiles(), (QStringList{QStringLiteral("/c"), QStringLiteral("/a")}));
    EXPECT_EQ(m_settings.file().keys(QStringLiteral("Files")).size(), 2);
}

TEST_F(AppSettingsTest, ListsOfOlderFiles)
{
    // The expected lists show the rules: AblageListe stops at the gap before Entry3, and Fil2
    // being empty is skipped. Fil01 is not taken for Fil1, Filx is ignored, and filters come in
    // number order whatever their order in the file.
    putFile("[AblageListe]\nEntry0=/scan\nEntry1=/ablage\nEntry3=/hinter/der/Luecke\n"
            "[Filter]\nNrOf=2000000000\nFil3=dritter\nFil1=erster\nFil2=\nFil01=doppelt\nFilx=nichts\n"
            "[User]\nPasswort=geheim\n");
    EXPECT_EQ(m_settings.storageList(), (QStringList{QStringLiteral("/scan"), QStringLiteral("/ablage")}));
    EXPECT_EQ(m_settings.legacyFilters(), (QStringList{QStringLiteral("erster"), QStringLiteral("dritter")}));
    EXPECT_EQ(m_settings.legacyPassword(), QStringLiteral("geheim"));

    putFile("[Filter]\nNrOf=1\nFil1=erster\nFil2=zweiter\n");
    // NrOf=1 cuts the list off after the first filter.
    EXPECT_EQ(m_settings.legacyFilters(), QStringList{QStringLiteral("erster")});
}

namespace {

// The settings a window writes when it closes, the start file's mark and the reopen list among them.
const std::function<Status(AppSettings &)> ClosingWrites[] = {
    [](AppSettings &s) { return s.setCategoryPanelWidth(180); },
    [](AppSettings &s) { return s.setListPanelWidth(250); }, // the value it had
    [](AppSettings &s) { return s.setSortField(QStringLiteral("Geändert")); },
    [](AppSettings &s) { return s.setLargeFont(true); },
    // Read inside the transaction: the large font switched on just now counts.
    [](AppSettings &s) { return s.setMemoFontSize(s.memoFontSize() + 1); },
    [](AppSettings &s) { return s.setLastFileName(s.lastFileName(QStringLiteral("/vorgabe.dbqbx"))); },
    [](AppSettings &s) { return s.setUnfinishedStartFile(QString()); },
    [](AppSettings &s) {
        // Drops /b.dbqbx from the stored reopen list and turns the order around.
        return s.setReopenFiles({QStringLiteral("/c.dbqbx"), QStringLiteral("/a.dbqbx")});
    },
    [](AppSettings &s) {
        return s.setStartViewRecord(QStringLiteral("/c.dbqbx"), QStringLiteral("#*.* Alle##"));
    },
    [](AppSettings &s) { return s.setShowAllInNode(false); },
};

// A start file and a three-entry reopen list, both of which the closing writes change.
const QByteArray StoredSettings("[Start]\nLastfilename=/c.dbqbx\nLoadingFile=/c.dbqbx\n"
                                "[Files]\nName1=/a.dbqbx\nName2=/b.dbqbx\nName3=/c.dbqbx\n");

} // namespace

TEST(AppSettingsTransaction, ManySettersWriteOnceAndLeaveWhatOneByOneWritesWould)
{
    auto oneByOneStorage = std::make_shared<RecordingSettingsStorage>(StoredSettings);
    AppSettings oneByOne(oneByOneStorage);
    for (const auto &write : ClosingWrites)
        ASSERT_TRUE(write(oneByOne));
    // Without a transaction, each setter writes the storage on its own.
    ASSERT_GT(oneByOneStorage->writes().size(), 5);

    auto storage = std::make_shared<RecordingSettingsStorage>(StoredSettings);
    AppSettings settings(storage);
    // Until commit, the transaction holds the writes back, while reads inside it see the pending
    // values.
    SettingsFile::Transaction transaction(settings.file());
    for (const auto &write : ClosingWrites)
        ASSERT_TRUE(write(settings));
    // 8, raised to 9 by the large font set earlier in the same transaction, plus 1.
    EXPECT_EQ(settings.memoFontSize(), 10);
    EXPECT_EQ(settings.reopenFiles(), (QStringList{QStringLiteral("/c.dbqbx"), QStringLiteral("/a.dbqbx")}));
    EXPECT_TRUE(storage->writes().isEmpty());

    // Commit writes everything in one go, and the stored text matches the one-by-one result
    // exactly.
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(storage->writes().size(), 1);
    EXPECT_EQ(storage->text(), oneByOneStorage->text());
}

TEST(AppSettingsChanges, StoredChangesAreAnnouncedWithTheirNames)
{
    auto storage = std::make_shared<RecordingSettingsStorage>(StoredSettings);
    AppSettings settings(storage);
    QStringList announced;
    QObject::connect(&settings, &AppSettings::changed, [&](const QString &section, const QString &key) {
        announced.append(section + u'/' + key);
    });

    ASSERT_TRUE(settings.setLargeFont(true));
    // Setting the same value again is no change, so Font/Size is announced only once.
    ASSERT_TRUE(settings.setLargeFont(true));
    // Clearing the unfinished start file changes Start/LoadingFile, which held /c.dbqbx.
    ASSERT_TRUE(settings.setUnfinishedStartFile(QString()));
    // Going from three names to two announces Name1 and Name2 as changed and Name3 as removed.
    ASSERT_TRUE(settings.setReopenFiles({QStringLiteral("/b.dbqbx"), QStringLiteral("/a.dbqbx")}));
    // Written through the file rather than a setter: still a change of the settings.
    ASSERT_TRUE(settings.file().writeString(QStringLiteral("Find"), QStringLiteral("Entry0"),
                                            QStringLiteral("Rechnung")));
    // From here on, writes fail: the setter returns false and nothing is announced.
    storage->failWrites(QStringLiteral("Kein Platz."));
    EXPECT_FALSE(settings.setLargeFont(false));

    EXPECT_EQ(announced, (QStringList{QStringLiteral("Font/Size"), QStringLiteral("Start/LoadingFile"),
                                      QStringLiteral("Files/Name1"), QStringLiteral("Files/Name2"),
                                      QStringLiteral("Files/Name3"), QStringLiteral("Find/Entry0")}));
}
