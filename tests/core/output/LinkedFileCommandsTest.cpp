/*
 * Checks how launch commands for linked files are built. EditorCommand picks the preferred editor
 * among those installed and otherwise falls back to xdg-open; PrintCommand hands the file to lp or
 * says what is missing. A RecordingProcessLauncher is built from the set of program names it
 * treats as installed, and the fixture creates an empty document whose name contains blanks.
 */
#include "output/LinkedFileCommands.h"
#include "RecordingProcessLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LinkedFileCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    // The blanks in the name check that the path reaches the program as a single argument.
    const QString document = dir.filePath(QStringLiteral("Brief an Anna.odt"));
};

} // namespace

TEST_F(LinkedFileCommandsTest, EditorIsTheFirstInstalledElseTheStandardOpener)
{
    struct Case
    {
        QSet<QString> installed;
        QString expected;
    };
    // gedit wins over kate and mousepad, kate wins over mousepad, and gnome-text-editor wins over
    // pluma. emacs is not a candidate, so the standard opener is used.
    const Case cases[] = {
        {{"kate", "gedit", "mousepad"}, "gedit"},
        {{"mousepad", "kate"}, "kate"},
        {{"featherpad", "xdg-open"}, "featherpad"},
        {{"gnome-text-editor", "pluma"}, "gnome-text-editor"},
        {{"emacs"}, "xdg-open"},
        {{}, "xdg-open"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditorCommand(RecordingProcessLauncher(c.installed), document),
                  (LaunchCommand{c.expected, {document}}));

    // A relative name beginning with "-" must not reach the editor as an option.
    EXPECT_TRUE(EditorCommand(RecordingProcessLauncher(), QStringLiteral("-n.txt"))
                    .arguments.first()
                    .startsWith('/'));
}

TEST_F(LinkedFileCommandsTest, PrintingHandsTheFileToLpAsOneArgument)
{
    const Result<LaunchCommand> print =
        PrintCommand(RecordingProcessLauncher({QStringLiteral("lp")}), document);
    ASSERT_TRUE(print.ok());
    EXPECT_EQ(*print, (LaunchCommand{"lp", {document}}));
}

TEST_F(LinkedFileCommandsTest, PrintingSaysWhatIsMissing)
{
    // The lp check comes first; with lp installed, a file that does not exist gives the not-found
    // message.
    EXPECT_EQ(
        PrintCommand(RecordingProcessLauncher(), document).error(),
        QStringLiteral("Die Datei kann nicht gedruckt werden: der Druckbefehl \"lp\" ist nicht installiert.\r"
                       "Bitte installieren Sie das Drucksystem CUPS (Paket \"cups-client\")."));
    const QString missing = dir.filePath(QStringLiteral("weg.pdf"));
    EXPECT_EQ(PrintCommand(RecordingProcessLauncher({QStringLiteral("lp")}), missing).error(),
              QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(missing));
}
