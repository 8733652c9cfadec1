#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// What one run of the command-line tool gave.
struct CliRun
{
    int exitCode = -1; // -1 when it did not finish in time
    QString output;    // standard output
    QString messages;  // standard error
};

// The user's environment with home and settings in the test's directory.
inline QProcessEnvironment CliEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    return environment;
}

// Runs the tool as a user would from a terminal.
inline CliRun RunCli(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QUILLBOX_CLI), arguments);
    if (!cli.waitForFinished(30000))
        return {};
    return {cli.exitCode(), QString::fromLocal8Bit(cli.readAllStandardOutput()),
            QString::fromLocal8Bit(cli.readAllStandardError())};
}
