/*
 * Checks the line reader for notes files against the whole-file text helpers. Each test writes a
 * file into a temporary directory and pulls its lines one at a time with nextLine. It then
 * inspects what the reader reports: the encoding it chose, whether the last line was cut, the line
 * number, the error text and a fingerprint of the file on disk. The reader is used in the order
 * open, then nextLine until it returns false, then fingerprint, with rewind to start over.
 */
#include "store/NotesFileLineReader.h"
#include "ReferenceNotesFileText.h"
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

// Reads every line of the file at path, decoding each with the encoding the reader chose, and
// hands that encoding back through encoding when one is given. The loop runs until nextLine
// returns false, so the whole file has been read. The helper therefore also expects an empty error
// and a fingerprint that still matches the file.
QStringList readLines(const QString &path, NotesFileLineReader::Encoding *encoding = nullptr)
{
    NotesFileLineReader reader;
    EXPECT_TRUE(reader.open(path).ok());
    if (encoding)
        *encoding = reader.encoding();
    QStringList lines;
    QByteArrayView line;
    while (reader.nextLine(line))
        lines << reader.decode(line);
    EXPECT_TRUE(reader.error().isEmpty());
    // Read whole, the file is known as it is on disk.
    const std::optional<DiskFingerprint> read = reader.fingerprint();
    EXPECT_TRUE(read && !read->changedAt(path));
    return lines;
}

TEST(NotesFileLineReader, ReadsLinesAsTheWholeFileDecodingDoes)
{
    using Encoding = NotesFileLineReader::Encoding;
    // 4 << 20 is 4,194,304 bytes. The long cases are built around this size so that, as their
    // comments say, a CR LF pair, a lone CR before a long line, and a multibyte sequence fall
    // across the end of a piece. For example, piece - 1 bytes of x put the CR at the last index of
    // the first piece and the LF at the first index of the next.
    const qsizetype piece = 4 << 20;
    // Each case pairs file bytes with the encoding the reader must report. The expected lines are
    // not listed; they come from decoding and splitting the same bytes whole.
    const std::pair<QByteArray, Encoding> cases[] = {
        {"", Encoding::Utf8},
        {"eine Zeile ohne Ende", Encoding::Utf8},
        {"a\nb\r\nc\rd\n\ne\r\r\n", Encoding::Utf8},
        {"gr\xC3\xBC\xC3\x9F"
         "e\n",
         Encoding::Utf8}, // valid UTF-8
        {"gr\xFC\xDF"
         "e\n\x80\n",
         Encoding::Windows1252}, // Windows-1252 umlauts and euro
        {"\xEF\xBB\xBFmit Marke\ngr\xFC\xDF"
         "e\n",
         Encoding::Utf8},                                       // the byte-order mark wins
        {QByteArray(piece - 1, 'x') + "\r\ny", Encoding::Utf8}, // CR LF across two pieces
        {QByteArray(piece, 'x') + "\r" + QByteArray(piece + 5, 'y') + "\n\xC3\xA4", Encoding::Utf8},
        {QByteArray(piece - 1, 'x') + "\xC3\xA4\xE4", Encoding::Windows1252}, // invalid only past a piece end
    };
    QTemporaryDir dir;
    for (const auto &[bytes, encoding] : cases) {
        // One path is rewritten for every case, so each read sees only that case's bytes.
        const QString path = dir.filePath("lines.txt");
        ASSERT_TRUE(WriteTestFile(path, bytes));
        Encoding found;
        const QStringList lines = readLines(path, &found);
        EXPECT_EQ(found, encoding) << bytes.left(40).toStdString();
        EXPECT_EQ(lines, SplitNotesFileLines(DecodeNotesFileText(bytes))) << bytes.left(40).toStdString();
    }
}

TEST(NotesFileLineReader, ALineOverItsLimitIsCutAndLinesAreNumbered)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    ASSERT_TRUE(WriteTestFile(path, "kurz\r\n" + QByteArray(10, 'x') + "\nrest"));
    NotesFileLineReader reader;
    ASSERT_TRUE(reader.open(path).ok());
    QByteArrayView line;

    // With a limit of 4, "kurz" fits exactly and is not cut, while the ten x's come back as four.
    // The six left over are returned by the next call as a line of their own, which is why "rest",
    // the third line in the file, is numbered 4.
    ASSERT_TRUE(reader.nextLine(line, 4));
    EXPECT_EQ(line, "kurz");
    EXPECT_FALSE(reader.lastLineCut());
    ASSERT_TRUE(reader.nextLine(line, 4));
    EXPECT_EQ(line, "xxxx");
    EXPECT_TRUE(reader.lastLineCut());
    EXPECT_EQ(reader.lineNumber(), 2);
    ASSERT_TRUE(reader.nextLine(line)); // the rest of the cut line
    EXPECT_EQ(line, "xxxxxx");
    ASSERT_TRUE(reader.nextLine(line));
    EXPECT_EQ(line, "rest");
    EXPECT_EQ(reader.lineNumber(), 4);
    EXPECT_FALSE(reader.nextLine(line));

    reader.rewind();
    ASSERT_TRUE(reader.nextLine(line));
    EXPECT_EQ(reader.lineNumber(), 1);
}

TEST(NotesFileLineReader, OnlyAFileReadWholeIsKnownAndAChangedByteShows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    ASSERT_TRUE(WriteTestFile(path, "\xEF\xBB\xBF"
                                    "eins\nzwei\n"));
    NotesFileLineReader reader;
    ASSERT_TRUE(reader.open(path).ok());
    QByteArrayView line;
    ASSERT_TRUE(reader.nextLine(line));
    // After only one of the lines has been read, the reader offers no fingerprint.
    EXPECT_FALSE(reader.fingerprint());

    // Started again, as for files of the first version, the whole file counts once.
    reader.rewind();
    while (reader.nextLine(line)) {
    }
    const std::optional<DiskFingerprint> read = reader.fingerprint();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->changedAt(path));
    // Same length, one byte different (zwei to zwel): the fingerprint taken from the full read
    // must report the file as changed.
    ASSERT_TRUE(WriteTestFile(path, "\xEF\xBB\xBF"
                                    "eins\nzwel\n"));
    EXPECT_TRUE(read->changedAt(path));
}

TEST(NotesFileLineReader, AnUnreadableFileIsReported)
{
    NotesFileLineReader reader;
    // The temporary directory exists while open runs but holds no file of that name, so opening
    // fails with the text checked below.
    const Status opened = reader.open(QTemporaryDir().filePath("fehlt"));
    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(opened.error().contains("konnte nicht gelesen werden"));
}

} // namespace
