/*
 * Groups the program's user-facing German texts as inline constants, with two functions that
 * splice a count or a file name into a sentence. Nothing here holds state.
 */
#pragma once

#include <QString>

// The texts of the note editor, the note commands and the privacy screen, together so they can be
// compared at a glance. "\r" is the line break of the program's message boxes.
namespace EditingTexts {

// Editor
inline const QString NothingFound = QStringLiteral("Keinen (weiteren) passenden Text gefunden!");
// Asks the user to press the search button first.
inline const QString FindFirst = QStringLiteral("Bitte drücken Sie erst auf den Schalter suchen!");
// For example, replacedCount(3) gives "Es wurden 3 Begriffe ersetzt!".
inline QString replacedCount(int count)
{
    return QStringLiteral("Es wurden ") + QString::number(count) + QStringLiteral(" Begriffe ersetzt!");
}

// New notes
inline const QString NewNoteTitle = QStringLiteral("Hier Text eingeben und mit Return bestätigen");
inline const QString ClipboardNoteTitle = QStringLiteral("Notiz aus Zwischenablage");
inline const QString SelectCategoryFirst =
    QStringLiteral("Sie müssen in der Kategorienliste zunächst eine Kategorie auswählen, bevor Sie eine "
                   "neue Notiz anlegen können!");
inline const QString NotInPaperBin = QStringLiteral(
    "Sie können im Papierkorb keine neue Notiz anlegen. Wählen Sie bitte eine andere Kategorie!");
// "\r\r" leaves an empty line in the message box between the refusal and the instructions.
inline const QString NotInResubmissions = QStringLiteral(
    "Sie können im Wiedervorlage-Ordner keine neue Notiz anlegen. \r\rWählen Sie bitte eine andere "
    "Kategorie, legen Sie dort die Notiz an und wählen aus dem Menü \"Notiz\" den Befehl "
    "\"Wiedervorlage\".");
inline const QString ClipboardWithoutText = QStringLiteral("Die Zwischenablage enthält keinen Text!");
inline const QString NothingToSave = QStringLiteral("Notiz enthält keinen Text zum Abspeichern als Datei!");
inline const QString SaveCaption = QStringLiteral("Als Text-Datei speichern");
inline const QString TextFileFilter = QStringLiteral("Text-Dateien (*.Txt *.txt)");
// The name is inserted as given: notWritten("a.txt") gives "Die Datei a.txt konnte nicht
// geschrieben werden!".
inline QString notWritten(const QString &fileName)
{
    return QStringLiteral("Die Datei ") + fileName + QStringLiteral(" konnte nicht geschrieben werden!");
}

// Clipboard capture
inline const QString CaptureCategory = QStringLiteral("Aus Zwischenablage");
// The icon number ClipboardWatch gives the capture category when it has to add that category.
inline constexpr int CaptureCategoryIcon = 34;
// ClipboardWatch::titleOf appends the copy counter directly, so the first untitled capture is
// titled "Kopie Nr 0".
inline const QString UntitledCapture = QStringLiteral("Kopie Nr ");
// CaptureNoticeKey, CatchOneNoticeKey and PrivacyNoticeKey each stand beside the notice text of
// the same stem.
inline const QString CaptureNoticeKey = QStringLiteral("Text aus Zwischenablage einfangen");
// The notice texts separate paragraphs with "\r\n\r\n" rather than the bare "\r".
inline const QString CaptureNotice = QStringLiteral(
    "Das Hauptfenster wird nun zum Symbol verkleinert. Neuen Text, den Sie von nun an in die "
    "Zwischenablage kopieren, \"fängt\" Quillbox! Pro ebenfalls ein und legt davon eine neue Notiz "
    "an.\r\n\r\nDieser Modus wird beendet, sobald Sie Quillbox! Pro wieder in der Vollbildansicht "
    "darstellen.");
// The two status texts of the capture: one for collecting every capture in one note, one for a new
// note per capture (see ClipboardWatch::oneNoteMode).
inline const QString CatchIntoOneNote = QStringLiteral("Aktiv: Einfangen mehrerer Texte in eine Notiz");
inline const QString CatchIntoSeveralNotes =
    QStringLiteral("Aktiv: Einfangen mehrerer Texte in mehrere Notizen");
inline const QString CatchOneNoticeKey = QStringLiteral("Einfangen-Anzahl der Notizen");
inline const QString CatchOneNotice = QStringLiteral(
    "Werden in dem Schalter mehrere Dokumente angezeigt, führt dies dazu, dass bei Ausführung der "
    "Funktion \"Einfangen\" bei mehrmaligem Kopieren von unterschiedlichen Text in die Zwischenablage "
    "auch mehrere Notizen angelegt werden. \r\n\r\nWird in dem Schalter nur ein Dokument angezeigt, "
    "dann werden mehrere Zwischenablagekopien in einer Notiz gesammelt.");

// Privacy screen
inline const QString PrivacyNoticeKey = QStringLiteral("Sichtschutz");
inline const QString PrivacyNotice = QStringLiteral(
    "Die aktuell angezeigte Notiz kann mit einem sog. \"Sichtschutz\" versehen werden. Diese Funktion "
    "ist sinnvoll, wenn Sie in der Notiz vertrauliche Informationen gespeichert haben, die etwa für "
    "Kunden, Mitarbeiter oder sonstige Personen nicht direkt einsehbar sein sollen.\r\n\r\nFür sehr "
    "sensible Informationen (z.B. Gheimzahlen und verschiedene Passwörter) können Sie den Sichtschutz "
    "zusätzlich noch mit einem Passwort sichern, das Sie unter Datei, Eigenschaften, Register "
    "\"Passwort\" festlegen können.");
// Says that the privacy screen is locked by the password again.
inline const QString Relocked = QStringLiteral("Der Sichtschutz ist nun wieder durch das Passwort geschützt!");

} // namespace EditingTexts
