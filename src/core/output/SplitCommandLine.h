#pragma once

#include <QString>
#include <QStringList>

// Splits a command line into the program and its arguments at blanks. A part in double quotes
// belongs to one argument and loses its quotes ("\"/opt/My Editor/edit\" -n" gives two words);
// several blanks in a row separate only once.
QStringList SplitCommandLine(const QString &commandLine);
