/*
 * Checks ExportWriter in three ways: the text it builds from an assignment and a list of note
 * indices, the value of single fields, and the files it writes, including the encoding it picks
 * and what it does on failure. exportText renames the requested fields of an Individual
 * assignment, which exports them, and then exports every note in collection order. ExportFileTest
 * writes note 0 with the Database kind and reads the file back to check its bytes.
 */
#include "output/ExportWriter.h"
#include "FileSizeLimit.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "output/ExportTexts.h"
#include "store/NoteCollection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Only ID, Stichwort, Notiz and Deleted are set; a nonzero Deleted puts the note in the paper bin,
// and such notes are skipped.
TNotiz note(int id, const QString &title, const QString &text = {}, int deleted = 0)
{
    TNotiz n;
    n.ID = id;
    n.Stichwort = title;
    n.Notiz = text;
    n.Deleted = deleted;
    return n;
}

// Exports the notes under the given columns (field, column name) in collection order.
QString exportText(const NoteCollection &notes, const std::vector<std::pair<QString, QString>> &columns,
                   Delimiter delimiter, int *count = nullptr)
{
    ExportAssignment assignment(ExportAssignment::Kind::Individual);
    // Rename exports a row as well as naming it, so the result exports exactly the listed fields
    // and gives them their column names.
    for (int row = 0; row < assignment.count(); ++row)
        for (const auto &[field, name] : columns)
            if (assignment.rows()[std::size_t(row)].field == field)
                assignment.rename(row, name);
    std::vector<int> indices;
    for (int i = 0; i < notes.count(); ++i)
        indices.push_back(i);
    // The file name stays empty because text() only builds the string; count receives the number
    // of notes written.
    return ExportWriter(assignment, {QString(), delimiter, false}).text(notes, indices, count);
}

TEST(ExportWriter, WritesHeaderAndOneLinePerLiveNoteWithTheDelimiterBlankedInValues)
{
    NoteCollection notes;
    notes.append(note(1, "Einkauf; Liste", QStringLiteral("Brot\x02Milch")));
    notes.append(note(2, "Im Papierkorb", {}, 3));
    notes.append(note(3, "Tab\tund,Komma"));

    struct Case
    {
        Delimiter delimiter;
        QString expected;
    };
    // Only the active delimiter becomes a blank inside a value. With Semicolon, "Einkauf; Liste"
    // turns into "Einkauf  Liste" (two blanks); with Comma, only the comma is blanked; with Tab,
    // only the tab; with Bel, nothing. The \x02 in the text is written unchanged, and note 3's
    // empty Notiz leaves a trailing delimiter.
    const Case cases[] = {
        {Delimiter::Semicolon,
         QStringLiteral("Nr;Titel;Text\n1;Einkauf  Liste;Brot\x02Milch\n3;Tab\tund,Komma;\n")},
        {Delimiter::Comma,
         QStringLiteral("Nr,Titel,Text\n1,Einkauf; Liste,Brot\x02Milch\n3,Tab\tund Komma,\n")},
        {Delimiter::Tab,
         QStringLiteral("Nr\tTitel\tText\n1\tEinkauf; Liste\tBrot\x02Milch\n3\tTab und,Komma\t\n")},
        {Delimiter::Bel,
         QStringLiteral("Nr\aTitel\aText\n1\aEinkauf; Liste\aBrot\x02Milch\n3\aTab\tund,Komma\a\n")},
    };
    for (const Case &c : cases) {
        int count = 0;
        EXPECT_EQ(
            exportText(notes, {{"ID", "Nr"}, {"Stichwort", "Titel"}, {"Notiz", "Text"}}, c.delimiter, &count),
            c.expected);
        EXPECT_EQ(count, 2); // the note in the paper bin is neither written nor counted
    }
}

TEST(ExportWriter, InfoFieldIsTheTextWithLineBreaksAsBlanks)
{
    const TNotiz n = note(1, "x", QStringLiteral("eins\x02zwei;drei"));
    // INFO changes the \x02 break into a blank but keeps the ";", because fieldValue does no
    // delimiter blanking.
    EXPECT_EQ(ExportWriter::fieldValue("INFO", n), "eins zwei;drei");
    EXPECT_EQ(ExportWriter::fieldValue("Notiz", n), QStringLiteral("eins\x02zwei;drei"));
    EXPECT_EQ(ExportWriter::fieldValue("Deleted", n), "0");
}

TEST(ExportWriter, RowOrderAndDatabaseExportGiveTheColumns)
{
    NoteCollection notes;
    notes.append(note(5, "Titel"));
    ExportAssignment assignment;
    ASSERT_TRUE(assignment.hasColumnName());
    // After the move, ID is row 1, so toggling rows 2 and up leaves only Stichwort and ID
    // exported.
    assignment.moveRow(3, 0); // Stichwort first
    for (int row = 2; row < assignment.count(); ++row)
        assignment.toggleExport(row); // only Stichwort and ID stay
    // With default options the header uses the field names and the columns are separated by ";".
    EXPECT_EQ(ExportWriter(assignment, {}).text(notes, {0}), "Stichwort;ID\nTitel;5\n");
}

class ExportFileTest : public ::testing::Test
{
protected:
    Result<ExportReport> exportTo(const QString &fileName, Delimiter delimiter, bool toDos)
    {
        // Only note 0 is written; the report's replacedCharacters counts the characters the DOS
        // code page could not hold.
        return ExportWriter(ExportAssignment(ExportAssignment::Kind::Database), {fileName, delimiter, toDos})
            .write(notes, {0});
    }
    QByteArray secondLine(const QString &fileName)
    {
        // Index 1 is the first data line after the header; the first 40 bytes are enough to reach
        // the title.
        return TestFileBytes(fileName).split('\n').value(1).left(40);
    }

    QTemporaryDir dir;
    NoteCollection notes;
};

TEST_F(ExportFileTest, EncodesInWindows1252WhenPossibleElseUtf8WithBomOrTheDosCodePage)
{
    notes.append(note(1, QStringLiteral("Grüße")));
    const QString file = dir.filePath("export.txt");
    ASSERT_TRUE(exportTo(file, Delimiter::Semicolon, false).ok());
    // The title follows three leading columns; ü and ß fit Windows-1252, so each one is a single
    // byte.
    EXPECT_TRUE(secondLine(file).startsWith("1;0;;Gr\xFC\xDF"
                                            "e;"));

    // With the DOS code page the same letters get their code page 850 bytes, and none has to be
    // replaced.
    const Result<ExportReport> dos = exportTo(file, Delimiter::Semicolon, true);
    ASSERT_TRUE(dos.ok());
    EXPECT_EQ(dos->replacedCharacters, 0);
    EXPECT_TRUE(secondLine(file).startsWith("1;0;;Gr\x81\xE1"
                                            "e;"));

    // ☃ has no Windows-1252 byte, so the whole file switches to UTF-8 with a BOM ahead of the
    // "ID;" header.
    notes[0].Stichwort = QStringLiteral("Grüße € ☃");
    ASSERT_TRUE(exportTo(file, Delimiter::Semicolon, false).ok());
    EXPECT_TRUE(TestFileBytes(file).startsWith("\xEF\xBB\xBFID;"));
    EXPECT_TRUE(secondLine(file).contains(QStringLiteral("Grüße € ☃").toUtf8()));

    // Neither € nor ☃ exists in code page 850, so each becomes "?" and the count is 2.
    const Result<ExportReport> replaced = exportTo(file, Delimiter::Semicolon, true);
    ASSERT_TRUE(replaced.ok());
    EXPECT_EQ(replaced->replacedCharacters, 2);
    EXPECT_TRUE(secondLine(file).startsWith("1;0;;Gr\x81\xE1"
                                            "e ? ?;"));
    EXPECT_EQ(
        ExportTexts::exported(1, 2),
        QStringLiteral("Insgesamt 1 Notizen exportiert!\r\r2 Zeichen gibt es im DOS-Zeichensatz (Codepage "
                       "850) nicht; sie wurden durch \"?\" ersetzt."));
}

TEST_F(ExportFileTest, FailedExportKeepsTheOlderFileAndSaysSo)
{
    // 4096 characters of text are more than the 1024-byte limit can hold, so the write has to
    // fail.
    notes.append(note(1, "neu", QString(4096, u'x')));
    const QString file = dir.filePath("export.txt");
    ASSERT_TRUE(WriteTestFile(file, "alt"));

    Result<ExportReport> failed = ExportReport{};
    {
        // The scope ends the size limit before the file is read back and the temporary directory
        // is cleaned up.
        FileSizeLimit full(1024); // the disk is full after a kilobyte
        failed = exportTo(file, Delimiter::Semicolon, false);
    }
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), ExportTexts::CannotCreateFile);
    // The failed export leaves the earlier file's bytes in place.
    EXPECT_EQ(TestFileBytes(file), "alt");
}

} // namespace
