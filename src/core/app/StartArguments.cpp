/*
 * Turns the command line into one request: start with at most one notes file, help, version or a
 * mistake, each carrying the text to print. parse walks the arguments, and absolutePath turns the
 * file argument into a clean absolute path. printAnswer writes the text and gives the exit code.
 * startFile chooses between the named file and the configured choice.
 */
#include "StartArguments.h"

#include "BuildStamp.h"
#include "StartFileChoice.h"
#include "store/StoreTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace {

const QString HelpText =
    QStringLiteral("Aufruf: quillbox [NOTIZDATEI]\n"
                   "        quillbox --help | --version\n"
                   "\n"
                   "Quillbox! verwaltet Notizen in einer Notizdatei (*.dbqbx).\n"
                   "\n"
                   "  NOTIZDATEI      öffnet diese Notizdatei statt der Datei, die unter\n"
                   "                  „Extras“ > „Optionen...“ > „Programmstart“ eingestellt ist\n"
                   "  -h, --help      zeigt diese Hilfe und beendet das Programm\n"
                   "  -v, --version   zeigt die Programmversion und beendet das Programm\n"
                   "  --              alles Weitere ist ein Dateiname, auch wenn es mit „-“ beginnt\n"
                   "\n"
                   "Wer beim Start die Alt-Taste gedrückt hält, startet ohne Notizdatei.\n");

const QString SeeHelp = QStringLiteral("„quillbox --help“ zeigt, wie das Programm aufgerufen wird.\n");

QString unknownOption(const QString &option)
{
    return QStringLiteral("quillbox: Unbekannte Option „%1“.\n").arg(option) + SeeHelp;
}

QString secondFile(const QString &first, const QString &second)
{
    return QStringLiteral("quillbox: Es kann nur eine Notizdatei geöffnet werden, nicht „%1“ und „%2“.\n")
               .arg(first, second) +
           SeeHelp;
}

// The about box's title and build stamp.
QString versionText()
{
    return StoreTexts::ProgramTitle + QStringLiteral(" [Build vom %1]\n").arg(BuildStamp::text());
}

} // namespace

StartArguments StartArguments::parse(const QStringList &arguments)
{
    StartArguments start;
    QString firstFile;
    bool optionsEnded = false;
    // Skips the program's name. A lone "-" counts as a file name, since an option needs more than
    // one character, and after "--" nothing is an option.
    for (const QString &argument : arguments.mid(1)) {
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        // Help returns at once, overriding a version or mistake found before it.
        if (isOption && (argument == QLatin1String("--help") || argument == QLatin1String("-h")))
            return answering(Request::Help, HelpText);
        if (isOption && (argument == QLatin1String("--version") || argument == QLatin1String("-v")))
            start = answering(Request::Version, versionText());
        // Once a version or mistake is recorded, only a later help changes the result and nothing
        // else is checked, so "-v -x" still prints the version.
        if (start.m_request != Request::Start)
            continue; // a later "--help" still wins
        if (isOption && argument == QLatin1String("--"))
            optionsEnded = true;
        else if (isOption)
            start = answering(Request::Mistake, unknownOption(argument));
        else if (start.m_file)
            start = answering(Request::Mistake, secondFile(firstFile, argument));
        else {
            // firstFile keeps the argument as typed for the message about a second file, while
            // m_file holds its absolute path.
            firstFile = argument;
            start.m_file = absolutePath(argument);
        }
    }
    return start;
}

QStringList StartArguments::fromCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

StartArguments StartArguments::answering(Request request, QString text)
{
    StartArguments start;
    start.m_request = request;
    start.m_answer = std::move(text);
    return start;
}

QString StartArguments::absolutePath(const QString &argument)
{
    // A file manager may hand over a "file:" address; any other argument is a path, relative ones
    // to the directory the program was started in. Links are not resolved: a notes file that is a
    // link must stay one when it is saved.
    const QUrl url(argument);
    const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
    // cleanPath removes "." and ".." parts and doubled slashes: "notes/../a.dbqbx" started in
    // /home gives "/home/a.dbqbx".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

int StartArguments::printAnswer() const
{
    std::FILE *stream = isMistaken() ? stderr : stdout;
    std::fputs(m_answer.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    // Exit code 2 for a wrong call, 0 after help or version.
    return isMistaken() ? 2 : 0;
}

std::optional<QString> StartArguments::startFile(const QString &loadFileSetting, const QString &lastFileName,
                                                 bool altHeld) const
{
    // Holding Alt sets a named file aside as well, leaving the choice to StartFileChoice with
    // altHeld set.
    if (m_file && !altHeld)
        return m_file;
    return StartFileChoice::fileToOpen(loadFileSetting, lastFileName, altHeld);
}
