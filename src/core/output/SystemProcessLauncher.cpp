/*
 * Starts programs with QProcess, detached and with their standard streams on the null device.
 * Installation is checked by path or by a PATH search.
 */
#include "SystemProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool SystemProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The started program gets no console of ours: its output would only clutter our terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool SystemProcessLauncher::isInstalled(const QString &program) const
{
    // A name holding a slash is taken as a path and must be an executable file.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}
