#pragma once

#include <QString>
#include <QStringList>

// The texts of opening things with the desktop, together so they can be compared at a glance.
// "\r" is the line break of the program's message boxes.
namespace DesktopTexts {

inline QString programNotStarted(const QString &program)
{
    return QStringLiteral("Das Programm \"%1\" konnte nicht gestartet werden.").arg(program);
}

// Help pages
inline QString helpPageMissing(const QString &page, const QStringList &directories)
{
    return QStringLiteral("Die Hilfeseite \"%1\" wurde nicht gefunden.\rGesucht in:\r%2")
        .arg(page, directories.join(QLatin1Char('\r')));
}
inline QString helpPageNotOpened(const QString &path)
{
    return QStringLiteral("Die Hilfeseite \"%1\" konnte nicht geöffnet werden.").arg(path);
}

// Linked files
inline QString linkedFileMissing(const QString &path)
{
    return QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(path);
}
inline const QString PrintCommandMissing =
    QStringLiteral("Die Datei kann nicht gedruckt werden: der Druckbefehl \"lp\" ist nicht installiert.\r"
                   "Bitte installieren Sie das Drucksystem CUPS (Paket \"cups-client\").");

// Web button
inline const QString NoBrowserSet = QStringLiteral(
    "Sie müssen zunächst unter dem Menü \"Extras\", \"Optionen\" im Register \"Internet\" den benutzen "
    "Browser angeben!");
inline const QString NoWebAddressInNote = QStringLiteral(
    "Die aktuelle Notiz hat keine Angaben über eine Internetadresse\r\rBrowser trotzdem starten?");

} // namespace DesktopTexts
