#pragma once

#include <QObject>

// Every command of the main window, named as its menu entry. A command has one handler, bound once
// (MainMenu::bind); its menu entry, the toolbar buttons and the popup entries that repeat it all run
// that handler. Misspelling a command fails the build, not a menu entry at run time.
namespace Commands {
Q_NAMESPACE

enum class Command {
    // "&Datei"
    mnu_FileNew,
    mnu_open,
    mnu_close,
    mnu_Speichern,
    Speichernunter1,
    Kopiespeichernunter1,
    MNU_Report,
    mnu_PrintActNote,
    MNU_Export,
    MNU_Import,
    mnu_Property,
    MNU_Beenden,
    // "&Notiz"
    MNU_AdresseNeu,
    mnu_AusAblage,
    AusZwischenablagenderungen1,
    Duplizieren1,
    NeueKurznotiz1,
    MNU_Edit,
    mnu_Schlagwort,
    MNU_AdresseLoeschen,
    MNU_Rueck,
    Suchen1,
    KopiereNotiztext2,
    KopiereNotiztextmitBeschreibung2,
    AlsDateispeichern1,
    Wiedervorlage1,
    AufWindowsDesktoplegen1,
    // "&Kategorie"
    newMainCategory,
    newSubCategory,
    renameCategory,
    deleteCategory,
    assignCategoryIcon,
    mnu_KatFromFile,
    // "&Ansicht"
    Alleanzeigen1,
    Auswahl1,
    AuswahlTemp1,
    sortByTitle,
    sortByCreation,
    sortByChange,
    sortAscending,
    mnu_Zoom,
    mnu_ShowSubKat,
    // "&Markierung"
    markCurrent,
    unmarkCurrent,
    AlleMarkieren1,
    unmarkAll,
    invertMarks,
    showMarkedOrAll,
    saveMarks,
    restoreMarks,
    // "&Tools"
    mnu_FindBrokenLinks,
    mnu_Space,
    mnu_KatTree,
    mnuMain_SendEMail,
    Internetverbindungherstellen1,
    // "E&xtras"
    Smbolleisten1,
    mnu_EditIcons,
    Options,
    // "&Hilfe"
    mnu_HilfeInhalt,
    mnu_SErvice,
    LetzteInformationenLiesmichtxt1,
    MenuItem3,
    mnu_HilfeInfo,
    // the tray menu
    trayLeaveMenu,
    mnu_ShowProg,
    NeuesMemo1,
    EinfangenausZwischenablage1,
    trayFavoritesFromFile,
    mnu_EndProg,
    // toolbar buttons without a menu entry
    bnFilter,
    // The toolbar's favourites button: its menu opens below it.
    bnFavoriten,
    bnAutoSave,
};
Q_ENUM_NS(Command)

// The commands of features still to come: their entries are in the menus, disabled, without a
// handler. Every other command must have one.
inline constexpr Command ComingCommands[] = {
    Command::trayFavoritesFromFile,
};

// The object name of the command's menu entry (and of the command), e.g. "mnu_Speichern".
QString commandName(Command command);

} // namespace Commands

using Commands::Command;
