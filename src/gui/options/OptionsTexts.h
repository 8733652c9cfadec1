/*
 * Holds the German texts shown by the options dialog, its notice chooser and the toolbar dialog,
 * as inline constants so that every including file shares one instance of each. Some of them are
 * more than captions. The page titles also name the page widgets, their help files and the page
 * remembered between runs. AutoRegisterChangeOn is the very value stored in the settings.
 */
#pragma once

#include <QString>

// The user-visible texts of the options dialog, the notice chooser and the toolbar dialog.
namespace OptionsTexts {

// "Symbolleiste..."
inline const QString SymbolBarCaption = QStringLiteral("Symbolleiste...");
inline const QString SymbolBarExplanation =
    QStringLiteral("Markieren Sie, welche Schalter in der Symbolleiste erscheinen sollen. Mit den Pfeilen "
                   "legen Sie die Position der Schalter fest (Oben in der Liste ist links in der "
                   "Symbolleiste).");
inline const QString SymbolBarSizeExplanation =
    QStringLiteral("Mit der Checkmarke \"Schalter mit Text\" können Sie bestimmen, ob die Schalter mit "
                   "Text (und daher größer) angezeigt werden sollen.");
// The & marks the next letter as the keyboard accelerator of the caption.
inline const QString BigButtons = QStringLiteral("Schalter mit &Text");
inline const QString ShowFiles = QStringLiteral("Dateifavoriten-Leiste anzeigen");
inline const QString Help = QStringLiteral("&Hilfe");
// Shown above the error text of the failed write, separated from it by a blank line.
inline const QString ToolbarNotStored = QStringLiteral("Die Symbolleiste konnte nicht gespeichert werden.");

// "Optionen..."
inline const QString OptionsCaption = QStringLiteral("Optionen...");
// Each page title is the text of its tree node; with blanks removed it is the page widget's object
// name, and with blanks as underscores it is the help file name, except for PageGeneral and
// PageInternet. The stored last page is matched against these titles, so renaming one sends the
// next opening to the first page.
inline const QString PageAcoustic = QStringLiteral("Akustische Signale");
inline const QString PageGeneral = QStringLiteral("Allgemein");
inline const QString PageView = QStringLiteral("Ansicht");
inline const QString PageDataDirectory = QStringLiteral("Datenverzeichnis");
inline const QString PageCatch = QStringLiteral("Einfangen");
inline const QString PageInternet = QStringLiteral("Internet");
inline const QString PageNotices = QStringLiteral("Programmhinweise");
inline const QString PageStart = QStringLiteral("Programmstart");
inline const QString PageFont = QStringLiteral("Schriftart");
inline const QString PageSave = QStringLiteral("Speichern");
// Tab captions on the general page, which splits its check boxes over two tabs.
inline const QString GeneralPage1 = QStringLiteral("Seite 1");
inline const QString GeneralPage2 = QStringLiteral("Seite 2");

inline const QString Signal = QStringLiteral("Akustisches Signal nach Bildschirmkopie");
inline const QString TextSignal = QStringLiteral("Akustisches Signal nach Text einfangen");
inline const QString Info = QStringLiteral("Quickinfo anzeigen");
inline const QString Logo = QStringLiteral("Programm-Logo bei Programmstart anzeigen");
// The doubled && shows one ampersand instead of marking an accelerator.
inline const QString AskMove = QStringLiteral("Rückfrage bei verschieben von Elementen per Drag && Drop");
inline const QString AutoRegisterChange =
    QStringLiteral("Wenn Notizfeld ohne Text, Inhalt anderer Register anzeigen");
// Not only a caption: the setting holds this exact text when the option is on and an empty text
// when it is off, and the dialog compares it case-sensitively.
inline const QString AutoRegisterChangeOn = QStringLiteral("Dateien");
inline const QString ShowGridlines = QStringLiteral("Stichwortliste mit Hilfslinien");
inline const QString ShowGridColor = QStringLiteral("Stichwortliste mit wechselnden Farben darstellen");
inline const QString CatchClip = QStringLiteral("Einfangen von Texten aus Zwischenablage in eine Notiz");
inline const QString ShowAfterOneCatch =
    QStringLiteral("Nach einfangen einer Notiz Quillbox! wieder anzeigen");
inline const QString Browse = QStringLiteral("Suchen...");
// Status line on the notices page, chosen by whether program hints are switched on.
inline const QString NoticesOn = QStringLiteral("(Programmhinweis-Modus ist zur Zeit aktiviert).");
inline const QString NoticesOff = QStringLiteral("(Programmhinweis-Modus ist zur Zeit deaktiviert).");
inline const QString NoNotices = QStringLiteral("Keine Hinweise zeigen");
inline const QString AllNotices = QStringLiteral("Alle Hinweise zeigen");
inline const QString ChooseNotices = QStringLiteral("Auswahl...");
inline const QString NoNoticesDone = QStringLiteral("Es werden nun keine Programmhinweise mehr angezeigt.");
inline const QString AllNoticesDone = QStringLiteral("Es werden nun alle Programmhinweise angezeigt.");
inline const QString StartNoFile = QStringLiteral("Keine Notizdatei");
inline const QString StartLastFile = QStringLiteral("Die zuletzt bearbeitete Notizdatei");
inline const QString StartDefaultFile = QStringLiteral("Die Notizdatei:");
// File dialog filter for choosing the notes file to open at start.
inline const QString NotesFileFilter = QStringLiteral("Notiz-Dateien (*.dbqbx)");
inline const QString FontSizeBig = QStringLiteral("Große Schriftart benutzen");
inline const QString FontBold = QStringLiteral("Schriftart Fett");
inline const QString AutoSave = QStringLiteral("Automatischen Speichern beim Beenden des Programmes");
// %1 is replaced by the size text as it was typed, before trimming.
inline const QString FontSizeNotNumber =
    QStringLiteral("Die Schriftgröße \"%1\" ist keine Zahl; die bisherige Schriftgröße bleibt erhalten.");
// Shown above the error text of the failed commit; the options dialog then stays open.
inline const QString OptionsNotStored = QStringLiteral("Die Optionen konnten nicht gespeichert werden.");

// The notice chooser
inline const QString ProgInfCaption = QStringLiteral("Programmhinweise für Anzeige auswählen");
inline const QString ProgInfLabel =
    QStringLiteral("Bitte aktivieren Sie die Programmhinweise, die angezeigt werden sollen.");
// Shown instead of the chooser when the settings know no program notice keys at all.
inline const QString NoNoticesSwitchedOff =
    QStringLiteral("Es wurden bislang noch keine einzelnen Programmhinweise deaktiviert, die wieder "
                   "aktiviert werden könnten!");

} // namespace OptionsTexts
