#pragma once

#include <QObject>

// Switches the tooltips of the whole program on and off ("Quickinfo anzeigen"); the status bar's
// long hints stay.
class TooltipSwitch : public QObject
{
    Q_OBJECT

public:
    // Watches every widget of the application while it lives.
    explicit TooltipSwitch(QObject *parent = nullptr);

    void setShown(bool shown) { m_shown = shown; }
    bool shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_shown = true;
};
