/*
 * Gathers the import's user-facing German texts: fixed captions and filters, and functions that
 * fill in a file name, a count or a limit.
 */
#pragma once

#include <QString>

// What the import says to the user, in one place.
namespace ImportTexts {

inline const QString Caption = QStringLiteral("Notizen aus externer Datei importieren (in 5 Schritten)...");
inline const QString AssignmentMissing =
    QStringLiteral("Bitte nehmen Sie zunächst eine Zuordnung vor, bevor Sie weitermachen!");
inline const QString AllFilesFilter = QStringLiteral("Alle Dateien (*)");

inline QString fileNotFound(const QString &fileName)
{
    return QStringLiteral("Datei %1 nicht gefunden!").arg(fileName);
}

inline QString imported(int count)
{
    return QStringLiteral("Insgesamt %1 Notizen importiert!").arg(count);
}

inline QString notText(const QString &fileName)
{
    return QStringLiteral(
               "Die Datei %1 ist keine Textdatei (sie enthält Nullbytes) und wird nicht importiert.")
        .arg(fileName);
}

inline QString tooManyLines(const QString &fileName, int limit)
{
    // The two arg calls fill %1 with the file name and then %2 with the limit, in that order.
    return QStringLiteral("Die Datei %1 enthält mehr als %2 Datensätze und wird nicht importiert.")
        .arg(fileName)
        .arg(limit);
}

} // namespace ImportTexts
