/*
 * Collects the German texts of the file links as constants and small builders; the builders only
 * fill numbers and paths into fixed wording, and "\r" serves as line break in the longer messages.
 */
#pragma once

#include <QString>

// The user-visible texts of the file links: the "Dateien" page, its commands and the link tools.
namespace AttachmentTexts {

// Column headings in display order: name, type, directory, date.
inline const QString GridTitles[] = {QStringLiteral("Dateiname"), QStringLiteral("Typ"),
                                     QStringLiteral("Verzeichnis"), QStringLiteral("Datum")};

// The found status is a single blank, so only a missing file shows readable text.
inline const QString FileFound = QStringLiteral(" ");
inline const QString FileNotFound = QStringLiteral(" Datei nicht gefunden! ");
inline const QString NoFiles = QStringLiteral("( Dateien: 0 )");
// Row and count are inserted as given: (3, 12) gives "( Datei: 3 von 12 )".
inline QString fileOfFiles(int row, int count)
{
    return QStringLiteral("( Datei: %1 von %2 )").arg(row).arg(count);
}

// The note page's count of links; empty when the note has none (the label is hidden then).
inline QString linkCount(int files, int pictures)
{
    // (2, 0) gives "2 Datei(en)", (2, 1) gives both parts, and (0, 0) falls through to an empty
    // string.
    if (files > 0 && pictures > 0)
        return QStringLiteral("%1 Datei(en), %2 Bild(er)").arg(files).arg(pictures);
    if (files > 0)
        return QStringLiteral("%1 Datei(en)").arg(files);
    if (pictures > 0)
        return QStringLiteral("%1 Bild(er)").arg(pictures);
    return {};
}

inline const QString ConfirmRemoveCaption = QStringLiteral("Entfernen bestätigen");
inline const QString ConfirmRemoveLinks =
    QStringLiteral("Wollen Sie die Dateiverknüpfung(en) wirklich entfernen?");
inline const QString ConfirmDeleteCaption = QStringLiteral("Löschen bestätigen");
inline const QString ConfirmDeleteFiles =
    QStringLiteral("Wollen Sie die Datei(en) wirklich löschen und deren Verknüpfung(en) entfernen? \r\r"
                   "Vorgang kann nicht rückgängig gemacht werden!");

inline QString moveFailed(const QString &oldPath, const QString &newPath, const QString &reason)
{
    // The three-argument arg fills %1 to %3 in one pass, so a path that itself contains "%2" is
    // not replaced again.
    return QStringLiteral("Die Datei %1 konnte nicht nach %2 verschoben werden.\r%3\r\r"
                          "Die Verknüpfung bleibt unverändert.")
        .arg(oldPath, newPath, reason);
}
inline const QString TargetExists = QStringLiteral("Dort gibt es bereits eine Datei dieses Namens.");
// `failures`: one line per file, its path and the reason.
inline QString deleteFailed(const QString &failures)
{
    return QStringLiteral("Diese Dateien konnten nicht gelöscht werden; ihre Verknüpfungen bleiben "
                          "erhalten:\r\r%1")
        .arg(failures);
}

inline QString lostLinksFound(int count)
{
    return QStringLiteral("%1 verlorene Verknüpfungen gefunden.").arg(count);
}

inline QString linkedSpace(const QString &files, const QString &pictures, const QString &total)
{
    // Built by concatenation from sizes the caller has already formatted; the tabs set the three
    // values in a column.
    return QStringLiteral("Die verknüpften Bilddateien und sonstigen Dateien nehmen\rfolgenden Speicherplatz "
                          "in Anspruch:\r\rDateien: \t") +
           files + QStringLiteral("\rBilder:  \t\t") + pictures + QStringLiteral("\r\rTotal:   \t\t") + total;
}

} // namespace AttachmentTexts
