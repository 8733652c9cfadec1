// Thousands of deterministic random mutations of valid notes files go through the loader. Whatever
// the bytes, loading must neither crash nor hang, the piecewise line reading must agree with
// decoding the whole file, and whatever was loaded must survive saving: saving, loading and
// saving again gives the same bytes.
#include "Interaction.h"
#include "PinnedClock.h"
#include "ReferenceNotesFileText.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "store/NoteStore.h"
#include "store/NotesFileLineReader.h"
#include "store/NotesFileLoader.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Answers every question at random, and gives the fixtures' password most of the time.
class RandomInteraction : public Interaction
{
public:
    explicit RandomInteraction(QRandomGenerator &random) : m_random(random) {}
    void inform(const QString &, const QString &) override {}
    void warn(const QString &, const QString &) override {}
    Answer ask(const QString &, Buttons, Icon, const QString &) override
    {
        // Each question gets Yes or No with equal chance.
        return m_random.bounded(2) ? Answer::Yes : Answer::No;
    }
    std::optional<QString> inputText(const QString &, const QString &, const QString &) override
    {
        return {};
    }
    std::optional<QString> askPassword(const QString &, const QString &) override
    {
        // Two draws in four give "geheim", the password of the built seed. One gives a wrong
        // password, and one cancels the prompt.
        switch (m_random.bounded(4)) {
        case 0:
            return std::nullopt;
        case 1:
            return QStringLiteral("falsch");
        default:
            return QStringLiteral("geheim");
        }
    }
    std::optional<QString> openFileName(const FileRequest &) override { return {}; }
    std::optional<QString> saveFileName(const FileRequest &) override { return {}; }
    std::optional<QString> directoryName(const FileRequest &) override { return {}; }
    Qt::KeyboardModifiers keyboardModifiers() const override { return Qt::NoModifier; }

private:
    QRandomGenerator &m_random;
};

class ReaderMutation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every fixture file except the .py scripts becomes a seed.
        for (const QString &name : QDir(QUILLBOX_FIXTURES).entryList(QDir::Files)) {
            if (!name.endsWith(u".py"))
                m_seeds << TestFileBytes(FixturePath(name));
        }
        m_seeds << wholeFileSeed();
    }

    // A wholly scrambled file with the password "geheim", so mutations reach the unscrambling.
    QByteArray wholeFileSeed()
    {
        NoteStore store;
        // The stored password is the encoded form of "geheim", the answer RandomInteraction gives
        // most often.
        store.setStoredPassword(EncodePassword(QStringLiteral("geheim")));
        store.setWholeFile(true);
        store.categories().add({QStringLiteral("Tresor"), 2, {}});
        for (int id = 1; id <= 3; ++id) {
            TNotiz note;
            note.ID = id;
            note.Stichwort = QStringLiteral("Notiz %1 über Größe").arg(id);
            // Note 2 gets "-1" and the others get "0", so the seed holds both values of this
            // field.
            note.Sichtschutz = id == 2 ? QStringLiteral("-1") : QStringLiteral("0");
            note.Notiz = QStringLiteral("Zeile\x02zwei");
            note.CreateTime = note.LastTime = QStringLiteral("20200101000000");
            store.notes().append(note);
        }
        const QString path = m_dir.filePath(QStringLiteral("whole.dbqbx"));
        // This is EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(NotesFileWriter(store).save(path).ok());
        return TestFileBytes(path);
    }

    QByteArray mutate(QByteArray bytes)
    {
        static const char inserted[] = {'\x01', '\x02', '\x03', '\r', '\n', '\0', '\xFF', '\xC3', '\x80'};
        // Each call makes one to four edits. Each edit works at a random offset, or at 0 when the
        // bytes are empty.
        const int steps = 1 + int(m_random.bounded(4));
        for (int step = 0; step < steps; ++step) {
            const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(m_random.bounded(int(bytes.size())));
            switch (m_random.bounded(8)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at] = char(m_random.bounded(256));
                break;
            case 1:
                bytes.truncate(at);
                break;
            case 2:
                bytes.insert(at, inserted[m_random.bounded(int(sizeof inserted))]);
                break;
            case 3: { // duplicate a line
                // For example, with "ab\ncd\n" and an offset of 4, start is 3 and end is 5, so
                // "cd\n" is inserted before itself. When no newline follows the offset, end is -1
                // and nothing is copied.
                const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
                const qsizetype end = bytes.indexOf('\n', at);
                if (end > start)
                    bytes.insert(start, bytes.mid(start, end - start + 1));
                break;
            }
            case 4: { // a huge line of separators, digits and letters
                // The line is 50,000 to 549,999 bytes long. The two literals join into nine
                // characters, which matches bounded(9), and 2000 draws overwrite random positions;
                // a position may be hit more than once.
                QByteArray huge(qsizetype(50'000 + m_random.bounded(500'000)), 'a');
                for (int i = 0; i < 2000; ++i)
                    huge[qsizetype(m_random.bounded(int(huge.size())))] = "\x01\x02\x03"
                                                                          "0-9;|^"[m_random.bounded(9)];
                bytes.insert(at, "\n" + huge + "\n");
                break;
            }
            case 5:
                bytes.remove(at, qsizetype(m_random.bounded(40)));
                break;
            case 6: // another file version
                // Every \x01 40 \x01 run is replaced by \x01, a number from 0 to 44, and \x01.
                bytes.replace("\x01"
                              "40\x01",
                              "\x01" + QByteArray::number(m_random.bounded(45)) + "\x01");
                break;
            // Case 7 of the eight cases inserts a mode line between newlines.
            default:
                bytes.insert(at, "\n-@Mode:" + QByteArray(m_random.bounded(2) ? "Datensatz" : "Kategorien") +
                                     "\n");
            }
        }
        return bytes;
    }

    // The line reader against the whole-file decoding.
    void expectSameLines(const QString &path, const QByteArray &bytes)
    {
        // Compares the piecewise reader, which decodes each line on its own, with splitting the
        // decoding of the whole byte array; both must give the same list of lines.
        NotesFileLineReader reader;
        ASSERT_TRUE(reader.open(path).ok());
        QStringList lines;
        QByteArrayView line;
        while (reader.nextLine(line))
            lines << reader.decode(line);
        EXPECT_EQ(lines, SplitNotesFileLines(DecodeNotesFileText(bytes)));
    }

    PinnedClock m_clock{QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))};
    QTemporaryDir m_dir;
    // The fixed seed gives every run the same mutations and answers, so a round number reported by
    // SCOPED_TRACE can be run again.
    QRandomGenerator m_random{20240229};
    QList<QByteArray> m_seeds;
};

TEST_F(ReaderMutation, LoadingAnyBytesIsSafeAndWhatLoadsSurvivesSaving)
{
    // There must be at least eight seeds, counting the whole-file seed built in SetUp.
    ASSERT_GE(m_seeds.size(), 8);
    const QString input = m_dir.filePath(QStringLiteral("input.hdb"));
    const QString first = m_dir.filePath(QStringLiteral("first.dbqbx"));
    const QString second = m_dir.filePath(QStringLiteral("second.dbqbx"));
    AppSettings settings(m_dir.filePath(QStringLiteral("settings.cfg")));
    RandomInteraction interaction(m_random);

    int loaded = 0;
    // Round r mutates seed r modulo the seed count, so the rounds are spread evenly over the
    // seeds.
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const QByteArray bytes = mutate(m_seeds[round % m_seeds.size()]);
        ASSERT_TRUE(WriteTestFile(input, bytes));
        // Files of 100,000 bytes or more skip the line comparison but still go through the loader.
        if (bytes.size() < 100'000)
            expectSameLines(input, bytes);

        NoteStore store;
        // A file that does not load is simply skipped; getting this far without a crash or hang is
        // all it must do.
        if (!NotesFileLoader(store, interaction, settings, m_dir.path()).load(input).loaded)
            continue;
        ++loaded;
        if (store.isWholeFile())
            continue; // its password may be mutated beyond what the interaction knows
        ASSERT_TRUE(NotesFileWriter(store).save(first).ok());
        NoteStore again;
        ASSERT_TRUE(NotesFileLoader(again, interaction, settings, m_dir.path()).load(first).loaded);
        // Notes whose Deleted is -2 must not come back from the save and reload, so the reloaded
        // count must equal the count of the other notes.
        ASSERT_EQ(again.notes().count(), [&store] {
            int kept = 0;
            for (const TNotiz &note : store.notes())
                kept += note.Deleted != -2;
            return kept;
        }());
        ASSERT_TRUE(NotesFileWriter(again).save(second).ok());
        // Saving the reload must give the first save's exact bytes, so a second round trip changes
        // nothing.
        ASSERT_EQ(TestFileBytes(second), TestFileBytes(first));
    }
    EXPECT_GT(loaded, 1000); // most mutations must still load, or the test checks too little
}

} // namespace
