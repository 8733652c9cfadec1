/*
 * Test double for ProcessLauncher: tests read `started` to see which programs were requested with
 * which arguments, and clear `startSucceeds` to make later starts report failure; a start is
 * recorded even when it reports failure.
 */
#pragma once

#include "QStringPrinter.h"
#include "output/LaunchCommand.h"
#include "output/ProcessLauncher.h"

#include <QSet>
#include <ostream>
#include <vector>

// Records what would start instead of starting it; "installed" are exactly the names given.
class RecordingProcessLauncher : public ProcessLauncher
{
public:
    explicit RecordingProcessLauncher(QSet<QString> installed = {}) : installed(std::move(installed)) {}

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started.push_back({program, arguments});
        return startSucceeds;
    }
    bool isInstalled(const QString &program) const override { return installed.contains(program); }

    QSet<QString> installed;
    bool startSucceeds = true;
    std::vector<LaunchCommand> started;
};

inline void PrintTo(const LaunchCommand &command, std::ostream *os)
{
    *os << command.program.toStdString();
    // Each argument is bracketed so empty arguments and ones with spaces stay visible, as in "prog
    // [a b] []".
    for (const QString &argument : command.arguments)
        *os << " [" << argument.toStdString() << ']';
}
