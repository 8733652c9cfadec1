#pragma once

#include <QString>

// The words of the favourites menus and dialogs, kept together so they can be compared at a glance.
namespace FavouriteTexts {
inline const QString AddCurrent = QStringLiteral("Aktuelle Notiz hinzufügen");
inline const QString Remove = QStringLiteral("Verknüpfung entfernen...");
inline const QString CopyToClipboard = QStringLiteral("Favorit in Zwischenablage kopieren");
inline const QString FromFile = QStringLiteral("Aus Datei");

inline const QString RemoveCaption = QStringLiteral("Favorit entfernen");
inline const QString RemoveLabel =
    QStringLiteral("Wählen Sie bitte einen oder mehrere Einträge und  drücken anschließend OK.");
// Behind the caption of a favourite whose note is gone, so the user sees what to clean up.
inline const QString MissingNoteMark = QStringLiteral("  (Notiz nicht mehr vorhanden)");

inline const QString CopyCaption = QStringLiteral("Notiz in Zwischenablage kopieren...");
inline const QString CopyListLabel = QStringLiteral("Favoriten-Stichwörter:");
inline const QString CopyTextLabel = QStringLiteral("Notizinhalt:");
inline const QString PrivacyPanel = QStringLiteral("Sichtschutz");
inline const QString NoFavourites = QStringLiteral("Die Datei enthält keine Favoriteneinträge!");
// The window's remembered place in the settings.
inline const QString CopyPlacementKey = QStringLiteral("FavCopy");
} // namespace FavouriteTexts
