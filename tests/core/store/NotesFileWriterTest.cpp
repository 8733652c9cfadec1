/*
 * Tests NotesFileWriter by writing the fixture's `store` to a file in the rig's temporary
 * directory and reading the result back, either as raw bytes or through `rig.loader` into the
 * rig's own store. The tests cover several areas: failed writes, the choice between Windows-1252
 * and UTF-8 with a byte-order mark, how line-breaking characters inside values are replaced, which
 * deleted notes are written, and whole-file scrambling. Two stores are involved: `store` is only
 * the source, and every check after a reload reads `rig.store`, `rig.titles()` or `rig.ui`.
 */
#include "store/NotesFileWriter.h"
#include "FileSizeLimit.h"
#include "StoreTestSupport.h"
#include "store/Scrambler.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

TNotiz noteWith(int id, const QString &title, const QString &text = {})
{
    TNotiz note;
    note.ID = id;
    note.Stichwort = title;
    note.Notiz = text;
    note.CreateTime = note.LastTime = "20240101000000";
    return note;
}

class NotesFileWriting : public ::testing::Test
{
protected:
    // Writes `store` with a fresh writer. The default name is the file that saveAndReload and most
    // checks read back.
    Result<SaveReport> save(const QString &name = "out.dbqbx")
    {
        return NotesFileWriter(store).save(rig.path(name));
    }
    // Saves the store and loads the file again into the rig's store.
    void saveAndReload()
    {
        // A failing ASSERT inside this void helper ends only the helper, so the calling test goes
        // on and its later checks fail as well.
        const Result<SaveReport> saved = save();
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(rig.loader.load(rig.path("out.dbqbx")).loaded);
    }

    NoteStore store;
    LoadRig rig;
};

// A device that takes a few bytes and then fails, as a full disk does.
class FailingDevice : public QBuffer
{
protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        if (buffer().size() + size > 100) {
            setErrorString("Kein Platz mehr auf dem Gerät");
            return -1;
        }
        return QBuffer::writeData(data, size);
    }
};

TEST_F(NotesFileWriting, AFailedWriteReportsItAndLeavesThePreviousFileIntact)
{
    // 5000 characters of text push the file past the 1000-byte limit set below, so the write must
    // fail partway.
    store.notes().append(noteWith(1, "Titel", QString(5000, u'x')));
    const QByteArray previous = "die bisherige Datei";
    ASSERT_TRUE(WriteTestFile(rig.path("out.dbqbx"), previous));

    // The file-size limit makes the disk "full" after 1000 bytes.
    const Result<SaveReport> saved = [this] {
        // `diskFull` lives only inside the lambda, so it has ended before the file is read back
        // and listed.
        const FileSizeLimit diskFull(1000);
        return save();
    }();

    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(
        saved.error().startsWith("Die Datei " + rig.path("out.dbqbx") + " konnte nicht gespeichert werden"))
        << saved.error().toStdString();
    // The earlier contents must survive the failed save, so the target may not be overwritten
    // before the new data is complete.
    EXPECT_EQ(TestFileBytes(rig.path("out.dbqbx")), previous);
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files), QStringList({"out.dbqbx"})); // no leftovers
}

TEST_F(NotesFileWriting, AnUnwritablePlaceIsReported)
{
    // A plain file named "eine-datei" is then used as a directory in the path, so the save cannot
    // create its file there.
    ASSERT_TRUE(WriteTestFile(rig.path("eine-datei"), "x"));
    const Result<SaveReport> saved = save("eine-datei/out.dbqbx");
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().contains("konnte nicht gespeichert werden"));

    FailingDevice device;
    device.open(QIODevice::WriteOnly);
    // 3 << 20 is 3,145,728 characters, far beyond the 100 bytes FailingDevice accepts.
    store.notes().append(noteWith(1, "Titel", QString(3 << 20, u'x')));
    const Status written = NotesFileWriter(store).write(device, NotesFileEncoding::Windows1252);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().contains("Kein Platz mehr auf dem Gerät")) << written.error().toStdString();
}

TEST_F(NotesFileWriting, CharactersWithoutAWindowsCodeMakeTheFileUtf8)
{
    struct Case
    {
        QString title;
        bool utf8;
    };
    // The first title holds only characters Windows-1252 can represent, so the file stays in that
    // encoding. Omega and the emoji cannot be represented and force UTF-8.
    const Case cases[] = {
        {"Grüße für 5 € – „gut“", false},
        {"Ωmega", true},
        {"Smiley 😀", true},
        {"Ã¼berall", true}, // its Windows-1252 bytes would be read back as UTF-8 "ü"
    };
    // The same in a note's text, which is held and written in its own form.
    for (const Case &c : cases) {
        // Each title is tried once as a title and once as a note text, and both must pick the same
        // encoding.
        for (const bool inText : {false, true}) {
            store.clear();
            store.notes().append(inText ? noteWith(1, "Titel", c.title) : noteWith(1, c.title));
            const Result<SaveReport> saved = save();
            ASSERT_TRUE(saved.ok());
            EXPECT_EQ(saved->encoding == NotesFileEncoding::Utf8WithBom, c.utf8) << c.title.toStdString();
            // The UTF-8 byte-order mark leads the file exactly when UTF-8 was chosen.
            EXPECT_EQ(TestFileBytes(rig.path("out.dbqbx")).startsWith("\xEF\xBB\xBF"), c.utf8);
            ASSERT_TRUE(rig.loader.load(rig.path("out.dbqbx")).loaded);
            EXPECT_EQ(inText ? rig.store.notes()[0].Notiz.toString() : rig.titles().value(0), c.title);
        }
    }
}

TEST_F(NotesFileWriting, NoValueBreaksTheLineStructure)
{
    // Adjacent literals keep a hex escape from taking the next character as another hex digit, as
    // "\x01e" would. The title holds a 0x01, a lone CR, a CR LF and a lone LF.
    TNotiz note = noteWith(1, "Titel\x01mit\rallem\r\nund\nso",
                           "a\r\nb\rc\nd\x01"
                           "e");
    note.Kategorie = "Kat\negorie";
    store.notes().append(note);
    store.notes().append(noteWith(2, "Zweite"));
    store.categories().add({"Kat\negorie", 0, {}});
    store.favourites().add("Favorit\nneu\x02"
                           "1");
    store.filters() << "Filter\r\nzwei Zeilen|x";
    store.textBlocks().add("Name\x01Text\r\nzweite Zeile\x01mehr");
    store.storageList() << "/pfad\nzwei";
    saveAndReload();

    // Each kind of line end in a title becomes one 0x02, a CR LF included, and 0x01 becomes a
    // blank.
    EXPECT_EQ(rig.titles(), QStringList({"Titel mit\x02"
                                         "allem\x02und\x02so",
                                         "Zweite"}));
    const TNotiz &read = rig.store.notes()[0];
    EXPECT_EQ(read.Notiz, "a\x02"
                          "b\x02"
                          "c\x02"
                          "d e");
    EXPECT_EQ(read.Kategorie, "Kat\x02"
                              "egorie");
    EXPECT_EQ(rig.store.categories().at(0).path, "Kat egorie"); // its fields are separated by 0x02
    // In a favourite the line feed becomes a blank, and an existing 0x02 is kept as it was.
    EXPECT_EQ(rig.store.favourites().texts(), QStringList({"Favorit neu\x02"
                                                           "1"}));
    EXPECT_EQ(rig.store.filters(), QStringList({"Filter\x02zwei Zeilen|x"}));
    // In a text block the first 0x01 survives, while the later 0x01 and the line break are
    // replaced.
    EXPECT_EQ(rig.store.textBlocks().texts(), QStringList({"Name\x01Text\x02zweite Zeile mehr"}));
    EXPECT_EQ(rig.store.storageList(), QStringList({"/pfad\x02zwei"}));
    // The reload must not need to show any message.
    EXPECT_TRUE(rig.ui.shown().empty());
}

// Long runs of plain text are encoded in blocks: whatever stands at a block's edge (a line break
// split in two, a separator, a character beyond ASCII or without a code) is written as in a short value.
TEST_F(NotesFileWriting, ValuesComeOutTheSameWhereverTheirSpecialCharactersStand)
{
    struct Piece
    {
        QString text;
        QByteArray bytes; // as written in Windows-1252; empty: the file must be UTF-8
    };
    // For each piece, `bytes` is the expected Windows-1252 output: line ends become 0x02, 0x01
    // becomes a blank, 0x7F and 0x1F 0x02 pass through unchanged, and Omega has no code.
    const Piece pieces[] = {{"\r\n", "\x02"}, {"\r", "\x02"}, {"\n", "\x02"},   {"\x01", " "},
                            {"ü", "\xFC"},    {"€", "\x80"},  {"\x7F", "\x7F"}, {"\x1F\x02", "\x1F\x02"},
                            {"Ω", {}}};
    const QString plain = "Ein ganz gewöhnlicher Titel mit Text";
    for (const Piece &piece : pieces) {
        // Inserting the piece at each offset from 0 to 20 moves it across every position near a
        // block edge.
        for (qsizetype at = 0; at <= 20; ++at) {
            SCOPED_TRACE(QString("%1 at %2").arg(piece.text.toHtmlEscaped()).arg(at).toStdString());
            store.clear();
            store.notes().append(noteWith(1, plain.left(at) + piece.text + plain.mid(at)));
            QBuffer device;
            ASSERT_TRUE(device.open(QIODevice::WriteOnly));
            // The buffer is always written as Windows-1252. Its contents are only checked for
            // pieces that have a code in that encoding.
            ASSERT_TRUE(NotesFileWriter(store).write(device, NotesFileEncoding::Windows1252).ok());
            // The file save is only there to learn which encoding the writer chooses.
            const Result<SaveReport> saved = save();
            ASSERT_TRUE(saved.ok());
            if (piece.bytes.isEmpty()) {
                EXPECT_EQ(saved->encoding, NotesFileEncoding::Utf8WithBom);
                continue;
            }
            const QByteArray title =
                Win1252::encode(plain.left(at)) + piece.bytes + Win1252::encode(plain.mid(at));
            // The note's line follows a newline and holds ID 1, a 0, an empty field and the title,
            // each followed by 0x01.
            EXPECT_TRUE(device.data().contains("\n1\x01"
                                               "0\x01\x01" +
                                               title + "\x01"));
            EXPECT_EQ(saved->encoding, NotesFileEncoding::Windows1252);
        }
    }
}

TEST_F(NotesFileWriting, NotesRemovedForGoodAreLeftOutAndTheHeaderCountsLiveNotes)
{
    store.notes().append(noteWith(1, "Lebt"));
    TNotiz binned = noteWith(2, "Papierkorb");
    // A Deleted value of 4 keeps the note in the paper bin, so it is still written. The -2 note
    // below is left out of the file.
    binned.Deleted = 4;
    store.notes().append(binned);
    TNotiz gone = noteWith(3, "Weg");
    gone.Deleted = -2;
    store.notes().append(gone);
    saveAndReload();
    EXPECT_EQ(rig.titles(), QStringList({"Lebt", "Papierkorb"}));
    // Only "Lebt" counts as live, even though two notes are written.
    EXPECT_EQ(rig.store.header().liveNoteCount, 1);
}

TEST_F(NotesFileWriting, AWhollyScrambledFileHidesEveryLineButTheHeader)
{
    store.setStoredPassword(EncodePassword("Sesam"));
    store.setWholeFile(true);
    TNotiz secret = noteWith(1, "Sichtbar nur mit Passwort");
    secret.Sichtschutz = "-1";
    secret.Notiz = ScrambleText("PIN 1234", store.storedPassword());
    store.notes().append(secret);
    ASSERT_TRUE(save().ok());

    const QByteArray bytes = TestFileBytes(rig.path("out.dbqbx"));
    // The header line stays readable. It carries the fixed fields, a 1 and the stored password in
    // Windows-1252, and it ends with 0x03 before the newline.
    EXPECT_TRUE(bytes.startsWith("@cx-VER@\x01QBX20\x01"
                                 "4.0\x01"
                                 "40\x01MAC\x01"
                                 "1\x01" +
                                 Win1252::encode(store.storedPassword()) + "\x03\n"));
    for (const char *hidden : {"Datensatz", "Sichtbar", "PIN", "@PSW@", "Stichwort"})
        EXPECT_FALSE(bytes.contains(hidden)) << hidden;

    // Plain again after unscrambling the lines, the private text included.
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(UnscrambleLine(Win1252::decode(lines[9]), store.storedPassword()),
              fields({"1", "0", "", "Sichtbar nur mit Passwort", "", "-1", "PIN 1234", "", "", "",
                      "20240101000000", "20240101000000"}));
}

// Scrambling escapes what Windows-1252 cannot hold, so a wholly scrambled file stays in that
// encoding and keeps every character.
TEST_F(NotesFileWriting, AWhollyScrambledFileKeepsCharactersOutsideTheCodePage)
{
    store.setStoredPassword(EncodePassword("Sesam"));
    store.setWholeFile(true);
    store.categories().add({QString::fromUtf8("Ωmega"), 0, {}});
    store.notes().append(noteWith(1, QString::fromUtf8("Torte 🎂"), QString::fromUtf8("und ÿ Ende\x1f")));
    const Result<SaveReport> saved = save();
    ASSERT_TRUE(saved.ok());
    // The output stays Windows-1252 despite the emoji, Omega and 0x1F.
    EXPECT_EQ(saved->encoding, NotesFileEncoding::Windows1252);

    // The password must be queued before load, since the wholly scrambled file asks for it while
    // loading.
    rig.ui.enter("Sesam");
    ASSERT_TRUE(rig.loader.load(rig.path("out.dbqbx")).loaded);
    EXPECT_EQ(rig.titles(), QStringList{QString::fromUtf8("Torte 🎂")});
    EXPECT_EQ(rig.store.notes()[0].Notiz, QString::fromUtf8("und ÿ Ende\x1f"));
    EXPECT_EQ(rig.store.categories().at(0).path, QString::fromUtf8("Ωmega"));
}

TEST_F(NotesFileWriting, APasswordThatWouldBreakTheHeaderIsNotWritten)
{
    // A line feed in the stored password would split the header line, so the save must fail and
    // the old file contents stay as they were.
    store.setStoredPassword(QString("ab") + QChar(0x0A) + "c");
    ASSERT_TRUE(WriteTestFile(rig.path("out.dbqbx"), "alt"));
    EXPECT_FALSE(save().ok());
    EXPECT_EQ(TestFileBytes(rig.path("out.dbqbx")), "alt");
}

} // namespace
