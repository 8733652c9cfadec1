/*
 * Holds the German texts of the mail, recipient and password dialogs as inline constants, so every
 * file that includes this header shares one definition of each. A few functions fill a path or a
 * number into a fixed sentence, so callers pass only the values. An "&" in a label marks the
 * letter Qt uses as its keyboard mnemonic.
 */
#pragma once

#include <QString>

// The user-visible texts of sending a note by e-mail: the mail dialog, the recipient dialog, the
// password dialog of an address file and their messages. "\r" is the line break of message boxes.
namespace MailTexts {

// Mail dialog
inline const QString MailCaption = QStringLiteral("Neue e-Mail erstellen");
// "&S" makes S the mnemonic, so Alt+S triggers the button.
inline const QString Send = QStringLiteral("&Senden");
inline const QString SendHint = QStringLiteral("Mail senden |");
inline const QString Abort = QStringLiteral("&Abbruch");
inline const QString AbortHint = QStringLiteral("Vorgang abbrechen |");
inline const QString Help = QStringLiteral("&Hilfe");
inline const QString HelpHint = QStringLiteral("Hilfe anzeigen |");
// The trailing blanks are part of the page title.
inline const QString MessagePage = QStringLiteral("&Nachricht   ");
inline const QString OptionsPage = QStringLiteral("&Optionen");
inline const QString ToButton = QStringLiteral("An:");
inline const QString CcButton = QStringLiteral("Kopie:");
inline const QString BccButton = QStringLiteral("Blindkopie:");
inline const QString PickRecipientsHint = QStringLiteral("E-Mail-Empfänger auswählen|");
inline const QString ToFieldHint =
    QStringLiteral("Bei manueller Eingabe: Mehrere Adressaten durch Kommata trennen! |");
inline const QString SubjectLabel = QStringLiteral("&Betreff:");
inline const QString TextLabel = QStringLiteral("&Text:");
inline const QString AttachmentsLabel = QStringLiteral("&Anhänge:");
inline const QString AddressFileLabel = QStringLiteral("Adressendatei");
inline const QString Browse = QStringLiteral("Suchen...");
// The adjacent literals join into one sentence at compile time.
inline const QString AddressFileExplanation =
    QStringLiteral("Sie können die Adressendatei Ihres Adressbuch-Programmes verbinden, um daraus Empfänger "
                   "für \"An\", \"Kopie\" und \"Blindkopie\" auszuwählen.");
inline const QString AddressFilePathExplanation =
    QStringLiteral("Geben Sie dazu das Verzeichnis und den Dateinamen der Adressendatei an.");
// Qt file dialog format: ";;" separates the filters, and the first one is selected when the dialog
// opens.
inline const QString AddressFileFilter = QStringLiteral("Adressen-Dateien (*.hdb);;Alle Dateien (*)");
inline const QString PlacementKey = QStringLiteral("Mail-Edit");

inline const QString NoAddressBook =
    QStringLiteral("Bitte wählen Sie zunächst unter \"Optionen\" das zu benutzende Adressbuch!");
// The path is inserted with a blank on each side, so it reads as one word in the sentence.
inline QString addressBookMissing(const QString &path)
{
    return QStringLiteral("Das Adressbuch ") + path + QStringLiteral(" konnte nicht gefunden werden!");
}
inline const QString NoRecipient = QStringLiteral("Bitte geben Sie einen E-Mail-Empfänger an!");
// %1 takes the path inside quotes, as in Der Anhang "/tmp/a.pdf" wurde nicht gefunden!;
// MailSender::send returns it for the first missing file.
inline QString attachmentMissing(const QString &path)
{
    return QStringLiteral("Der Anhang \"%1\" wurde nicht gefunden!").arg(path);
}
// MailSender::send returns this when the desktop opener could not open the mailto: address.
inline const QString MailProgramNotStarted = QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden.");

// Recipient dialog
inline const QString RecipientsCaption = QStringLiteral("E-Mail Empfänger auswählen...");
inline const QString GroupLabel = QStringLiteral("Auswahl einer bestehenden Verteilerdatei:");
inline const QString GroupHint = QStringLiteral("Gruppe auswählen|");
inline const QString SaveGroupHint = QStringLiteral("Empfänger-Auswahl speichern|");
inline const QString FindHint = QStringLiteral("Namen eingeben |");
inline const QString ChooseExplanation =
    QStringLiteral("Bitte wählen Sie einen oder mehrere Empfänger aus und drücken dann OK.");
inline const QString AddTo = QStringLiteral("&An -->");
inline const QString AddToHint = QStringLiteral("An Empfänger|");
inline const QString AddCc = QStringLiteral("&cc -->");
inline const QString AddCcHint = QStringLiteral("Kopie senden an|");
inline const QString AddBcc = QStringLiteral("&bcc -->");
inline const QString AddBccHint = QStringLiteral("Blindkopie senden an|");
inline const QString RecipientsTitle = QStringLiteral("Empfänger");
inline const QString Cancel = QStringLiteral("Abbrechen");
inline const QString Ok = QStringLiteral("&Ok");
// A file name for the help page, not a text that is shown to the user.
inline const QString HelpPage = QStringLiteral("Mail_Empfaenger_auswaehlen.htm");
// 0 and 1 take the singular: removeEntries(1) gives "[1] Eintrag entfernen", and removeEntries(3)
// gives "[3] Einträge entfernen".
inline QString removeEntries(int selected)
{
    return selected <= 1 ? QStringLiteral("[%1] Eintrag entfernen").arg(selected)
                         : QStringLiteral("[%1] Einträge entfernen").arg(selected);
}
inline const QString RemoveAll = QStringLiteral("Alle Einträge entfernen");
inline const QString MoveToTo = QStringLiteral("Nach \"An\" verschieben");
inline const QString MoveToCc = QStringLiteral("Nach \"CC\" verschiebehn");
inline const QString MoveToBcc = QStringLiteral("Nach \"BCC\" verschieben");
inline const QString MoveUp = QStringLiteral("Eintrag nach oben verschieben");
inline const QString MoveDown = QStringLiteral("Eintrag nach unten verschieben");
// counter(3, 7) gives "Anzahl: 3 von 7"; a position of -1 is printed as it is.
inline QString counter(int position, int count)
{
    return QStringLiteral("Anzahl: %1 von %2").arg(position).arg(count);
}

// Shown when the group text line is empty at the time a group is saved.
inline const QString NoGroupName = QStringLiteral(
    "Sie müssen zunächst in die Gruppentextzeile einen Dateinamen (ohne Endung) eingeben");
// The characters named in the text are those the message asks the user to leave out of the file
// name.
inline const QString InvalidGroupName =
    QStringLiteral("Dateiname ist ungültig, bitte ohne Sonderzeichen (\"<, >, :\") eingeben!");
inline const QString NoRecipientChosen =
    QStringLiteral("Bitte wählen Sie einen oder mehrere Empfänger oder drücken Sie \"Abbrechen\".");

// Address file
inline const QString LoadingCancelled = QStringLiteral("Dateiladen abgebrochen!");
// Shown when the password entered for an encrypted address file does not match.
inline const QString WrongPassword = QStringLiteral("Falsches Passwort");

// Password dialog of an address file
inline const QString PasswordCaption = QStringLiteral("Chronvale - Passwortabfrage");
// The label above the input field of the password dialog.
inline const QString PasswordLabel = QStringLiteral("Passwort eingeben:");
inline const QString PasswordExplanation = QStringLiteral(
    "Die Datei ist verschlüsselt und durch ein Passwort geschützt. Bitte geben Sie das richtige Passwort ein.");

} // namespace MailTexts
