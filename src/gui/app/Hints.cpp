#include "Hints.h"

#include <QAction>
#include <QWidget>

namespace {

const QChar Separator = QLatin1Char('|');

QString shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(Separator);
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(Separator);
    return bar < 0 ? hint : hint.mid(bar + 1);
}

// Widgets and actions carry tooltips and status tips alike, without a common base for them.
template <typename Target> void setHint(Target *target, const QString &hint)
{
    target->setToolTip(shortHint(hint));
    target->setStatusTip(longHint(hint));
}

} // namespace

void SetHint(QWidget *widget, const QString &hint)
{
    setHint(widget, hint);
}

void SetHint(QAction *action, const QString &hint)
{
    setHint(action, hint);
}
