/*
 * Tests SettingsFile, which reads and writes sections and keys matched ignoring letter case,
 * against real files in a temporary directory and against RecordingSettingsStorage. File tests
 * cover values and defaults, writes that keep the rest of the file, rereading after outside
 * changes, refusal to touch pipes, devices or oversized files, recovery from garbage and linear
 * reading time. Batch tests compare one batched write byte for byte with the same changes made one
 * by one and check that a batch is stored whole or not at all. Transaction tests check that writes
 * are collected until commit, nested transactions join, and the changed signal fires only once a
 * change is stored.
 */
#include "app/SettingsFile.h"
#include "FileNodes.h"
#include "FileSizeLimit.h"
#include "QStringPrinter.h"
#include "RecordingSettingsStorage.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>

namespace {

class SettingsFileTest : public ::testing::Test
{
protected:
    // Every fixture test works on this one file name inside its own temporary directory.
    QString path() const { return m_dir.filePath(QStringLiteral("quillbox.cfg")); }

    // A fatal assertion in a void helper ends only the helper, not the calling test.
    void putFile(const QByteArray &content) const { ASSERT_TRUE(WriteTestFile(path(), content)); }
    QByteArray fileContent() const { return TestFileBytes(path()); }

    // QTemporaryDir deletes the directory with all its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// One change as a test makes it: a value, or none to remove the key.
struct Change
{
    const char *section;
    const char *key;
    const char *value;
};

// Applies one change straight to the file; outside a transaction each call is its own storage
// write.
Status apply(SettingsFile &file, const Change &change)
{
    const QString section = QString::fromUtf8(change.section);
    const QString key = QString::fromUtf8(change.key);
    return change.value ? file.writeString(section, key, QString::fromUtf8(change.value))
                        : file.removeKey(section, key);
}

// Same dispatch as apply, but only records the step in the batch for a later SettingsFile::write.
void addTo(SettingsFile::Batch &batch, const Change &change)
{
    const QString section = QString::fromUtf8(change.section);
    const QString key = QString::fromUtf8(change.key);
    if (change.value)
        batch.writeString(section, key, QString::fromUtf8(change.value));
    else
        batch.removeKey(section, key);
}

// Starting text for the batch and transaction tests: a leading comment, two keys under Files and
// one under Optionen.
const QByteArray ListsBefore("; Liste\n[Files]\nName1=/a.dbqbx\nName2=/b.dbqbx\n\n[Optionen]\nAskMove=1\n");

// Applied in order, these replace, remove, remove an absent key, drop and recreate a whole
// section, add a new section, add a key under a differently spelled section name with a line break
// in its value, and make a write that changes nothing.
const Change SeveralChanges[] = {
    {"Files", "Name1", "/neu.dbqbx"}, {"Files", "Name2", nullptr},
    {"Files", "Name9", nullptr},      // absent: nothing to do
    {"Optionen", "AskMove", nullptr}, // the section goes with its last key ...
    {"Optionen", "AskMove", "0"},     // ... and comes back at the end
    {"Splitter", "Number2", "300"},   {"FILES", "name3", "Zeile\nUmbruch"},
    {"Files", "Name1", "/neu.dbqbx"}, // unchanged
};

} // namespace

TEST_F(SettingsFileTest, NamesIgnoreLetterCase)
{
    putFile("[start]\nloadfile=##/data/Notizen.dbqbx\n");
    SettingsFile settings(path());
    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("LoadFile")),
              QStringLiteral("##/data/Notizen.dbqbx"));

    // Writing under other letter case updates the existing key and keeps its stored spelling, so
    // the file still reads start and loadfile.
    ASSERT_TRUE(settings.writeString(QStringLiteral("START"), QStringLiteral("LOADFILE"),
                                     QStringLiteral("Nofile##")));
    EXPECT_EQ(settings.keys(QStringLiteral("Start")), QStringList{QStringLiteral("loadfile")});
    EXPECT_EQ(fileContent(), QByteArray("[start]\nloadfile=Nofile##\n"));
}

TEST_F(SettingsFileTest, ValuesAndDefaults)
{
    putFile("[Optionen]\n"
            "Yes=yes\nOneWord=1abc\nTen=10\nZero=0\nEmpty=\n"
            "Number=42\nNegative=-7\nWord=zwölf\nHex=0x10\n"
            "Umlaut=Geändert\n");
    SettingsFile settings(path());
    const QString section = QStringLiteral("Optionen");
    const auto flag = [&](const char *key, bool defaultValue) {
        return settings.readBool(section, QString::fromLatin1(key), defaultValue);
    };
    // The text yes reads as false even with default true, while 1abc and 10 read as true; an empty
    // value falls back to the default just like an absent key.
    EXPECT_FALSE(flag("Yes", true));
    EXPECT_TRUE(flag("OneWord", false));
    EXPECT_TRUE(flag("Ten", false));
    EXPECT_FALSE(flag("Zero", true));
    EXPECT_TRUE(flag("Empty", true));
    EXPECT_TRUE(flag("Absent", true));

    const auto number = [&](const char *key) {
        return settings.readInt(section, QString::fromLatin1(key), 99);
    };
    // Only plain decimal integers with an optional minus sign are taken; a word, hex notation and
    // an empty value all give the default 99.
    EXPECT_EQ(number("Number"), 42);
    EXPECT_EQ(number("Negative"), -7);
    EXPECT_EQ(number("Word"), 99);
    EXPECT_EQ(number("Hex"), 99);
    EXPECT_EQ(number("Empty"), 99);

    EXPECT_EQ(settings.readString(section, QStringLiteral("Umlaut")), QStringLiteral("Geändert"));
    // An empty value gives the caller's default for readString too, yet hasKey still reports the
    // key present.
    EXPECT_EQ(settings.readString(section, QStringLiteral("Empty"), QStringLiteral("Vorgabe")),
              QStringLiteral("Vorgabe"));
    EXPECT_TRUE(settings.hasKey(section, QStringLiteral("Empty")));
    EXPECT_FALSE(settings.hasKey(section, QStringLiteral("Absent")));
}

TEST_F(SettingsFileTest, WritesKeepTheRestOfTheFile)
{
    putFile("; Kommentar zu den Optionen\n[Optionen]\nShowGridlines=1\n\n[Start]\nLast=0\n");
    SettingsFile settings(path());
    ASSERT_TRUE(settings.writeBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), false));
    ASSERT_TRUE(settings.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 300));
    ASSERT_TRUE(settings.removeKey(QStringLiteral("Start"), QStringLiteral("Last")));

    // The leading comment stays first, the new key goes at the end of its existing section, and
    // the new Splitter section is added as a whole.
    const QByteArray content = fileContent();
    EXPECT_TRUE(content.startsWith("; Kommentar zu den Optionen\n")) << content.constData();
    EXPECT_TRUE(content.contains("\n[Optionen]\nShowGridlines=1\nAskMove=0\n"));
    EXPECT_TRUE(content.contains("[Splitter]\nNumber2=300\n"));
    EXPECT_FALSE(content.contains("Last="));
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndWriteCreatesDirectory)
{
    // Neither the file nor its two parent directories exist yet; reading gives defaults and the
    // first write creates the whole path.
    SettingsFile settings(m_dir.filePath(QStringLiteral("neu/tief/quillbox.cfg")));
    EXPECT_EQ(settings.readInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 250), 250);
    ASSERT_TRUE(settings.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 260));
    // A fresh SettingsFile on the same path shows the value reached the disk and is not only held
    // in the first object.
    EXPECT_EQ(
        SettingsFile(settings.path()).readInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 250),
        260);
}

TEST_F(SettingsFileTest, SeesChangesMadeByOthers)
{
    SettingsFile settings(path());
    ASSERT_TRUE(settings.writeString(QStringLiteral("Start"), QStringLiteral("Lastfilename"),
                                     QStringLiteral("/a.dbqbx")));
    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("Lastfilename")),
              QStringLiteral("/a.dbqbx"));

    // The file is replaced behind the object's back; the next read must return the new value, so
    // reads do not rely on an old copy.
    putFile("[Start]\nLastfilename=/anderer/Ort.dbqbx\n");
    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("Lastfilename")),
              QStringLiteral("/anderer/Ort.dbqbx"));
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile)
{
    const QByteArray old("[Start]\nLastfilename=/alt.dbqbx\n");
    putFile(old);
    SettingsFile settings(path());
    Status written;
    {
        // The 4096-character value cannot fit under this 1024-byte limit, so the write must fail;
        // the limit object is gone before the checks run.
        FileSizeLimit limit(1024);
        written = settings.writeString(QStringLiteral("Start"), QStringLiteral("Lastfilename"),
                                       QString(4096, u'x'));
    }
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(),
              QStringLiteral("Die Datei %1 konnte nicht geschrieben werden. Die Datei ist zu "
                             "groß für das Dateisystem.")
                  .arg(path()));
    // Both the bytes on disk and the value read back stay as before: the failed write replaced
    // nothing.
    EXPECT_EQ(fileContent(), old);
    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("Lastfilename")),
              QStringLiteral("/alt.dbqbx"));
}

TEST_F(SettingsFileTest, UnwritablePlaceIsReported)
{
    putFile("kein Verzeichnis");
    SettingsFile settings(path() + QStringLiteral("/quillbox.cfg")); // below a plain file
    // The failed write leaves nothing behind: readBool still gives the default and the plain file
    // keeps its bytes.
    EXPECT_FALSE(settings.writeBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), true));
    EXPECT_TRUE(settings.readBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), true));
    EXPECT_EQ(fileContent(), QByteArray("kein Verzeichnis"));
}

TEST_F(SettingsFileTest, GarbledFileGivesWhatCanBeRead)
{
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) % 256)); // every byte value, zero bytes and broken UTF-8 included
    // Good entries sit before and after the junk, among a lone bracket, an empty section name, a
    // value without a key, a line without an equals sign, two keys differing only in case and a 10
    // MB value, so reading must pick up again after each.
    putFile("[Start]\nLoadFile=##/gut.dbqbx\n" + junk +
            "\n[\n[]\n=ohne Schlüssel\nohne Gleichheitszeichen\n"
            "[Splitter]\nNumber2=300\nnumber2=310\nRelationLeft=viel\n" +
            "Lang=" + QByteArray(10 * 1024 * 1024, 'a') + "\n[Optionen]\nSplashScreen=0\n");
    SettingsFile settings(path());

    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("LoadFile")),
              QStringLiteral("##/gut.dbqbx"));
    const int number2 = settings.readInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 250);
    // With Number2 and number2 both present, either value is accepted; the test does not fix which
    // one wins.
    EXPECT_TRUE(number2 == 300 || number2 == 310) << number2;
    EXPECT_EQ(settings.readInt(QStringLiteral("Splitter"), QStringLiteral("RelationLeft"), 200), 200);
    EXPECT_EQ(settings.readString(QStringLiteral("Splitter"), QStringLiteral("Lang")).size(),
              10 * 1024 * 1024);
    EXPECT_FALSE(settings.readBool(QStringLiteral("Optionen"), QStringLiteral("SplashScreen"), true));

    // Rewriting the garbled file must keep the entries that could be read, as a fresh reader
    // finding SplashScreen=0 shows.
    ASSERT_TRUE(settings.writeBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), false));
    EXPECT_FALSE(
        SettingsFile(path()).readBool(QStringLiteral("Optionen"), QStringLiteral("SplashScreen"), true));
}

TEST_F(SettingsFileTest, SomethingElseInThePlaceOfTheFileGivesTheDefaultsAndIsLeftAlone)
{
    const struct
    {
        const char *name;
        // Creates the non-file at path() and returns false if that failed.
        std::function<bool()> make;
        // The sentence the read problem must give for this case; for the giant file, 16 << 20 plus
        // one is 16777217 bytes, one byte over the 16,00 MB it names.
        QString reason;
    } cases[] = {
        // A pipe would block the start for good, /dev/zero fill the memory.
        {"pipe", [&] { return MakePipe(path()); }, path() + QStringLiteral(" ist keine Datei.")},
        {"endless device", [&] { return MakeSymlink(QStringLiteral("/dev/zero"), path()); },
         path() + QStringLiteral(" ist keine Datei.")},
        {"giant file", [&] { return WriteTestFile(path()) && QFile::resize(path(), (16 << 20) + 1); },
         QStringLiteral("Sie ist größer als 16,00 MB.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so each maker starts from an empty place.
        QFile::remove(path());
        ASSERT_TRUE(c.make());
        // Inode and size recorded now are compared afterwards: the node at the path must be
        // neither replaced nor resized.
        const struct stat before = NodeStatus(path());

        SettingsFile settings(path());
        EXPECT_EQ(settings.readInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 250), 250);
        // The same message is both the read problem and the error of the write attempted here,
        // combining the path, the case's reason and a note that defaults apply and changes are not
        // saved.
        const QString problem =
            QStringLiteral("Die Datei %1 konnte nicht gelesen werden. %2\r\rEs gelten die "
                           "Voreinstellungen; geänderte Einstellungen werden nicht gespeichert.")
                .arg(path(), c.reason);
        EXPECT_EQ(settings.readProblem(), problem);
        EXPECT_EQ(settings.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 260).error(),
                  problem);

        const struct stat after = NodeStatus(path());
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
    }

    QFile::remove(path());
    EXPECT_EQ(SettingsFile(path()).readProblem(), QString()) << "a missing file is no problem";
    putFile("[Start]\nLast=1\n");
    // A readable regular file likewise reports no problem.
    EXPECT_EQ(SettingsFile(path()).readProblem(), QString());
}

TEST_F(SettingsFileTest, LongValuesAreReadInLinearTime)
{
    QByteArray content("[Start]\n");
    // Each line is about 110 bytes, so the 20000 keys alone make roughly 2 MB before the long
    // value.
    for (int key = 0; key < 20000; ++key)
        content += "Key" + QByteArray::number(key) + "=" + QByteArray(100, 'v') + "\n";
    // The long value is followed by a space and a tab, yet it reads back as exactly 12 MiB, so
    // trailing white space is stripped.
    content += "Lang=" + QByteArray(12 * 1024 * 1024, 'a') + " \t\n[Optionen]\nAskMove=0\n";
    putFile(content);

    // Timing starts before construction, so the measured span includes loading and parsing the
    // file.
    const auto started = std::chrono::steady_clock::now();
    SettingsFile settings(path());
    EXPECT_FALSE(settings.readBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), true));
    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("Lang")).size(), 12 * 1024 * 1024);
    // The 20000 numbered keys plus Lang make 20001.
    EXPECT_EQ(settings.keys(QStringLiteral("Start")).size(), 20001);
    // Linear reading takes a fraction of a second even in a sanitizer build; a quadratic step
    // in it took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(SettingsFileTest, StoredTextCannotBreakTheFile)
{
    SettingsFile settings(path());
    // The stored text holds a newline and a CRLF, each followed by what looks like a section
    // header or a key line.
    ASSERT_TRUE(settings.writeString(QStringLiteral("Find"), QStringLiteral("Entry0"),
                                     QStringLiteral("Suche\n[Start]\r\nLoadFile=##/fremd.dbqbx")));
    // The embedded header must not become real: Start/LoadFile stays absent and the default comes
    // back.
    EXPECT_EQ(settings.readString(QStringLiteral("Start"), QStringLiteral("LoadFile"),
                                  QStringLiteral("#LastFile#")),
              QStringLiteral("#LastFile#"));
    // Each line-break character becomes one space: the single newline gives one, the CR and LF
    // pair two, hence the two spaces before LoadFile.
    EXPECT_EQ(settings.readString(QStringLiteral("Find"), QStringLiteral("Entry0")),
              QStringLiteral("Suche [Start]  LoadFile=##/fremd.dbqbx"));

    // A notes file whose path holds "=" cannot be a key: it would read back as another key.
    const QByteArray before = fileContent();
    EXPECT_FALSE(settings.writeString(QStringLiteral("LoadKat"), QStringLiteral("/daten/a=b.dbqbx"),
                                      QStringLiteral("#*.* Alle##")));
    // The refused write leaves the file byte for byte unchanged.
    EXPECT_EQ(fileContent(), before);
}

namespace {

// Counts how often a file of this name is put in place in the directory (every write of the
// settings file puts a new file there) from construction to the call of count().
class PlacedFiles
{
public:
    // Watches the directory for files created in it or moved into it; if inotify cannot be set up,
    // m_fd stays -1 and count() reports that.
    PlacedFiles(const QString &directory, QString name) : m_name(std::move(name))
    {
        // Non-blocking, so count() can drain the pending events and stop when none remain instead
        // of waiting.
        m_fd = inotify_init1(IN_NONBLOCK);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(directory).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~PlacedFiles()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time, so copying is forbidden.
    PlacedFiles(const PlacedFiles &) = delete;
    PlacedFiles &operator=(const PlacedFiles &) = delete;

    // -1 when the directory could not be watched.
    int count()
    {
        // Without a watch there are no events to count.
        if (m_fd < 0)
            return -1;
        // Aligned for inotify_event so events can be read in place from the buffer.
        alignas(inotify_event) char buffer[4096];
        // Reads until the queue is empty; on a non-blocking descriptor the read then returns -1
        // and the loop ends.
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // A temporary file renamed onto the watched name counts through its move event, a
                // direct creation through its create event; events for other names are skipped.
                if (event->len > 0 && QFile::decodeName(event->name) == m_name)
                    ++m_count;
                // Each event is the fixed header followed by len bytes of padded name.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    QString m_name;
    int m_fd = -1;
    // Adds up over all count() calls.
    int m_count = 0;
};

} // namespace

TEST_F(SettingsFileTest, BatchMakesAllItsChangesInOneWrite)
{
    // The same changes made one by one give the bytes the batch has to give.
    const QString oneByOnePath = m_dir.filePath(QStringLiteral("einzeln.cfg"));
    ASSERT_TRUE(WriteTestFile(oneByOnePath, ListsBefore));
    SettingsFile oneByOne(oneByOnePath);
    putFile(ListsBefore);
    SettingsFile settings(path());
    // The batch only records the same changes; no file is touched until write is called.
    SettingsFile::Batch batch;
    for (const Change &change : SeveralChanges) {
        ASSERT_TRUE(apply(oneByOne, change));
        addTo(batch, change);
    }
    // Watching starts only now, so the writes made during setup are not counted.
    PlacedFiles placed(m_dir.path(), QStringLiteral("quillbox.cfg"));
    ASSERT_TRUE(settings.write(batch));
    EXPECT_EQ(placed.count(), 1);
    // Byte equality with the one-by-one file shows the batch applies its steps in order with the
    // same formatting.
    EXPECT_EQ(fileContent(), TestFileBytes(oneByOnePath));

    const SettingsFile reread(path());
    // Name2 is removed, name3 joins the existing section with the spelling it was written with,
    // and the absent Name9 never appears.
    EXPECT_EQ(reread.keys(QStringLiteral("Files")),
              QStringList({QStringLiteral("Name1"), QStringLiteral("name3")}));
    // The newline in the stored value reads back as a space.
    EXPECT_EQ(reread.readString(QStringLiteral("Files"), QStringLiteral("Name3")),
              QStringLiteral("Zeile Umbruch"));
    EXPECT_EQ(reread.readInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 0), 300);
    EXPECT_FALSE(reread.readBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), true));

    // A batch is stored whole or not at all: a step that cannot be stored, or a full disk, keeps
    // the steps before it off the disk and out of what is read afterwards.
    const QByteArray written = fileContent();
    SettingsFile::Batch unstorable;
    // The first two steps could be stored; the third has a key containing an equals sign and sinks
    // the whole batch.
    unstorable.writeString(QStringLiteral("Files"), QStringLiteral("Name1"), QStringLiteral("/x.dbqbx"))
        .removeKey(QStringLiteral("Files"), QStringLiteral("name3"))
        .writeString(QStringLiteral("LoadKat"), QStringLiteral("/daten/a=b.dbqbx"), QStringLiteral("#"));
    EXPECT_FALSE(settings.write(unstorable));
    EXPECT_EQ(fileContent(), written);
    // The object still reads the value stored before, so none of the batch's steps took effect in
    // what it reads either.
    EXPECT_EQ(settings.readString(QStringLiteral("Files"), QStringLiteral("Name1")),
              QStringLiteral("/neu.dbqbx"));

    SettingsFile::Batch tooLarge;
    tooLarge.removeKey(QStringLiteral("Files"), QStringLiteral("Name1"))
        .writeString(QStringLiteral("Files"), QStringLiteral("Lang"), QString(4096, u'x'));
    Status stored;
    {
        // Under this limit the larger file cannot be written, so this batch fails when storing
        // rather than when its steps are checked.
        FileSizeLimit limit(1024);
        stored = settings.write(tooLarge);
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(fileContent(), written);
    EXPECT_EQ(settings.readString(QStringLiteral("Files"), QStringLiteral("Name1")),
              QStringLiteral("/neu.dbqbx"));
    // Neither the removal of Name1 nor the new Lang key became visible.
    EXPECT_FALSE(settings.hasKey(QStringLiteral("Files"), QStringLiteral("Lang")));
}

namespace {

class SettingsFileTransactionTest : public ::testing::Test
{
protected:
    SettingsFileTransactionTest()
    {
        // Records each changed signal with the storage's write count at that moment, so tests can
        // check a change is announced only after it was stored.
        QObject::connect(&file, &SettingsFile::changed, &file,
                         [this](const QString &section, const QString &key) {
                             announced.append(section + u'/' + key);
                             writesWhenAnnounced.append(storage->writes().size());
                         });
    }

    QString read(const char *section, const char *key) const
    {
        return file.readString(QString::fromUtf8(section), QString::fromUtf8(key));
    }

    // Shared, so tests can inspect writes() and text() and build further SettingsFile objects on
    // the same storage.
    std::shared_ptr<RecordingSettingsStorage> storage =
        std::make_shared<RecordingSettingsStorage>(ListsBefore);
    // Must stay after storage: members are initialized in declaration order, so storage exists
    // when file is built from it.
    SettingsFile file{storage};
    QStringList announced;
    QList<qsizetype> writesWhenAnnounced;
};

} // namespace

TEST_F(SettingsFileTransactionTest, StoresEverythingInOneWriteJustAsWritesOneByOneWould)
{
    // A function, so each SettingsFile receives its own fresh Batch with the same two steps.
    const auto batch = [] {
        return SettingsFile::Batch()
            .writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 310)
            .removeKey(QStringLiteral("Files"), QStringLiteral("Name1"));
    };
    auto oneByOneStorage = std::make_shared<RecordingSettingsStorage>(ListsBefore);
    SettingsFile oneByOne(oneByOneStorage);
    for (const Change &change : SeveralChanges)
        ASSERT_TRUE(apply(oneByOne, change));
    // Reference result: each change stored on its own, then the batch, giving the text the
    // transaction must reproduce.
    ASSERT_TRUE(oneByOne.write(batch()));

    SettingsFile::Transaction transaction(file);
    for (const Change &change : SeveralChanges)
        ASSERT_TRUE(apply(file, change));
    // Inside the transaction both the single writes and the batch are only collected, so the
    // storage has seen no write and keeps its original text.
    ASSERT_TRUE(file.write(batch()));
    EXPECT_TRUE(storage->writes().isEmpty());
    EXPECT_EQ(storage->text(), ListsBefore);

    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(storage->writes().size(), 1);
    // One commit yields the same final text as the separate writes plus the batch did.
    EXPECT_EQ(storage->text(), oneByOneStorage->text());
    EXPECT_EQ(read("Files", "name3"), QStringLiteral("Zeile Umbruch"));
}

TEST_F(SettingsFileTransactionTest, ReadsSeeTheCollectedValues)
{
    SettingsFile::Transaction transaction(file);
    ASSERT_TRUE(file.writeBool(QStringLiteral("optionen"), QStringLiteral("askmove"), false));
    ASSERT_TRUE(file.removeKey(QStringLiteral("Files"), QStringLiteral("Name1")));
    ASSERT_TRUE(file.writeString(QStringLiteral("Start"), QStringLiteral("Lastfilename"),
                                 QStringLiteral("/c.dbqbx")));

    // Reads through the same object see the pending values, matched ignoring letter case against
    // the lowercase names used when writing.
    EXPECT_FALSE(file.readBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), true));
    EXPECT_FALSE(file.hasKey(QStringLiteral("Files"), QStringLiteral("Name1")));
    EXPECT_EQ(file.keys(QStringLiteral("Files")), QStringList{QStringLiteral("Name2")});
    EXPECT_EQ(read("Start", "Lastfilename"), QStringLiteral("/c.dbqbx"));
    // Another reader of the same place sees what is stored.
    EXPECT_EQ(SettingsFile(storage).readString(QStringLiteral("Files"), QStringLiteral("Name1")),
              QStringLiteral("/a.dbqbx"));

    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(SettingsFile(storage).readString(QStringLiteral("Start"), QStringLiteral("Lastfilename")),
              QStringLiteral("/c.dbqbx"));
}

TEST_F(SettingsFileTransactionTest, AWriteThatCanNeverBeStoredIsRefusedAtOnce)
{
    {
        SettingsFile::Transaction transaction(file);
        ASSERT_TRUE(
            file.writeString(QStringLiteral("Files"), QStringLiteral("Name1"), QStringLiteral("/x.dbqbx")));
        // A notes file whose path holds "=" cannot be a key: it would read back as another key.
        const Status refused = file.writeString(QStringLiteral("LoadKat"), QStringLiteral("/daten/a=b.dbqbx"),
                                                QStringLiteral("#*.* Alle##"));
        EXPECT_EQ(refused.error(),
                  QStringLiteral("Der Eintrag [LoadKat] /daten/a=b.dbqbx kann nicht in der "
                                 "Einstellungsdatei /speicher/quillbox.cfg gespeichert werden."));
        EXPECT_TRUE(transaction.commit()) << "the refused write does not spoil the others";
    }
    // After the block, Name1 holds the committed value and the refused key was never stored.
    EXPECT_EQ(read("Files", "Name1"), QStringLiteral("/x.dbqbx"));
    EXPECT_FALSE(file.hasKey(QStringLiteral("LoadKat"), QStringLiteral("/daten/a=b.dbqbx")));

    // Nothing is written into a file that could not be read.
    auto unreadable = std::make_shared<RecordingSettingsStorage>(ListsBefore);
    // From now on reading this storage fails, so the file counts as unreadable.
    unreadable->failReads(QStringLiteral("Die Datei ist gesperrt."));
    SettingsFile unread(unreadable);
    SettingsFile::Transaction transaction(unread);
    // A write to an unreadable file is refused with the read problem as its error, even inside a
    // transaction.
    EXPECT_EQ(unread.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 260).error(),
              unread.readProblem());
    EXPECT_TRUE(unread.readProblem().startsWith(QStringLiteral("Die Datei ist gesperrt.")));
    // The commit succeeds with nothing collected, and the storage receives no write at all.
    EXPECT_TRUE(transaction.commit());
    EXPECT_TRUE(unreadable->writes().isEmpty());
}

TEST_F(SettingsFileTransactionTest, AFailedCommitKeepsTheOldTextAndIsReportedOnce)
{
    SettingsFile::Transaction transaction(file);
    for (const Change &change : SeveralChanges)
        ASSERT_TRUE(apply(file, change));
    const QString full = QStringLiteral("Die Datei /speicher/quillbox.cfg konnte nicht geschrieben werden.");
    // Every later write to the storage fails with this message until failWrites(std::nullopt) is
    // called.
    storage->failWrites(full);

    const Status committed = transaction.commit();
    EXPECT_EQ(committed.error(), full);
    // The commit made exactly one storage write, and it failed.
    EXPECT_EQ(storage->writes().size(), 1);
    EXPECT_EQ(storage->text(), ListsBefore);
    EXPECT_EQ(read("Files", "Name1"), QStringLiteral("/a.dbqbx")) << "the collected values are gone";
    // No change signal fires, since nothing was stored.
    EXPECT_TRUE(announced.isEmpty());

    // Writes succeed again; after the failed commit the transaction no longer collects, so this
    // write goes straight to the storage.
    storage->failWrites(std::nullopt);
    ASSERT_TRUE(
        file.writeString(QStringLiteral("Files"), QStringLiteral("Name1"), QStringLiteral("/b.dbqbx")));
    EXPECT_EQ(storage->writes().size(), 2) << "writes reach the storage at once again";
}

TEST_F(SettingsFileTransactionTest, AnInnerTransactionJoinsTheOuterOneAndAnUncommittedOneStillStores)
{
    {
        SettingsFile::Transaction outer(file);
        ASSERT_TRUE(file.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 300));
        {
            SettingsFile::Transaction inner(file);
            ASSERT_TRUE(file.writeInt(QStringLiteral("Splitter"), QStringLiteral("RelationLeft"), 180));
            // Committing the inner transaction stores nothing; its change waits for the outer
            // commit.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(storage->writes().isEmpty());
        EXPECT_TRUE(outer.commit());
    }
    ASSERT_EQ(storage->writes().size(), 1);
    // Both values land in one write, in the order they were written.
    EXPECT_TRUE(storage->text()->contains("[Splitter]\nNumber2=300\nRelationLeft=180\n"));

    {
        // Destroyed without commit, this transaction still stores its change, which makes the
        // second write.
        SettingsFile::Transaction forgotten(file);
        ASSERT_TRUE(file.writeBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), false));
    }
    EXPECT_EQ(storage->writes().size(), 2);
    // A false bool is stored as 0.
    EXPECT_EQ(read("Optionen", "AskMove"), QStringLiteral("0"));

    {
        SettingsFile::Transaction unchanged(file);
        // Writing the value already stored changes nothing, so the commit has nothing to write.
        ASSERT_TRUE(file.writeBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), false));
        EXPECT_TRUE(unchanged.commit());
    }
    EXPECT_EQ(storage->writes().size(), 2) << "nothing changed, nothing written";
}

TEST_F(SettingsFileTransactionTest, ChangesAreAnnouncedOnceTheyAreStored)
{
    // The value equals the stored Name1, so this write changes nothing.
    ASSERT_TRUE(
        file.writeString(QStringLiteral("Files"), QStringLiteral("Name1"), QStringLiteral("/a.dbqbx")));
    ASSERT_TRUE(file.removeKey(QStringLiteral("Files"), QStringLiteral("Name9")));
    EXPECT_TRUE(announced.isEmpty()) << "neither an unchanged value nor an absent key is news";

    ASSERT_TRUE(
        file.writeString(QStringLiteral("Files"), QStringLiteral("Name1"), QStringLiteral("/c.dbqbx")));
    ASSERT_TRUE(file.removeKey(QStringLiteral("files"), QStringLiteral("name2")));
    // The signal carries section and key as the caller spelled them: files/name2 stays lowercase
    // although the file says Files and Name2.
    EXPECT_EQ(announced, (QStringList{QStringLiteral("Files/Name1"), QStringLiteral("files/name2")}));
    // Each signal came after its own write: one write had been made for the first, two for the
    // second.
    EXPECT_EQ(writesWhenAnnounced, (QList<qsizetype>{1, 2}));

    announced.clear();
    writesWhenAnnounced.clear();
    SettingsFile::Transaction transaction(file);
    ASSERT_TRUE(file.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 300));
    ASSERT_TRUE(file.writeBool(QStringLiteral("Optionen"), QStringLiteral("AskMove"), false));
    EXPECT_TRUE(announced.isEmpty());
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(announced,
              (QStringList{QStringLiteral("Splitter/Number2"), QStringLiteral("Optionen/AskMove")}));
    // Both changes of the transaction are announced after its single commit write, the third write
    // in total.
    EXPECT_EQ(writesWhenAnnounced, (QList<qsizetype>{3, 3}));

    announced.clear();
    storage->failWrites(QStringLiteral("Kein Platz."));
    EXPECT_FALSE(file.writeInt(QStringLiteral("Splitter"), QStringLiteral("Number2"), 310));
    // A failed direct write announces nothing.
    EXPECT_TRUE(announced.isEmpty());
}
