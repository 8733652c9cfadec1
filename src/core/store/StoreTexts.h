/*
 * Collects the message and label texts of loading and saving as constants and small builders. Each
 * builder splices the given name, line or number into fixed German wording and returns a new
 * QString. A "\r\r" on both sides sets an inserted value apart as a paragraph of its own.
 */
#pragma once

#include <QString>

// The texts the loading and saving of notes files show, together so they can be compared at a
// glance. "\r" is the line break of the program's message boxes.
namespace StoreTexts {

inline const QString ProgramVersion = QStringLiteral("4.03");
// Formed once from ProgramVersion, so title and version cannot disagree; version1Question uses it.
inline const QString ProgramTitle = QStringLiteral("Quillbox! ") + ProgramVersion;

inline QString directoryMissing(const QString &directory)
{
    // The directory stands between two empty lines, so a long network path does not run into the
    // sentence.
    return QStringLiteral("Das Verzeichnis \r\r") + directory + QStringLiteral("\r\r") +
           QStringLiteral(" existiert nicht oder ist zur Zeit (z.B. im Netzwerk) nicht verfügbar!");
}

inline QString fileNotFound(const QString &fileName)
{
    // The file name is concatenated rather than passed through arg(), so a "%" in a path stays
    // literal.
    return QStringLiteral("Die Datei\r\r") + fileName + QStringLiteral(" wurde nicht gefunden!");
}
// A directory, pipe or device where a notes file was expected.
inline QString notAFile(const QString &fileName)
{
    return QStringLiteral("Die Datei\r\r") + fileName + QStringLiteral(" ist keine Datei!");
}

// States that the data file does not belong to the program; it takes no argument.
inline const QString ForeignFile = QStringLiteral("Datendatei gehört nicht zum Programm!");

inline const QString WholeFilePasswordLabel =
    QStringLiteral("Die Datei ist verschlüsselt und mit einem Passwort gesichert. Um diese zu öffnen, müssen "
                   "Sie das Passwort "
                   "eingeben.");

inline const QString WrongPassword = QStringLiteral("Falsches Passwort!");

// Unlike WindowsFile35Notice, this text refuses the file; the 3.5 notice lets it load and only
// warns that bold and underlining are lost.
inline const QString WindowsFileTooNew =
    QStringLiteral("Dies ist eine Windows-Datendatei, Programmversion ab 4.0, die von der MAC oder "
                   "Linux-Version nicht gelesen "
                   "werden kann. Speichern Sie die Datei in der Windows-Version als Unix-Datei-Version ab "
                   "(Speichern unter) und "
                   "öffnen Sie dann hier erneut.");

inline const QString WindowsFile35Notice = QStringLiteral(
    "Hinweis: Dies ist eine Windows-Datendatei, Programmversion 3.5, die von der MAC oder Linux-Version zwar "
    "gelesen werden kann, es gehen aber Textattribute (Fett, Unterstreichungen) verloren. \r\rFalls Sie "
    "diese "
    "Datei noch benötigen, sollten Sie nach Öffnen die Datei unter einem anderen Namen abspeichern.");

inline QString olderVersion(const QString &fileName, const QString &versionText)
{
    // Only the file name and the version text read from the file are spliced in. The current file
    // and program versions in the wording are fixed text, and the message announces a copy named
    // with "-alt".
    return QStringLiteral("Information zur Datei:\r\r") + fileName + QStringLiteral("\r\r") +
           QStringLiteral("Sie laden eine frühere Dateiversion (Version ") + versionText +
           QStringLiteral(") des Programmes. ") +
           QStringLiteral(" Beim Speichern wird sie mit der aktuellen "
                          "Dateiversion (Version ") +
           QStringLiteral("40") + QStringLiteral(") der Programmversion ") + QStringLiteral("(") +
           QStringLiteral("4.0") + QStringLiteral(") überschrieben.") + QStringLiteral("\r\r") +
           QStringLiteral("Von der bisherigen Datei wird im gleichen Verzeichnis eine Kopie ") +
           QStringLiteral("mit der Namenserweiterung \"-alt\" angelegt.)");
}

inline const QString NewerVersion =
    QStringLiteral("Sie haben versucht, eine neuere Dateiversion des Programmes zu laden,  die mit dieser "
                   "Programmversion nicht "
                   "gelesen werden kann.");

inline QString invalidDataLine(const QString &line)
{
    // The line's own content goes into the message, which is why protected lines use
    // invalidDataLineNumber.
    return QStringLiteral("Datenzeile ") + line + QStringLiteral(" ist ungültig!");
}

// The same for a line of a protected note or a wholly scrambled file, whose content must not be shown.
inline QString invalidDataLineNumber(qint64 lineNumber)
{
    return QStringLiteral("Die Datenzeile in Zeile %1 der Datei ist ungültig!").arg(lineNumber);
}

// After the first few refused data lines, the rest in one message.
inline QString moreInvalidDataLines(int count)
{
    // A count of 1 takes the singular wording. Any other count, zero included, takes the plural
    // form with the number: 3 gives "… und 3 weitere ungültige Datenzeilen …".
    return count == 1
               ? QStringLiteral("Die gemeldeten und 1 weitere ungültige Datenzeile wurden übersprungen.")
               : QStringLiteral("Die gemeldeten und %1 weitere ungültige Datenzeilen wurden übersprungen.")
                     .arg(count);
}

// Once after loading, when lines could not be placed where they belong.
inline QString unreadLines(int count)
{
    // The same singular/plural split; the sentence then says the file stays unchanged and the
    // program asks before overwriting it.
    const QString lines =
        count == 1 ? QStringLiteral("1 Zeile der Datei konnte nicht gelesen werden und fehlt")
                   : QStringLiteral("%1 Zeilen der Datei konnten nicht gelesen werden und fehlen").arg(count);
    return lines + QStringLiteral(" in den geladenen Notizen. Die Datei selbst ist unverändert; bevor sie "
                                  "überschrieben wird, fragt das Programm nach.");
}

inline QString fieldNamesMissing(int lineNumber)
{
    // The line number fills %1; the text says that both field names are required and that the file
    // stayed closed.
    return QStringLiteral("Die Zeile %1 der Datei nennt nicht die Felder „ID“ und „Stichwort“. Ohne sie "
                          "können die Notizen nicht gelesen werden; die Datei wurde nicht geöffnet.")
        .arg(lineNumber);
}

inline QString headerTooLong(qsizetype kibibytes)
{
    // The limit arrives in kibibytes and is printed with "KB" after it.
    return QStringLiteral("Die erste Zeile der Datei ist länger als %1 KB und damit keine gültige Kopfzeile "
                          "einer Notizdatei. Die Datei wurde nicht geöffnet.")
        .arg(kibibytes);
}

inline const QString OutOfMemory = QStringLiteral(
    "Für das Laden der Datei reicht der Arbeitsspeicher nicht aus. Die Datei wurde nicht geöffnet.");

inline const QString AltCopyFailed =
    QStringLiteral("Fehler: Es konnte keine Kopie der bisherigen Dateiversion erzeugt werden.");

inline QString version1Question()
{
    // Built on each call from ProgramTitle. It asks whether the 1.x file may be used and
    // overwritten.
    return QStringLiteral("Es wurde eine frühere Dateiversion der Notizdatei ") +
           QStringLiteral("(Version 1.x) entdeckt!") + QStringLiteral("\r\r") +
           QStringLiteral("Soll diese Datei für die neue ") + QStringLiteral("Version von ") + ProgramTitle +
           QStringLiteral(" verwandt werden (die alte Datei wird überschrieben)?");
}

// A version number this program has no reader for, although it is not newer than its own.
inline QString versionWithoutReader(const QString &versionText)
{
    // The text adds that the file stayed closed so that no notes are lost.
    return QStringLiteral("Die Dateiversion %1 kann von dieser Programmversion nicht gelesen werden. "
                          "Die Datei wurde nicht geöffnet, damit keine Notizen verloren gehen.")
        .arg(versionText);
}

inline QString unknownVersion(const QString &versionText)
{
    // The version text appears inside German quotation marks, exactly as passed.
    return QStringLiteral("Die Dateiversion „%1“ ist unbekannt. Die Datei kann nicht gelesen werden.")
        .arg(versionText);
}

inline QString cannotSave(const QString &fileName, const QString &reason)
{
    // arg() with two strings fills %1 and %2 in one pass, so a "%2" inside the file name is not
    // replaced by the reason.
    return QStringLiteral(
               "Die Datei %1 konnte nicht gespeichert werden: %2\r\rDie bisherige Datei ist unverändert.")
        .arg(fileName, reason);
}

// Names no character, only that some cannot be stored, and asks the user to change the password.
inline const QString PasswordUnfitForHeader =
    QStringLiteral("Das Passwort der Datei enthält Zeichen, die in der Datei nicht gespeichert werden "
                   "können. Bitte ändern Sie "
                   "das Passwort.");

} // namespace StoreTexts
