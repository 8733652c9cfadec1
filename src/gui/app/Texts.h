#pragma once

#include "store/StoreTexts.h"

#include <QString>

// The user-visible texts of the program shell, kept in one place so they can be compared at a
// glance. A plain list of constants: add new ones below, grouped by the window they belong to.
namespace Texts {

// Program
inline const QString ProgramName = QStringLiteral("Quillbox!");
inline const QString &ProgramTitle = StoreTexts::ProgramTitle;
inline const QString ForLinux = QStringLiteral("für Linux");
inline const QString VersionLabel = QStringLiteral("Version ") + StoreTexts::ProgramVersion;

// Buttons of the standard dialogs
inline const QString ButtonYes = QStringLiteral("&Ja");
inline const QString ButtonNo = QStringLiteral("&Nein");
inline const QString ButtonCancel = QStringLiteral("Abbrechen");
inline const QString ButtonYesToAll = QStringLiteral("Ja, &alle");
inline const QString ButtonOk = QStringLiteral("OK");
inline const QString ButtonOkAccel = QStringLiteral("&Ok");

// Password dialog
inline const QString PasswordCaption = QStringLiteral("Passwort eingeben...");

// Program notices
inline const QString NoticeSection = QStringLiteral("Programmhinweise");
inline const QString NoticeCaption = QStringLiteral("Hinweis");
inline const QString NoticeHelpNote =
    QStringLiteral("(Wenn Sie diesen Hinweis deaktivieren, können Sie die Information unter Menü "
                   "\"Hilfe\", Thema \"Funktionsweise des Programmes\" nachlesen)");
inline const QString NoticeDontShowAgain = QStringLiteral("Diesen Hinweistext nicht mehr anzeigen");

// Window placement
inline const QString PlacementNotWritten = QStringLiteral("Nach %1 konnte nicht geschrieben werden!\r\r"
                                                          "Möglicherweise bestehen keine Schreibrechte "
                                                          "des Anwenders.");

// Directory information
inline const QString MoreInfoCaption = QStringLiteral("Information über Verzeichnispfade...");
inline const QString MoreInfoProperty = QStringLiteral("Eigenschaft");
inline const QString MoreInfoContent = QStringLiteral("Inhalt");
inline const QString MoreInfoProgramDir = QStringLiteral("Programmverzeichnis aktuell");
inline const QString MoreInfoProgramDataDir = QStringLiteral("Programmdatenverzeichnis");
inline const QString MoreInfoSettingsFile = QStringLiteral("Programm-Ini-Datei");
inline const QString MoreInfoDataDir = QStringLiteral("Datenverzeichnis aktuell");
inline const QString MoreInfoHint = QStringLiteral("Klicken Sie mit der rechten Maustaste auf einen Eintrag "
                                                   "auf der rechten Seite für mehr Informationen.");
inline const QString MoreInfoShowDirectory = QStringLiteral("Verzeichnis anzeigen");

// Help menu
inline const QString ReadMeMissing = QStringLiteral("Die Hilfeseite %1 wurde nicht gefunden.");

// About box
inline const QString AboutBuildLabel = QStringLiteral("[Build vom %1]");

} // namespace Texts
