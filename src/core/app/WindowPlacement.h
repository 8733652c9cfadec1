#pragma once

#include "Result.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <optional>

class SettingsFile;

// Where a window was and whether it was maximised, stored per machine in the settings file as
// "left^top^right^bottom^state^" (outer rectangle, right and bottom exclusive; state 1 normal,
// 2 minimised, 3 maximised).
class WindowPlacement
{
public:
    // A minimised window is remembered as a normal one, so that it never comes back minimised.
    WindowPlacement(const QRect &frame, Qt::WindowStates states);

    QRect frame() const { return QRect(m_left, m_top, m_right - m_left, m_bottom - m_top); }
    // The state to restore; nothing when the stored code is none of 1, 2, 3 (the state stays).
    std::optional<Qt::WindowState> state() const;

    // Nothing unless the first five fields are whole numbers and the rectangle has an area.
    static std::optional<WindowPlacement> parse(const QString &value);
    QString format() const;

    // The settings section of this machine: its host name + ":WinPos".
    static QString sectionName();
    static std::optional<WindowPlacement> load(const SettingsFile &settings, const QString &key);
    Status store(SettingsFile &settings, const QString &key) const;

private:
    WindowPlacement(int left, int top, int right, int bottom, int stateCode);

    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    int m_stateCode;
};

// Where a stored outer rectangle goes on the screens there are now: unchanged while it lies wholly
// on them (spanning several is fine); otherwise, say after a monitor was unplugged or the
// resolution lowered, shrunk to the primary screen's free area and moved the least distance into it.
QRect FitOntoScreens(const QRect &frame, const QList<QRect> &screens, const QRect &primaryArea);

// The main window's size on a screen when no placement is stored: 50 pixels smaller than a screen
// up to 800 × 600, 100 pixels smaller than a larger one. A screen of 640 × 480 or less is filled.
QSize DefaultMainWindowSize(const QSize &screenSize);
