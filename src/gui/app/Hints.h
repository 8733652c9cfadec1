#pragma once

#include <QString>

class QAction;
class QWidget;

// A hint is stored as "short|long": the short part is the tooltip, the long part goes to the
// status bar. A hint without "|" is both.
void SetHint(QWidget *widget, const QString &hint);
void SetHint(QAction *action, const QString &hint);
