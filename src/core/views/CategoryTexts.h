#pragma once

#include <QString>

// What the category commands say to the user, kept together so they can be read at a glance.
namespace CategoryTexts {
inline const QString NameMissing = QStringLiteral("Sie müssen eine Bezeichnung für die Kategorie eingeben!");
inline const QString NewMainCaption = QStringLiteral("Neue Hauptkategorie anlegen...");
inline const QString NewSubCaption = QStringLiteral("Neue Unterkategorie für: ");
inline const QString RenameCaption = QStringLiteral("Neuer Name für Kategorie...");
inline const QString RenamePrompt = QStringLiteral("Bitte geben Sie einen Text ein:");
// Follow the number of notes whose category path was rewritten. The two spellings differ on
// purpose: renaming and moving have always said it differently.
inline const QString RenamedInNotes =
    QStringLiteral(" Kategorie-Bezeichnungen in Notizen wurden entsprechend angepaßt!");
inline const QString MovedInNotes =
    QStringLiteral(" Kategorie-Bezeichnungen in Notizen wurden entsprechend angepasst!");
inline const QString DeleteCaption = QStringLiteral("Löschen bestätigen");
inline const QString DeleteQuestion = QStringLiteral("Wollen Sie die aktuelle Kategorie \r\r%1\r\rwirklich löschen?");
inline const QString NoIconForAll = QStringLiteral("Dem Eintrag \"*.* Alle\" können Sie kein Icon zuweisen!");
inline const QString IconCaption = QStringLiteral("Icon zuweisen...");
inline const QString IconPrompt = QStringLiteral("Bitte wählen Sie ein Icon.");
inline const QString NameLabel = QStringLiteral("Name der Kategorie:");
inline const QString IconLabel = QStringLiteral("Icon:");

inline const QString NotesOntoAll =
    QStringLiteral("Sie können die Notizen nicht auf \"*.* Alle\" verschieben, sondern Sie müssen eine "
                   "definierte Kategorie auswählen!");
inline const QString NotesOntoNothing = QStringLiteral("Sie müssen die Notizen auf eine bestehende Kategorie ziehen!");
inline const QString MoveNotesCaption = QStringLiteral("Notizen verschieben bestätigen");
inline const QString MoveNoteQuestion =
    QStringLiteral("Wollen Sie die aktuelle Notiz \r\r%1\r\rzur Kategorie\r\r%2\r\rverschieben?");
inline const QString MoveMarkedQuestion =
    QStringLiteral("Wollen Sie alle markierten Notizen zur Kategorie\r\r%1\r\rverschieben?");

inline const QString CategoryBelowItself =
    QStringLiteral("Sie können eine übergeordnete Kategorie nicht eine untergeordnete Kategorie verschieben!");
inline const QString AllNotMovable =
    QStringLiteral("Sie aus der Ansicht \"*.* Alle\" keine Kategorien verschieben, sondern Sie müssen eine "
                   "definierte Kategorie auswählen!");
inline const QString AsMainCategory = QStringLiteral("(Als Hauptkategorie einordnen)");
inline const QString MoveCategoryCaption = QStringLiteral("Kategorie verschieben bestätigen");
inline const QString MoveCategoryQuestion =
    QStringLiteral("Wollen Sie die Kategorie\r\r%1\r\rzur Kategorie\r\r%2\r\rverschieben?");

inline const QString CollectedFromFile = QStringLiteral(" Kategorie(n) wurde(n) aus der Datei hinzugefügt!");
inline const QString TreeNoteTitle = QStringLiteral("Kategorienbaum");
// Shown once after loading when category paths were deeper than the tree holds; %1 is their
// number, %2 the deepest level shown.
inline const QString DeepPathsJoined =
    QStringLiteral("%1 Kategorie(n) mit mehr als %2 Ebenen gefunden. Die tieferen Ebenen werden im Namen "
                   "der %2. Ebene zusammengefasst.");
} // namespace CategoryTexts
