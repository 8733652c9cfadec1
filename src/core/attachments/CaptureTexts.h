/*
 * Holds the German texts of the screen capture as constants in one namespace, so the capture
 * window, the save dialog and the grab code share the same wording. Line breaks in the messages
 * are carriage returns. The texts with %1 take their detail through QString::arg.
 */
#pragma once

#include <QString>

// The user-visible texts of the screen capture: the start notice, the capture window, the save
// dialog and its messages.
namespace CaptureTexts {

// The lines are broken with "\r\n" pairs, so each blank line between paragraphs is two such pairs.
inline const QString Notice = QStringLiteral(
    "Das Hauptfenster wird nun zum Symbol verkleinert. Mit dem \r\n\r\nNach 3 Sekunden wird ein Screenshot "
    "angefertigt. \r\n\r\nKlicken Sie dann in der Fensterkopie mit der linken Maustaste in die linke obere "
    "Ecke und ziehen die Maus mit weiterhin gedrückter Maustaste in die rechte untere Ecke des Bereiches der "
    "kopiert werden soll.\r\n\r\nLassen Sie dann die Maustaste los (wenn Sie dabei die Shift-Taste drücken, "
    "können Sie den Auswahlvorgang wiederholen). Nach einem kurzem Moment wird Quillbox! Pro wieder "
    "angezeigt und Sie können einen Dateinamen eingeben, unter den die Grafik gespeichert werden soll. Mit "
    "der Escape-Taste können Sie jeweils die Vorgänge abbrechen.");
// Its wording differs from CaptureWindowCaption and SaveDialogCaption, so it cannot be swapped
// with either of them.
inline const QString NoticeKey = QStringLiteral("Grafik von Bildschirm kopieren");

// Capture window
inline const QString CaptureWindowCaption = QStringLiteral("Grafik vom Bildschirm kopieren...");
inline const QString InvalidArea = QStringLiteral("Ungültiger Bereich gewählt!");

// Save dialog
inline const QString SaveDialogCaption = QStringLiteral("Bild vom Bildschirm kopieren...");
// In Qt labels and buttons, an ampersand marks the letter after it as the keyboard shortcut, so
// these texts show without the ampersand.
inline const QString NameLabel = QStringLiteral("&Dateiname:");
inline const QString DirectoryLabel = QStringLiteral("&Verzeichnis:");
inline const QString RemoveEntry = QStringLiteral("Eintrag entfernen");
// The blanks at both ends are part of the text and widen the button's caption.
inline const QString ChooseDirectory = QStringLiteral(" Verzeichnis auswählen... ");
inline const QString Bitmap = QStringLiteral("&BITMAP");
inline const QString Jpeg = QStringLiteral("&JPEG :");
inline const QString CompressLabel = QStringLiteral("Prozent Komprimierung");
inline const QString CountLabel = QStringLiteral("Bildan&zahl:");
// Goes after the picture count field, as its suffix.
inline const QString CountSuffix = QStringLiteral("Bilde(r) holen");
inline const QString Save = QStringLiteral("Speichern");
inline const QString Cancel = QStringLiteral("&Abbruch");
inline const QString Help = QStringLiteral("&Hilfe");
inline const QString Standard = QStringLiteral("Standard");
// A help file name, not a text shown to the user.
inline const QString HelpPage = QStringLiteral("Scannen_Digitalkamera.htm");

// Save messages
inline const QString NoName = QStringLiteral("Sie müssen einen Dateinamen angeben!");
// A name with a slash would put the file into another directory than the one chosen.
inline const QString NameWithSlash =
    QStringLiteral("Der Dateiname darf keinen Schrägstrich \"/\" enthalten!");
inline const QString OverwriteCaption = QStringLiteral("Überschreiben bestätigen");
// Only "\r" separates the lines here, unlike the "\r\n" pairs of the notice.
inline const QString Overwrite = QStringLiteral(
    "Eine Datei mit dem gewählten Namen existiert bereits!\r\rSoll diese überschrieben werden?");
inline const QString NoDirectory = QStringLiteral("Sie müssen ein Ablageverzeichnis angeben!");
// The directory stands alone between blank lines, so a long path is not run into the sentence.
inline QString missingDirectory(const QString &directory)
{
    return QStringLiteral("Das angegebene Ablageverzeichnis \r\r") + directory + QStringLiteral("\r\r") +
           QStringLiteral("existiert nicht!");
}

// Screen grab
inline const QString GrabFailed = QStringLiteral("Der Bildschirm konnte nicht kopiert werden.\r\r%1");
inline const QString GrabNoPicture =
    QStringLiteral("Die Arbeitsumgebung hat kein Bild des Bildschirms geliefert.");
inline const QString PortalMissing =
    QStringLiteral("Die Arbeitsumgebung bietet keinen Dienst für Bildschirmfotos an.");
// Each portal text names one way the desktop's screenshot service can fail: no service, a refusal
// or no answer in time.
inline const QString PortalRefused = QStringLiteral("Die Arbeitsumgebung hat das Bildschirmfoto abgelehnt.");
inline const QString PortalTimeout = QStringLiteral("Die Arbeitsumgebung hat nicht rechtzeitig geantwortet.");
// %1 takes the path of the delivered file that could not be read.
inline const QString PortalFileUnreadable =
    QStringLiteral("Das gelieferte Bildschirmfoto %1 ließ sich nicht lesen.");

} // namespace CaptureTexts
