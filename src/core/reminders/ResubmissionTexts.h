#pragma once

#include <QString>

// The texts of resubmissions, together so they can be compared at a glance.
namespace ResubmissionTexts {

// The banner over the note list after new resubmissions were found.
inline const QString Banner = QStringLiteral("Es sind neue bzw. noch ungelesene Wiedervorlagen vorhanden!");
inline const QString BannerOk = QStringLiteral("Ok");

// The status bar's resubmission date of a note without one.
inline const QString NoDate = QStringLiteral("(ohne)");

// The desktop message for a user who keeps the window hidden in the tray.
inline const QString TrayCaption = QStringLiteral("Wiedervorlage");
inline QString trayMessage(int count)
{
    if (count == 1)
        return QStringLiteral("Es ist eine neue bzw. noch ungelesene Wiedervorlage vorhanden.");
    return QStringLiteral("Es sind ") + QString::number(count) +
           QStringLiteral(" neue bzw. noch ungelesene Wiedervorlagen vorhanden.");
}

} // namespace ResubmissionTexts
