#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program: open a notes file (the desktop hands one over with
// "quillbox FILE"), or only answer on the terminal — the help, the version, or what was wrong
// with the call.
class StartArguments
{
public:
    // arguments[0] is the program itself, as QCoreApplication::arguments() gives it.
    static StartArguments parse(const QStringList &arguments);
    // main()'s arguments before Qt runs, so that "--help" needs no display.
    static QStringList fromCommandLine(int argc, char **argv);

    // Help and version end the program before any window opens; they win over any mistake in the
    // same call, so they answer even among options that only Qt itself understands.
    bool answersOnly() const { return m_request == Request::Help || m_request == Request::Version; }
    bool isMistaken() const { return m_request == Request::Mistake; }
    // The text for the terminal; empty when the window is to start.
    const QString &answer() const { return m_answer; }
    // Writes the answer (a mistake to standard error) and gives the program's exit code.
    int printAnswer() const;

    // The notes file the command line names, as an absolute path.
    const std::optional<QString> &file() const { return m_file; }

    // The notes file to open at start: the one on the command line before the configured start
    // file; holding Alt still opens none, the way out of a file that cannot be loaded.
    std::optional<QString> startFile(const QString &loadFileSetting, const QString &lastFileName,
                                     bool altHeld) const;

private:
    enum class Request { Start, Help, Version, Mistake };

    static StartArguments answering(Request request, QString text);
    static QString absolutePath(const QString &argument);

    Request m_request = Request::Start;
    QString m_answer;
    std::optional<QString> m_file;
};
