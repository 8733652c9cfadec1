#pragma once

#include <QString>

// Hands a file, directory or web address to the desktop, which opens it with the user's preferred
// program. The target travels as one URL, never through a shell. False when nothing was started.
bool OpenDocument(const QString &pathOrUrl);
