#pragma once

#include <QString>
#include <QStringList>

// Starts other programs for us. Every process the program starts goes through one of these, so
// tests can record what would start instead of starting it. A program always gets its arguments
// as a list: nothing passes through a shell.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program without waiting for it and without reading its output; false when it
    // could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Whether the program can be started: an executable path, or a name found on PATH.
    virtual bool isInstalled(const QString &program) const = 0;
};
