/*
 * Checks how StartArguments turns a command line into a file to open, a terminal answer (help or
 * version) or a named mistake, and how startFile weighs that file against the start-file setting
 * and the Alt key. Each test builds its arguments through the local parse helper, which puts the
 * program name in front, so the cases list only what a user would type. The cases are tables
 * walked in a loop, so a new case needs only a new row.
 */
#include "app/StartArguments.h"

#include "QStringPrinter.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Each argument is converted from UTF-8, so names with non-ASCII letters such as "Büro" reach the
// parser as the characters a terminal would deliver.
StartArguments parse(std::initializer_list<const char *> arguments)
{
    // The first entry stands for the program name, as in argv, and the parser is expected to skip
    // it.
    QStringList list{QStringLiteral("quillbox")};
    for (const char *argument : arguments)
        list << QString::fromUtf8(argument);
    return StartArguments::parse(list);
}

} // namespace

TEST(StartArguments, FileNamedOnTheCommandLineBecomesAbsolute)
{
    // Relative names are expected to be resolved against the current directory, so these
    // expectations are built from it rather than fixed.
    const QString here = QDir::currentPath();
    const struct
    {
        std::initializer_list<const char *> arguments;
        std::optional<QString> file;
    } cases[] = {
        {{}, std::nullopt},
        {{"/daten/Büro Notizen.dbqbx"}, QStringLiteral("/daten/Büro Notizen.dbqbx")},
        {{"Notizen.dbqbx"}, here + QStringLiteral("/Notizen.dbqbx")},
        {{"../x/./y.dbqbx"}, QDir::cleanPath(here + QStringLiteral("/../x/y.dbqbx"))},
        {{"file:///daten/Mein%20Ordner/a.dbqbx"}, QStringLiteral("/daten/Mein Ordner/a.dbqbx")},
        {{"--", "-seltsam.dbqbx"}, here + QStringLiteral("/-seltsam.dbqbx")},
        {{"-"}, here + QStringLiteral("/-")},
    };
    // Traced: with a current directory of /w, "../x/./y.dbqbx" expects
    // QDir::cleanPath("/w/../x/y.dbqbx"), which is "/x/y.dbqbx". A file: URL is decoded, so "%20"
    // becomes a space. After "--" a leading dash no longer marks an option, and a lone "-" is
    // taken as a file name.
    for (const auto &c : cases) {
        const StartArguments start = parse(c.arguments);
        // The answer is printed only when the check fails, to show which message the parser gave
        // for a line that should simply open a file.
        EXPECT_FALSE(start.answersOnly() || start.isMistaken()) << start.answer().toStdString();
        EXPECT_EQ(start.file(), c.file);
    }
}

TEST(StartArguments, HelpAndVersionAnswerOnTheTerminalEvenAmongMistakes)
{
    // Answers are compared by prefix only, because this test does not fix the text after the
    // prefix. The rows show that help outranks version in either order, that a file beside
    // --version still yields no file, and that Qt-only options like "-platform offscreen" don't
    // turn the line into a mistake.
    const struct
    {
        std::initializer_list<const char *> arguments;
        const char *answerStart;
    } cases[] = {
        {{"--help"}, "Aufruf: quillbox [NOTIZDATEI]"},
        {{"-h"}, "Aufruf: quillbox [NOTIZDATEI]"},
        {{"a.dbqbx", "--version"}, "Quillbox! 4.03 [Build vom "},
        {{"-v"}, "Quillbox! 4.03 [Build vom "},
        // Options that only Qt understands are still on the line when "--help" is looked for.
        {{"-platform", "offscreen", "--help"}, "Aufruf: quillbox [NOTIZDATEI]"},
        {{"--version", "--help"}, "Aufruf: quillbox [NOTIZDATEI]"},
    };
    for (const auto &c : cases) {
        const StartArguments start = parse(c.arguments);
        EXPECT_TRUE(start.answersOnly());
        EXPECT_FALSE(start.isMistaken());
        EXPECT_TRUE(start.answer().startsWith(QString::fromUtf8(c.answerStart)))
            << start.answer().toStdString();
        // An answer-only start opens nothing, even when a file name stands next to the option.
        EXPECT_EQ(start.file(), std::nullopt);
    }
}

TEST(StartArguments, MistakesAreNamedAndOpenNothing)
{
    const struct
    {
        std::initializer_list<const char *> arguments;
        const char *firstLine;
    } cases[] = {
        {{"--hilfe"}, "quillbox: Unbekannte Option „--hilfe“."},
        {{"a.dbqbx", "-x"}, "quillbox: Unbekannte Option „-x“."},
        {{"a.dbqbx", "b.dbqbx"},
         "quillbox: Es kann nur eine Notizdatei geöffnet werden, nicht „a.dbqbx“ und "
         "„b.dbqbx“."},
    };
    for (const auto &c : cases) {
        const StartArguments start = parse(c.arguments);
        EXPECT_TRUE(start.isMistaken());
        EXPECT_FALSE(start.answersOnly());
        // section with '\n', 0, 0 keeps the text up to the first line break. The next check
        // requires every mistake to end with the hint to call "--help", so a new mistake message
        // must keep that closing line.
        EXPECT_EQ(start.answer().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.firstLine));
        EXPECT_TRUE(start.answer().endsWith(QStringLiteral("„quillbox --help“ zeigt, wie das Programm "
                                                           "aufgerufen wird.\n")));
        EXPECT_EQ(start.file(), std::nullopt);
    }
}

// The command-line file beats both the "#LastFile#" and the "Nofile##" setting. Alt suppresses any
// start file, even one named on the command line. Without a file on the line, the setting decides
// and here gives the last file.
TEST(StartArguments, CommandLineFileBeforeTheStartFileButAltOpensNone)
{
    const QString last = QStringLiteral("/daten/zuletzt.dbqbx");
    const StartArguments withFile = parse({"/daten/neu.dbqbx"});
    const StartArguments withoutFile = parse({});
    EXPECT_EQ(withFile.startFile(QStringLiteral("#LastFile#"), last, false),
              QStringLiteral("/daten/neu.dbqbx"));
    EXPECT_EQ(withFile.startFile(QStringLiteral("Nofile##"), last, false),
              QStringLiteral("/daten/neu.dbqbx"));
    EXPECT_EQ(withFile.startFile(QStringLiteral("#LastFile#"), last, true), std::nullopt);
    EXPECT_EQ(withoutFile.startFile(QStringLiteral("#LastFile#"), last, false), last);
    EXPECT_EQ(withoutFile.startFile(QStringLiteral("#LastFile#"), last, true), std::nullopt);
}
