#pragma once

#include "LaunchCommand.h"
#include "app/Result.h"

class ProcessLauncher;

// "Öffnen im Editor": the first installed of the usual desktop text editors, gedit first;
// without any, the desktop's opener decides.
LaunchCommand EditorCommand(const ProcessLauncher &launcher, const QString &path);

// Printing a linked file: handed to the print system's "lp" as one argument. Fails with a German
// text when the file or "lp" is missing.
Result<LaunchCommand> PrintCommand(const ProcessLauncher &launcher, const QString &path);
