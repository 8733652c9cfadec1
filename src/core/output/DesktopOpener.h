#pragma once

#include "app/Result.h"

#include <QProcessEnvironment>
#include <QString>
#include <functional>

class HelpPages;
class ProcessLauncher;
struct LaunchCommand;

// Hands files, directories and web addresses to the programs of the user's desktop and starts
// command lines, all through one launcher. Holds no state besides where to start and where to
// read the environment, which is read anew on every call.
class DesktopOpener
{
public:
    using EnvironmentSource = std::function<QProcessEnvironment()>;

    explicit DesktopOpener(ProcessLauncher &launcher,
                           EnvironmentSource environment = &QProcessEnvironment::systemEnvironment);

    // Starts `program` (or, when empty, the desktop's opener) on the target: the program's words,
    // the words of `parameters`, then the target as one argument. A target that is neither an
    // existing path nor looks like a document or web address starts nothing. True when a process
    // was started; callers that pass only the target may ignore it, as the desktop shows no
    // error either.
    bool openDocument(const QString &target, const QString &program = {}, const QString &parameters = {});
    // Starts a command line, split at blanks with double quotes holding a word together, without
    // a shell and without waiting. False when it is empty or could not be started.
    bool runDetached(const QString &commandLine);
    // Starts a prepared command; the failure names the program.
    Status start(const LaunchCommand &command);
    // Opens a page of the local help; the failure says the page was not found or not opened.
    Status showHelpPage(const HelpPages &pages, const QString &page);

private:
    QStringList openerWords(const QString &program) const;

    ProcessLauncher &m_launcher;
    EnvironmentSource m_environment;
};
