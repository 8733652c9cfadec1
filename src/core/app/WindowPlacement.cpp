/*
 * Converts window rectangles to and from the "^"-separated settings value, kept per machine, and
 * fits stored or default sizes to the screens present now. Right and bottom edges are held
 * exclusive throughout, so the QRect constructor and frame() give back the same rectangle.
 */
#include "WindowPlacement.h"

#include "FieldHelpers.h"
#include "SettingsFile.h"

#include <QRegion>
#include <QSysInfo>

#include <algorithm>
#include <limits>

namespace {

const QChar separator(u'^');

constexpr int normalCode = 1;
constexpr int minimisedCode = 2;
constexpr int maximisedCode = 3;

int shrunkBy(int screenExtent, int smallScreen, int mediumScreen)
{
    if (screenExtent <= smallScreen)
        return screenExtent;
    // Width 1024 with limits 640 and 800 gives 924, 800 gives 750, and 640 stays 640.
    return screenExtent - (screenExtent <= mediumScreen ? 50 : 100);
}

} // namespace

// Right is left + width rather than QRect::right(), which would be one less.
WindowPlacement::WindowPlacement(const QRect &frame, Qt::WindowStates states)
    : WindowPlacement(frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height(),
                      states.testFlag(Qt::WindowMaximized) ? maximisedCode : normalCode)
{
}

WindowPlacement::WindowPlacement(int left, int top, int right, int bottom, int stateCode)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_stateCode(stateCode)
{
}

std::optional<Qt::WindowState> WindowPlacement::state() const
{
    switch (m_stateCode) {
    case normalCode:
        return Qt::WindowNoState;
    case minimisedCode:
        return Qt::WindowMinimized;
    case maximisedCode:
        return Qt::WindowMaximized;
    default:
        return std::nullopt;
    }
}

std::optional<WindowPlacement> WindowPlacement::parse(const QString &value)
{
    int numbers[5];
    for (int n = 1; n <= 5; ++n) {
        bool isNumber = false;
        // A missing field fails toInt just as text does; fields after the fifth are ignored, and
        // the state code is left for state() to judge.
        numbers[n - 1] = GetField(separator, value, n).toInt(&isNumber, 10);
        if (!isNumber)
            return std::nullopt;
    }
    const auto [left, top, right, bottom, stateCode] = numbers;
    // An empty rectangle would make the window vanish; a giant one does not fit the coordinates.
    const qint64 width = qint64(right) - left, height = qint64(bottom) - top;
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max())
        return std::nullopt;
    return WindowPlacement(left, top, right, bottom, stateCode);
}

QString WindowPlacement::format() const
{
    QString value;
    // Each number is followed by "^", the last too: "10^20^810^620^1^".
    for (const int number : {m_left, m_top, m_right, m_bottom, m_stateCode})
        value += QString::number(number) + separator;
    return value;
}

QString WindowPlacement::sectionName()
{
    return QSysInfo::machineHostName() + QStringLiteral(":WinPos");
}

std::optional<WindowPlacement> WindowPlacement::load(const SettingsFile &settings, const QString &key)
{
    return parse(settings.readString(sectionName(), key));
}

Status WindowPlacement::store(SettingsFile &settings, const QString &key) const
{
    return settings.writeString(sectionName(), key, format());
}

QRect FitOntoScreens(const QRect &frame, const QList<QRect> &screens, const QRect &primaryArea)
{
    QRegion desktop;
    for (const QRect &screen : screens)
        desktop += screen;
    // Unchanged also when the primary area is empty, since there is nowhere to move the frame.
    if (QRegion(frame).subtracted(desktop).isEmpty() || primaryArea.isEmpty())
        return frame;
    const QSize size = frame.size().boundedTo(primaryArea.size());
    // The clamp's lower bound never exceeds its upper one, since size was bounded to the area
    // first: 800 × 600 at x 2000 in a 1920-wide area starting at 0 ends at x 1120.
    const int left =
        std::clamp(frame.left(), primaryArea.left(), primaryArea.left() + primaryArea.width() - size.width());
    const int top =
        std::clamp(frame.top(), primaryArea.top(), primaryArea.top() + primaryArea.height() - size.height());
    return QRect(QPoint(left, top), size);
}

QSize DefaultMainWindowSize(const QSize &screenSize)
{
    return QSize(shrunkBy(screenSize.width(), 640, 800), shrunkBy(screenSize.height(), 480, 600));
}
