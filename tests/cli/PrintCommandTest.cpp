/*
 * Runs the tool's print command with --pdf, so the note list goes into a PDF file instead of a
 * printer, then reads the PDF's text back. The checks cover the headline, the layout, which notes
 * were printed and in what order. SetUp saves three notes in two categories and keeps each title's
 * ID in ids for the marks file. print starts the tool without display variables, and titlesInPdf
 * picks the title lines out of the text PdfText extracts. PdfToolOutput runs pdfinfo for the page
 * size.
 */
#include "../core/output/PrintPdfText.h"
#include "CliProcess.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "store/NoteStore.h"
#include "store/NotesFileWriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A notes file of a few notes in two categories, printed by the command-line tool without a printer.
class PrintCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        NoteStore store;
        for (const auto &[title, category] :
             {std::pair{"Zebra", "Arbeit"}, std::pair{"Apfel", "Privat"}, std::pair{"Mango", "Arbeit"}}) {
            TNotiz note = NoteStore::newNote();
            note.Stichwort = QString::fromUtf8(title);
            note.Kategorie = QString::fromUtf8(category);
            note.Notiz = QStringLiteral("Text von ") + note.Stichwort;
            // addNewNote gives the index of the new note in notes(), from which the assigned ID is
            // read.
            ids[note.Stichwort] = store.notes()[store.addNewNote(note)].ID;
        }
        notesFile = dir.filePath("druck.dbqbx");
        ASSERT_TRUE(NotesFileWriter(store).save(notesFile).ok());
    }

    // The exit code and what the tool said on stderr.
    std::pair<int, QString> print(const QStringList &options) const
    {
        QProcessEnvironment environment = CliEnvironment(dir);
        // Both display variables are removed, so the print command has to work with no display at
        // all.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // as from a terminal without a display
        environment.remove(QStringLiteral("DISPLAY"));
        // The options a test passes are appended after the fixed print, file and --pdf arguments.
        const CliRun run = RunCli(QStringList{"print", notesFile, "--pdf", pdf} + options, environment);
        return {run.exitCode, run.messages};
    }

    // The note titles in the order the PDF's text shows them.
    QStringList titlesInPdf() const
    {
        QStringList titles;
        // A title line: its number in the list, the title, the category in brackets.
        const QRegularExpression titleLine(QStringLiteral("^\\d+\\s+(\\S+) \\((Arbeit|Privat)\\)$"));
        for (const QString &line : PdfText(pdf).split(u'\n')) {
            if (const QRegularExpressionMatch match = titleLine.match(line); match.hasMatch())
                titles << match.captured(1);
        }
        return titles;
    }

    QTemporaryDir dir;
    QString notesFile;
    // dir is declared before pdf and so is already created when this initialiser runs; a test may
    // still point pdf elsewhere before printing.
    QString pdf = dir.filePath("liste.pdf");
    QMap<QString, int> ids;
};

TEST_F(PrintCommandTest, WritesTheListOfAllNotesSortedByTitleAsPdf)
{
    const auto [exitCode, said] = print({"--headline", "Meine Liste"});

    EXPECT_EQ(exitCode, 0) << said.toStdString();
    // The tool's last line on stderr gives the page count.
    EXPECT_TRUE(said.endsWith(QStringLiteral("1 Seiten\n"))) << said.toStdString();
    const QString text = PdfText(pdf);
    // The headline is followed by the print date.
    EXPECT_TRUE(text.contains(QStringLiteral("Meine Liste, Ausdruck vom "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Text von Mango")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1")));
    // The titles come out sorted although they were added as Zebra, Apfel, Mango.
    EXPECT_EQ(titlesInPdf(), QStringList({"Apfel", "Mango", "Zebra"}));
    // A4 is the page size when no layout is given.
    EXPECT_TRUE(PdfToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
}

TEST_F(PrintCommandTest, PrintsOneCategoryOrTheMarkedNotesOnA5)
{
    EXPECT_EQ(print({"--category", "Arbeit"}).first, 0);
    EXPECT_EQ(titlesInPdf(), QStringList({"Mango", "Zebra"}));
    // Without --headline, the heading names the layout.
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Notizenliste A4")));

    const QString marks = dir.filePath("druck.MAK");
    ASSERT_TRUE(
        WriteTestFile(marks, QByteArray::number(ids["Zebra"]) + "\n" + QByteArray::number(ids["Apfel"])));
    EXPECT_EQ(print({"--marked", marks, "--layout", "A5"}).first, 0);
    EXPECT_EQ(titlesInPdf(), QStringList({"Apfel", "Zebra"}));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Notizenliste A5")));
    EXPECT_TRUE(PdfToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A5)")));
}

TEST_F(PrintCommandTest, AnUnwritableTargetFailsAndLeavesNoFile)
{
    // The target directory does not exist: exit code 1, a message on stderr, and no PDF file left
    // behind.
    pdf = dir.filePath("fehlt/liste.pdf");
    const auto [exitCode, said] = print({});
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(said.contains(QStringLiteral("konnte nicht geschrieben werden"))) << said.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
