#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;
class QWidget;

// Gives the controls of a window the program's standard font. Each control's size is the base
// size plus its "helpContext" property (an int, 0 when unset; layouts use -1 for one point less).
// Input controls (edits, combo boxes, trees, multi-line editors, grids) are set to regular style;
// labels, buttons, panels, lists and the like keep the weight their layout gave them.
void ApplyStandardFont(QWidget *window, const QString &family = QStringLiteral("Arial"), int baseSize = 10);

// The text as it fits into maxWidth pixels: unchanged when it fits with a little margin, else its
// longest leading part followed by "...", or "..." alone when nothing more fits.
QString FitText(int maxWidth, const QFontMetrics &metrics, const QString &text);

// A path or title as a menu entry's caption: its "&" are letters, not the entry's shortcut.
QString LiteralMenuText(QString text);

// A password entry: its text masked with "*", as the program has always masked passwords,
// whatever the style's own bullet is.
QLineEdit *PasswordEntry(const QString &name, QWidget *parent);

// Waits the given time; with processEvents the GUI stays responsive meanwhile.
void WaitMilliseconds(int ms, bool processEvents);
