/*
 * Turns a system error number into a German reason and wraps reasons into the read and write
 * failure messages the callers show. fileErrorReason maps several related numbers to one shared
 * text and hands the not-a-file cases to notAFileReason so the path gets named. Unknown numbers
 * fall back to a text that carries the raw number. cannotReadText and cannotWriteText put the
 * reason after the sentence that names the file.
 */
#include "FileErrorText.h"

#include <cerrno>

QString fileErrorReason(int errorNumber, const QString &fileName)
{
    switch (errorNumber) {
    // Running out of quota is reported like a full disk, since the remedy for the user is the
    // same.
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß für das Dateisystem.");
    // Both numbers mean the path exists but cannot be used as a plain file, so the reason names
    // the file.
    case EISDIR:
    case ENXIO:
        return notAFileReason(fileName);
    case ENOENT:
        return QStringLiteral("Die Datei oder das Verzeichnis existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Verzeichnis.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält zu viele symbolische Verknüpfungen.");
    case EIO:
        return QStringLiteral("Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Arbeitsspeicher.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade verwendet.");
    case EXDEV:
        return QStringLiteral("Quelle und Ziel liegen auf verschiedenen Dateisystemen.");
    case EEXIST:
        return QStringLiteral("Die Datei existiert bereits.");
    // Zero means the call failed without setting errno, so no system cause can be named.
    case 0:
        return QStringLiteral("Unerwarteter Fehler.");
    // An unmapped number such as 99 gives "Unerwarteter Systemfehler Nr. 99."
    default:
        return QStringLiteral("Unerwarteter Systemfehler Nr. %1.").arg(errorNumber);
    }
}

QString notAFileReason(const QString &fileName)
{
    return QStringLiteral("%1 ist keine Datei.").arg(fileName);
}

QString writeProtectedReason()
{
    return QStringLiteral("Die Datei ist schreibgeschützt.");
}

QString cannotReadText(const QString &fileName, const QString &reason)
{
    // The reason follows after a space, so it must be a whole sentence of its own.
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden. %2").arg(fileName, reason);
}

QString cannotWriteText(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden. %2").arg(fileName, reason);
}
