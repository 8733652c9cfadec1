#pragma once

#include "Hints.h"

#include <QBoxLayout>
#include <QFrame>
#include <QString>
#include <QStyle>
#include <QToolButton>

// Small helpers for the panels that build the main window's controls by hand.
namespace WidgetBuilding {

// Room around the panels' contents, in pixels.
inline constexpr int Gap = 3;

template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QFrame *panel(const char *name, QWidget *parent = nullptr)
{
    return named(new QFrame(parent), name);
}

// A flat button with a picture of the style.
inline QToolButton *speedButton(const char *name, QStyle::StandardPixmap icon, const QString &hint)
{
    QToolButton *button = named(new QToolButton, name);
    button->setAutoRaise(true);
    button->setIcon(button->style()->standardIcon(icon));
    SetHint(button, hint);
    return button;
}

// A layout with the given margin all round and the panels' gap between its items.
template <typename Layout> Layout *tightLayout(Layout *layout, int margin = 0)
{
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(Gap);
    return layout;
}

} // namespace WidgetBuilding
