/*
 * Implements the interaction seam for the terminal. Messages, questions and password labels are
 * recorded in m_texts, and messages and questions are printed to standard error. Answers and typed
 * passwords are read from standard input only when both standard input and standard error are
 * terminals. Text input and the file choosers always return nullopt, which callers see as a
 * cancel.
 */
#include "TerminalInteraction.h"

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

bool onTerminal()
{
    // Both streams must be terminals, because the prompt goes to standard error and the reply
    // comes from standard input.
    return isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
}

void printError(const QString &text)
{
    PrintText(stderr, text);
}

std::optional<QString> readTerminalLine()
{
    std::string line;
    // Reads up to the newline without keeping it. A last line that ends at end of input without a
    // newline is still returned.
    for (int c; (c = std::fgetc(stdin)) != EOF && c != '\n';)
        line.push_back(char(c));
    // Only an empty read at end of input counts as no line. An empty line the user typed gives an
    // empty string.
    if (line.empty() && std::feof(stdin))
        return std::nullopt;
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

// Reads one line with the terminal's echo switched off.
std::optional<QString> readHiddenLine()
{
    termios saved{};
    // When standard input is not a terminal, tcgetattr fails and the line is read without touching
    // the echo.
    const bool canHide = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (canHide) {
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    const std::optional<QString> line = readTerminalLine();
    if (canHide)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // The Enter typed while echo was off did not show, so a newline is printed to put the next
    // output on its own line.
    std::fprintf(stderr, "\n");
    return line;
}

} // namespace

void PrintText(std::FILE *stream, const QString &text)
{
    QString shown = text;
    // "\r\n" is replaced before any lone "\r". In the other order, "\r\n" would become two line
    // breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QByteArray bytes = shown.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

TerminalInteraction::TerminalInteraction(bool answerYes, std::optional<QString> password)
    : m_answerYes(answerYes), m_password(std::move(password))
{
}

void TerminalInteraction::show(const QString &text)
{
    m_texts << text;
    printError(text + u'\n');
}

void TerminalInteraction::inform(const QString &text, const QString &)
{
    show(text);
}

void TerminalInteraction::warn(const QString &text, const QString &)
{
    show(text);
}

Interaction::Answer TerminalInteraction::ask(const QString &text, Buttons, Icon, const QString &)
{
    m_texts << text;
    printError(text + u'\n');
    if (m_answerYes) {
        printError(QStringLiteral("-> Ja (--yes)\n"));
        return Answer::Yes;
    }
    if (!onTerminal()) {
        printError(QStringLiteral("-> Nein (keine Eingabe möglich; --yes beantwortet Fragen mit Ja)\n"));
        return Answer::No;
    }
    printError(QStringLiteral("[j/N] "));
    // End of input gives an empty reply. That reply, and any reply other than j, ja, y or yes in
    // any case, counts as No.
    const QString reply = readTerminalLine().value_or(QString()).trimmed().toLower();
    return reply == u"j" || reply == u"ja" || reply == u"y" || reply == u"yes" ? Answer::Yes : Answer::No;
}

std::optional<QString> TerminalInteraction::inputText(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> TerminalInteraction::askPassword(const QString &label, const QString &fileName)
{
    m_texts << label;
    // The label is recorded even when the password comes from the file, so the recorded texts are
    // the same either way.
    if (m_password)
        return m_password;
    printError(label + u'\n');
    if (!onTerminal()) {
        printError(QStringLiteral("Kein Passwort: --password-file DATEI gibt es an.\n"));
        return std::nullopt;
    }
    printError(QStringLiteral("Passwort für %1: ").arg(fileName));
    return readHiddenLine();
}

std::optional<QString> TerminalInteraction::openFileName(const FileRequest &)
{
    return std::nullopt;
}

std::optional<QString> TerminalInteraction::saveFileName(const FileRequest &)
{
    return std::nullopt;
}

std::optional<QString> TerminalInteraction::directoryName(const FileRequest &)
{
    return std::nullopt;
}
