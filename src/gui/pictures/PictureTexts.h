/*
 * Collects the German user texts of the viewer and its options dialog as inline constants, so
 * every file that includes this header shares one copy. The %1 and %2 markers are filled in with
 * QString::arg.
 */
#pragma once

#include <QString>

// The user-visible texts of the picture viewer and its options, in one place.
namespace PictureTexts {

// Viewer
inline const QString ViewerCaption = QStringLiteral("Bild in Originalgröße anzeigen");
// %1 is the picture's number and %2 the count, as filled in by the viewer; for example, " Bild 3
// von 12".
inline const QString PageInfo = QStringLiteral(" Bild %1 von %2");
// %1 receives the formatted file size. The text below is used when the size cannot be read.
inline const QString PicSize = QStringLiteral(" Größe: %1");
inline const QString PicSizeUnknown = QStringLiteral(" Größe unbekannt ");
// %1 receives the full path of the picture.
inline const QString PicStatus = QStringLiteral(" Name: %1");

// Viewer tool bar ("short|long" hints)
inline const QString HintClose = QStringLiteral("Schließen (Esc)|Bildanzeige schließen");
// The part before "|" is the short hint and the part after it the long one; the letter in brackets
// is the key that the viewer maps to the same button.
inline const QString HintFirst = QStringLiteral("Erstes Bild (A)|Das erste Bild der Notiz anzeigen");
inline const QString HintPrevious = QStringLiteral("Vorheriges Bild (V)|Das vorherige Bild der Notiz anzeigen");
inline const QString HintNext = QStringLiteral("Nächstes Bild (N)|Das nächste Bild der Notiz anzeigen");
inline const QString HintLast = QStringLiteral("Letztes Bild (Z)|Das letzte Bild der Notiz anzeigen");
inline const QString HintOriginal = QStringLiteral("100% (O)|Bild in Originalgröße anzeigen");
inline const QString HintWindowWidth = QStringLiteral("Fensterbreite (F)|Bild auf Fensterbreite anzeigen");
inline const QString HintWholePage = QStringLiteral("Ganze Seite (G)|Ganzes Bild im Fenster anzeigen");
inline const QString HintSlides =
    QStringLiteral("Miniaturansichten (B)|Miniaturansichten aller Bilder der Notiz ein- oder ausblenden");
inline const QString HintOptions = QStringLiteral("Optionen|Optionen der Bilderansicht einstellen");
// Only the plus and minus keys of the number pad step through the zoom entries.
inline const QString HintZoom = QStringLiteral("Zoom (+/- im Ziffernblock)|Vergrößerung wählen");
// Digits 1 to 9 choose pictures 1 to 9, and 0 chooses picture 10.
inline const QString HintPicList = QStringLiteral("Bild wählen (1-9, 0)|Ein Bild der Notiz wählen");

// Zoom memory
inline const QString ZoomMemoryNotRead =
    QStringLiteral("Die gemerkten Bildansichten konnten nicht gelesen werden; bis zum nächsten Programmstart "
                   "werden keine Bildansichten gemerkt.");
// Shown after a viewer closes, with the reason appended below it.
inline const QString ZoomMemoryNotWritten = QStringLiteral("Die gemerkten Bildansichten konnten nicht gespeichert werden.");

// Options
inline const QString OptionsCaption = QStringLiteral("Optionen - Bilderansicht");
inline const QString OptionsLabel = QStringLiteral("Neue Bilder wie folgt anzeigen:");
inline const QString OptionsExplanation =
    QStringLiteral("Legen Sie mit einer Auswahl eines Anzeigewertes fest, in welchem Zoom-Modus ein erstmals "
                   "angezeigtes Bild standardmäßig angezeigt werden soll.");
// Shown when the options dialog cannot store the setting; the reason follows, and the dialog stays
// open.
inline const QString OptionsNotStored = QStringLiteral("Die Einstellung konnte nicht gespeichert werden.");

} // namespace PictureTexts
