#include "Hints.h"

#include <QAction>
#include <QWidget>

namespace {
const QChar Separator = QLatin1Char('|');
}

QString ShortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(Separator);
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(Separator);
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(ShortHint(hint));
    widget->setStatusTip(LongHint(hint));
}

void SetHint(QAction *action, const QString &hint)
{
    action->setToolTip(ShortHint(hint));
    action->setStatusTip(LongHint(hint));
}
