/*
 * Filters every event of the application; while tooltips are switched off, each tooltip event is
 * swallowed before any widget sees it.
 */
#include "TooltipSwitch.h"

#include <QCoreApplication>
#include <QEvent>

TooltipSwitch::TooltipSwitch(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TooltipSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_shown && event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}
