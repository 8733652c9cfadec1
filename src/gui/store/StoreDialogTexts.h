/*
 * The German texts of the file commands' windows, each an inline const QString so every
 * translation unit that includes the header shares one object. Tf_Passw reads the password-dialog
 * texts and Tf_fileprop reads the properties texts; an ampersand in a text marks the letter that
 * Qt underlines as the keyboard accelerator.
 */
#pragma once

#include <QString>

// The user-visible texts of the file commands' windows: the password dialog, the file properties
// and what the main window shows of the open file, together so they can be compared at a glance.
namespace StoreDialogTexts {

// Main window
inline const QString ClosedFileSize = QStringLiteral("0 kb");

// Password dialog
inline const QString PasswordDialogCaption = QStringLiteral("Passwort festlegen oder ändern...");
// Tf_Passw gives each of these three labels its line edit as buddy, so the accelerator letter
// moves the focus to that entry.
inline const QString OldPasswordLabel = QStringLiteral("&Altes Passwort:");
inline const QString NewPasswordLabel = QStringLiteral("&Neues Passwort:");
inline const QString RepeatPasswordLabel = QStringLiteral("Passwort &wiederholen:");

// File properties
inline const QString PropertiesCaption = QStringLiteral("Eigenschaften der Datei");
// Caption of the help button in the properties dialog; the button is created but no handler is
// connected to it.
inline const QString PropertiesHelp = QStringLiteral("&Hilfe");
inline const QString PasswordPage = QStringLiteral("&Passwort");
inline const QString LoadingPage = QStringLiteral("&Ladevorgang");
// Shown in a word-wrapped label at the top of the password page, followed by PasswordExplanation.
inline const QString PrivacyExplanation =
    QStringLiteral("Sie können für einzelne Notizen einen Sichtschutz aktivieren, der bewirkt, dass der "
                   "Inhalt der Notiz zunächst "
                   "verdeckt angezeigt wird. Durch Mausklick auf den Schalter mit der Brille unten in der "
                   "Statusleiste kann der "
                   "Sichtschutz aufgehoben werden.");
inline const QString PasswordExplanation =
    QStringLiteral("Mit dieser Option können Sie den Sichtschutz auch mit einem Paßwort sichern. Eine "
                   "Einsicht in die Notiz ist "
                   "dann nur möglich, wenn zuvor das richtige Paßwort eingegeben wird. Diese so geschützten "
                   "Notizen werden auch in "
                   "der Datei verschlüsselt gespeichert.");
// Caption of the check box cbPassWord; the tool button next to it carries ChangePassword.
inline const QString UsePassword = QStringLiteral("Sichtschutz nur durch Eingabe eines Paßwortes aufheben");
inline const QString ChangePassword = QStringLiteral("Paßwort ändern...");
// Caption of cbSaveFilePW; WholeFileNote is the wrapped label shown below that box.
inline const QString WholeFile = QStringLiteral("Passwortschutz gilt für ganze Datei");
inline const QString WholeFileNote = QStringLiteral("Hierdurch wird die ganze Datei verschlüsselt und Sie "
                                                    "werden beim Öffnen der Datei zur Angabe des Passworts "
                                                    "aufgefordert.");
// Bold heading of the loading page; the next three texts caption its radio buttons rbUselastKat,
// rbStartKat and rbStartFilter.
inline const QString AfterLoading = QStringLiteral("Nach laden der Datei, zeige Notizen");
inline const QString LastCategory = QStringLiteral("der zuletzt benutzten Kategorie");
inline const QString StartCategory = QStringLiteral("der Kategorie:");
inline const QString StartFilter = QStringLiteral("des Filters:");
// Caption of the check box cbLastAdress, which is stored as the lastNote field of the start-view
// record.
inline const QString LastNote = QStringLiteral("Wenn möglich, zuletzt benutzte Notiz anzeigen");

} // namespace StoreDialogTexts
