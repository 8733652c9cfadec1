/*
 * Tests DelimitedReader on the program's own format and on CSV. It then exports one note with
 * every field filled to a CSV file and reads that file back in two ways. The first is the
 * program's own import, which must return each field unchanged. The second is Python's csv module,
 * where installed, which must see the same header and values. In a CSV value, line breaks come
 * back as \x02 from the reader and as \n for Python.
 */
#include "output/DelimitedReader.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "output/ExportWriter.h"
#include "output/ImportFile.h"
#include "output/ImportNotes.h"
#include "output/ImportSample.h"
#include "store/NoteStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Collects records until next returns false. The list fields is reused, so each push_back stores a
// copy of its current contents.
std::vector<QStringList> records(const QString &text, Delimiter delimiter)
{
    std::vector<QStringList> all;
    DelimitedReader reader(text, delimiter);
    QStringList fields;
    while (reader.next(fields))
        all.push_back(fields);
    return all;
}

TEST(DelimitedReader, OwnFormatTrimsLinesButKeepsLeadingDelimiters)
{
    // " a;b; " is trimmed, giving a and b with no empty last field; the tab-only line gives no
    // fields; ";x" keeps its empty first field; a lone \r ends a line; a tab is no separator here.
    const auto read = records(" a;b; \r\n\t\r\n;x\r\t\tc\td\n", Delimiter::Semicolon);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0], QStringList({"a", "b"}));
    EXPECT_EQ(read[1], QStringList());
    EXPECT_EQ(read[2], QStringList({"", "x"}));
    EXPECT_EQ(read[3], QStringList({"c\td"}));

    // The leading tab survives trimming because it is a delimiter, giving an empty first field,
    // while the trailing one adds no empty field.
    const auto tabs = records("\tzweite Spalte\t\n", Delimiter::Tab);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0], QStringList({"", "zweite Spalte"}));
}

TEST(DelimitedReader, CsvReadsQuotesDoubledQuotesAndLineBreaksInsideValues)
{
    // The quoted "x\r\ny\nz" turns both break forms into \x02 and "" into one quote. A blank line
    // gives an empty record, and a lone comma gives two empty fields.
    const auto read = records("a,\"b,\"\"c\"\"\",\"x\r\ny\nz\"\r\n  \r\n,\n", Delimiter::Csv);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], QStringList({"a", "b,\"c\"", QStringLiteral("x\x02y\x02z")}));
    EXPECT_EQ(read[1], QStringList());
    EXPECT_EQ(read[2], QStringList({"", ""}));
}

// Fills every exported field with quotes, commas, semicolons, a tab, a backslash, characters
// beyond Latin-1 and lists joined by \x02 and \x03. It then exports the note with a Database
// assignment as CSV.
class CsvRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TNotiz note;
        note.Stichwort = QStringLiteral("Zitat \"Grüße\", aus; Köln\ttab");
        note.Notiz = QStringLiteral("Zeile 1\x02\x02Zeile \"3\", € ☃ 😀 ł");
        note.Kategorie = QStringLiteral("Arbeit\\Kunden");
        note.Automation = QStringLiteral("01.02.2027\x02"
                                         "1");
        note.Sichtschutz = "-1";
        note.Dateiliste = QStringLiteral("/tmp/a b.txt\x03"
                                         "20260101120000\x02/tmp/c.txt\x03");
        note.PicturePath = "/tmp/bild,1.png";
        note.CreateTime = "20260101120000";
        note.LastTime = "20260102130000";
        note.ID = 5;
        source.notes().append(note);
        csvFile = dir.filePath("notizen.csv");
        const ExportAssignment everything(ExportAssignment::Kind::Database);
        ASSERT_TRUE(
            ExportWriter(everything, {csvFile, Delimiter::Csv, false}).write(source.notes(), {0}).ok());
    }

    QTemporaryDir dir;
    NoteStore source;
    QString csvFile;
};

TEST_F(CsvRoundTrip, EveryExportedFieldComesBackUnchanged)
{
    // The export begins with a UTF-8 byte-order mark directly before the header row.
    EXPECT_TRUE(TestFileBytes(csvFile).startsWith("\xEF\xBB\xBFID,Deleted,"));
    const Result<QString> text = ReadImportText(csvFile, false);
    ASSERT_TRUE(text.ok());
    ImportAssignment assignment(ImportSample::read(*text, Delimiter::Csv).columnItems);
    assignment.assignAll();

    NoteStore target;
    const Result<int> imported =
        ImportNotes(target, *text, assignment, {Delimiter::Csv, true, std::nullopt}, csvFile);
    ASSERT_TRUE(imported.ok());
    ASSERT_EQ(*imported, 1);
    const TNotiz &original = source.notes()[0];
    const TNotiz &back = target.notes()[0];
    for (const QString &field : ExportAssignment::fieldNames()) {
        if (field == u"ID" || field == u"Schlagwort")
            continue; // the import gives new IDs and takes no tag words
        EXPECT_EQ(GetNoteField(field, back), GetNoteField(field, original)) << field.toStdString();
    }
}

TEST_F(CsvRoundTrip, ReadsBackInPythonsCsvModule)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess process;
    process.start(python, {"-c",
                           "import csv, json, sys\n"
                           "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                           "    print(json.dumps(list(csv.reader(f))))\n",
                           csvFile});
    // Waits at most 30 seconds; on a non-zero exit, Python's error output becomes the failure
    // message.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 2);
    const QJsonArray header = rows[0].toArray();
    const QJsonArray values = rows[1].toArray();
    // One header row and one data row of 12 columns each. Column 3 holds Stichwort and column 6
    // the note text, whose \x02 pairs read back as \n.
    ASSERT_EQ(header.size(), 12);
    ASSERT_EQ(values.size(), 12);
    EXPECT_EQ(header[3].toString(), "Stichwort");
    EXPECT_EQ(values[3].toString(), source.notes()[0].Stichwort);
    EXPECT_EQ(values[6].toString(), QStringLiteral("Zeile 1\n\nZeile \"3\", € ☃ 😀 ł"));
}

} // namespace
