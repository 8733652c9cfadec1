#pragma once

#include "Result.h"

#include <QString>

// The user's icon list for the icon editor: made as one empty 16 × 16 bitmap when there is none
// yet, so the editor has a file to open. An existing list is never touched.
Status EnsureIconListFile(const QString &path);
