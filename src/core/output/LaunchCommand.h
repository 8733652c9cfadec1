#pragma once

#include <QString>
#include <QStringList>

// A program and the arguments it gets, one list entry per argument, ready for a ProcessLauncher.
struct LaunchCommand
{
    QString program;
    QStringList arguments;

    bool operator==(const LaunchCommand &) const = default;
};
