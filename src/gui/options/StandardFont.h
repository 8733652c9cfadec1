#pragma once

#include <QString>

class AppSettings;
class QWidget;

// The family to ask for: an installed one as it is; the families the program has always named
// ("Arial", "MS Sans Serif"), which the font configuration replaces by a look-alike; any other
// family that is not installed gives the system's sans-serif font instead of whatever bitmap font
// a failed match would bring.
QString InstalledFontFamily(const QString &family);

// Gives the window the standard font of the settings and its controls the program's standard
// font.
void ApplyFontSettings(QWidget &window, const AppSettings &settings);
