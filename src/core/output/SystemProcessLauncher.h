#pragma once

#include "ProcessLauncher.h"

// The launcher of the running program: real processes, detached from ours.
class SystemProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool isInstalled(const QString &program) const override;
};
