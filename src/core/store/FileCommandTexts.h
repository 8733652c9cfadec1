/*
 * Holds the German texts of the file commands, the file dialogs, the example note and the password
 * dialogs. Fixed texts are inline variables, so every file that includes this header shares one
 * object each. Texts that name a file or a count are functions that build a new string on each
 * call. Inside a message, "\r\r" leaves an empty line between the statement and the question.
 */
#pragma once

#include <QString>

// The texts of the "Datei" menu's commands and of the password protection, together so they can be
// compared at a glance. "\r" is the line break of the program's message boxes.
namespace FileCommandTexts {

// File dialogs.
inline const QString SaveAsCaption = QStringLiteral("Speichern unter");
inline const QString SaveCopyCaption = QStringLiteral("Kopie speichern unter");
inline const QString OpenCaption = QStringLiteral("Öffnen");
inline const QString SaveFilter = QStringLiteral("Notizdateien (*.dbqbx)");
// Qt file dialogs separate filters with ";;". Opening therefore offers both the current and the
// older extension, while saving offers only ".dbqbx".
inline const QString OpenFilter = QStringLiteral("Notizdateien (*.dbqbx);;Notizdateien 1.x-3.5 (*.hdb)");

inline QString overwriteQuestion(const QString &fileName)
{
    // The name is put in exactly as passed, so a full path shows as a full path.
    return QStringLiteral("Die Datei ") + fileName + QStringLiteral(" existiert bereits!") +
           QStringLiteral("\r\r") + QStringLiteral("Überschreiben?");
}

// Two writers of one file.
inline QString openElsewhereQuestion(const QString &fileName)
{
    return QStringLiteral("Die Datei ") + fileName +
           QStringLiteral(" ist bereits in einem anderen Fenster von Quillbox geöffnet.") +
           QStringLiteral("\r\r") + QStringLiteral("Möchten Sie die Datei trotzdem öffnen?");
}
inline QString changedOnDiskQuestion(const QString &fileName)
{
    return QStringLiteral("Die Datei ") + fileName +
           QStringLiteral(" wurde seit dem Laden von einem anderen Programm geändert. Möchten Sie die Datei "
                          "trotzdem überschreiben?");
}

// Built once by concatenation when static objects are initialised, since it names no file.
inline const QString CloseQuestion =
    QStringLiteral("Letze Änderungen an Notizen oder Kategorienbezeichnungen noch nicht gesichert.") +
    QStringLiteral("\r\r") + QStringLiteral("Jetzt sichern?");

// Before the first save of a file whose loading left lines unread.
inline QString saveWithoutUnreadLinesQuestion(int count)
{
    // The count chooses singular or plural wording. For example, 1 gives "1 Zeile" with "Sie
    // fehlt", while 3 is put into %1 to give "3 Zeilen" with "Sie fehlen".
    const QString lines =
        count == 1
            ? QStringLiteral("konnte 1 Zeile der Datei nicht gelesen werden. Sie fehlt")
            : QStringLiteral("konnten %1 Zeilen der Datei nicht gelesen werden. Sie fehlen").arg(count);
    // The chosen clause sits between "Beim Laden" and the rest, so both forms read as one
    // sentence.
    return QStringLiteral("Beim Laden ") + lines +
           QStringLiteral(" in der Datei, wenn Sie jetzt speichern.") + QStringLiteral("\r\r") +
           QStringLiteral("Trotzdem speichern?");
}

inline QString backupFailed(const QString &reason)
{
    // arg puts the reason into %1. The text states that the notes file itself was written, which
    // fits its use as a warning after a successful save.
    return QStringLiteral("Die Notizdatei wurde gespeichert, ihre Sicherungskopie (.bak) konnte aber nicht "
                          "angelegt werden: %1")
        .arg(reason);
}

// The example note of a new collection.
inline const QString ExampleTitle = QStringLiteral("Beispiel-Stichwort");
inline const QString ExampleCategory = QStringLiteral("Beispiel-Kategorie");
// Names the example category by its text, so it must change together with ExampleCategory.
inline const QString ExampleParagraph1 = QStringLiteral(
    "Klicken Sie mit der RECHTEN Maustaste in der linken Spalte auf den Text \"*.* Alle\" oder den Text "
    "\"Beispiel-Kategorie\" und fügen Sie Kategorien und Unterkategorien hinzu oder benennen Sie Kategorien "
    "um.");
inline const QString ExampleParagraph2 =
    QStringLiteral("Sie können auch die mitgelieferte Beispieldatei mit dem Namen \"Beispiel.dbqbx\" öffnen, "
                   "um sich ein wenig "
                   "mit den Programmfunktionen vertraut zu machen.");

// Password protection.
inline const QString PrivacyPasswordLabel = QStringLiteral(
    "Der Sichtschutz ist mit einem Passwort gesichert. Um die Notiz(en) einsehen, bearbeiten oder drucken zu "
    "können, müssen Sie das Passwort eingeben.");
inline const QString OldPasswordWrong = QStringLiteral("Die Eingabe für das alte Passwort ist fehlerhaft!");
inline const QString RepetitionDiffers =
    QStringLiteral("Die Eingabe für das neue Passwort und für die Wiederholung unterscheiden sich!");
inline const QString EmptyPassword = QStringLiteral("Ein Passwort ohne Text ist nicht zulässig!");
inline const QString PasswordUnfit = QStringLiteral(
    "Dieses Passwort kann in der Notizdatei nicht gespeichert werden. Bitte wählen Sie ein kürzeres Passwort "
    "oder eines mit weniger Sonderzeichen.");
// A single "\r" breaks a line within a sentence, while "\r\r" separates the paragraphs of the
// question.
inline const QString PasswordChangeQuestion =
    QStringLiteral("Bei der Anlage oder Änderung eines Paßwortes wird bei allen Notizen \rmit Sichtschutz "
                   "die Verschlüsselung an "
                   "das (neue) Paßwort angepaßt.\r\rAnschließend erfolgt eine automatische Speicherung der "
                   "Notizendatei!\r\rFortfahren?");
inline const QString PasswordRemovalQuestion = QStringLiteral(
    "Bei Deaktivierung dieser Funktion wird bei allen Notizen mit Sichtschutz\rdie Paßwortverschlüsselung "
    "entfernt!\r\rAnschließend erfolgt eine automatische Speicherung der Notizendatei!\r\rFortfahren?");
inline const QString FileSaved = QStringLiteral("Datei wurde gespeichert!");
inline const QString SavedUnderConditions =
    QStringLiteral("Datei wurde unter den angegebenen Bedingungen gespeichert.");
inline const QString WholeFileNeedsPassword =
    QStringLiteral("Diese Option setzt voraus, dass Sie ein Passwort angelegt haben.");

} // namespace FileCommandTexts
