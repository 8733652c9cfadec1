#pragma once

#include "app/Result.h"

#include <QString>

#include <functional>

// Takes a linked file away when the user deletes it: into the desktop's trash where there is one
// for it, so that a slip can be undone there; deleted for good only where there is none. A
// directory is refused (a link never means a whole folder). The failure text is the German reason.
Status DisposeOfFile(const QString &path);

using FileDisposer = std::function<Status(const QString &path)>;
