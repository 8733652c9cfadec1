#include "MainMenu.h"

#include "Hints.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

enum class Kind {
    Bar,       // a drop-down menu of the menu bar
    Popup,     // a menu of its own (the tray menu)
    Submenu,   // a menu inside another menu
    Item,      // a command
    Check,     // a command that shows a state as its check mark
    Separator, // "-"
};

struct MenuRow
{
    Kind kind;
    const char *parent; // the menu the row belongs to; empty for a menu of the bar or a popup
    const char *name;   // the object name; empty for separators
    const char *caption;
    const char *shortcut;
    const char *hint;
};

constexpr const char *Tray = "PopupMenu1";

// Every menu and entry in display order. Names that the window layouts do not give
// follow Qt style (menuDatei, newMainCategory, ...).
constexpr MenuRow MenuTable[] = {
    {Kind::Bar, "", "menuDatei", "&Datei", "", ""},
    {Kind::Item, "menuDatei", "mnu_FileNew", "&Neu...", "Ctrl+N", ""},
    {Kind::Item, "menuDatei", "mnu_open", "&Öffnen...", "Ctrl+O", ""},
    {Kind::Submenu, "menuDatei", "mnu_Reopen", "&Wieder öffnen", "", ""},
    {Kind::Item, "menuDatei", "mnu_close", "Sch&ließen", "", ""},
    {Kind::Separator, "menuDatei", "", "-", "", ""},
    {Kind::Item, "menuDatei", "mnu_Speichern", "&Speichern", "Ctrl+S", ""},
    {Kind::Item, "menuDatei", "Speichernunter1", "Speichern &unter...", "", ""},
    {Kind::Item, "menuDatei", "Kopiespeichernunter1", "&Kopie speichern unter...", "", ""},
    {Kind::Separator, "menuDatei", "", "-", "", ""},
    {Kind::Item, "menuDatei", "MNU_Report", "&Drucken...", "Ctrl+P",
     "Ruft einen Dialog zur Ausgabe der Notizen auf dem Drucker auf."},
    {Kind::Item, "menuDatei", "mnu_PrintActNote", "Drucke aktuelle Notiz", "",
     "Druckt die aktuell ausgewählte Notiz ohne Textformatierungen"},
    {Kind::Separator, "menuDatei", "", "-", "", ""},
    {Kind::Item, "menuDatei", "MNU_Export", "&Exportieren nach...", "",
     "Exportiert Notizen in eine Textdatei."},
    {Kind::Item, "menuDatei", "MNU_Import", "&Importieren von...", "",
     "Übernimmt Notizen aus anderen Dateien nach Quillbox! Pro."},
    {Kind::Separator, "menuDatei", "", "-", "", ""},
    {Kind::Item, "menuDatei", "mnu_Property", "Eigenschaften...", "", ""},
    {Kind::Separator, "menuDatei", "", "-", "", ""},
    {Kind::Item, "menuDatei", "MNU_Beenden", "&Beenden", "", ""},

    {Kind::Bar, "", "MNU_Notiz", "&Notiz", "", ""},
    {Kind::Item, "MNU_Notiz", "MNU_AdresseNeu", "&Neu...", "Alt+Meta+N", ""},
    {Kind::Item, "MNU_Notiz", "mnu_AusAblage", "Neu aus Zwischenablage&text", "", ""},
    {Kind::Item, "MNU_Notiz", "AusZwischenablagenderungen1", "Neu nach Änderung der &Zwischenablage", "", ""},
    {Kind::Item, "MNU_Notiz", "Duplizieren1", "Neu Duplizieren", "", ""},
    {Kind::Item, "MNU_Notiz", "NeueKurznotiz1", "Neue &Kurznotiz...", "", ""},
    {Kind::Separator, "MNU_Notiz", "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", "MNU_Edit", "&Bearbeiten...", "Ctrl+Meta+E", ""},
    {Kind::Item, "MNU_Notiz", "mnu_Schlagwort", "Schlagwort...", "",
     "Schlagwort der Notiz hinzufügen bzw. bearbeiten"},
    {Kind::Item, "MNU_Notiz", "MNU_AdresseLoeschen", "&Löschen", "", "Löscht (nach Rückfrage) eine Notiz."},
    {Kind::Item, "MNU_Notiz", "MNU_Rueck", "&Rückgängig Löschen", "",
     "Macht das letzte Löschen einer Notiz rückgängig."},
    {Kind::Separator, "MNU_Notiz", "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", "Suchen1", "&Suchen oder ersetzen...", "Ctrl+Meta+F", ""},
    {Kind::Separator, "MNU_Notiz", "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", "KopiereNotiztext2", "&Kopiere Notiztext in Zwischenablage", "", ""},
    {Kind::Item, "MNU_Notiz", "KopiereNotiztextmitBeschreibung2",
     "Kopiere Notiztext mit Stichwort in Zw.-Ablage", "", ""},
    {Kind::Item, "MNU_Notiz", "AlsDateispeichern1", "Als Text-Datei speichern...", "", ""},
    {Kind::Separator, "MNU_Notiz", "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", "Wiedervorlage1", "Wiedervorlage...", "Ctrl+W", ""},
    {Kind::Item, "MNU_Notiz", "AufWindowsDesktoplegen1", "Als Memo auf Schreibtisch legen", "", ""},

    {Kind::Bar, "", "mnu_Kategorie", "&Kategorie", "", ""},
    {Kind::Item, "mnu_Kategorie", "newMainCategory", "Neue &Hauptkategorie", "", ""},
    {Kind::Item, "mnu_Kategorie", "newSubCategory", "Neue &Unterkategorie", "", ""},
    {Kind::Item, "mnu_Kategorie", "renameCategory", "Kategorie umbe&nennen", "", ""},
    {Kind::Item, "mnu_Kategorie", "deleteCategory", "Kategorie &löschen", "", ""},
    {Kind::Item, "mnu_Kategorie", "assignCategoryIcon", "&Icon zuweisen", "", ""},
    {Kind::Separator, "mnu_Kategorie", "", "-", "", ""},
    {Kind::Item, "mnu_Kategorie", "mnu_KatFromFile", "Kategorien aus Datei &auslesen", "", ""},

    {Kind::Bar, "", "Ansicht1", "&Ansicht", "", ""},
    {Kind::Item, "Ansicht1", "Alleanzeigen1", "Alle Notizen a&nzeigen", "Ctrl+Alt+A", ""},
    {Kind::Item, "Ansicht1", "Auswahl1", "&Auswahl anzeigen...", "", ""},
    {Kind::Item, "Ansicht1", "AuswahlTemp1", "&Temporäre Auswahl anzeigen...", "Ctrl+Alt+T", ""},
    {Kind::Separator, "Ansicht1", "", "-", "", ""},
    {Kind::Check, "Ansicht1", "sortByTitle", "Sortiert nach &Stichwort", "", ""},
    {Kind::Check, "Ansicht1", "sortByCreation", "Sortiert nach &Erfassungsdatum", "", ""},
    {Kind::Check, "Ansicht1", "sortByChange", "Sortiert nach Änderungs&datum", "", ""},
    {Kind::Check, "Ansicht1", "sortAscending", "Sortiert &A-Z, alt nach neu", "", ""},
    {Kind::Separator, "Ansicht1", "", "-", "", ""},
    {Kind::Check, "Ansicht1", "mnu_Zoom", "Registerfenster &vergrößert", "Ctrl+Alt+G",
     "Vergrößert oder verkleinert das Notiz, bzw. Datei oder Bildfenster."},
    {Kind::Check, "Ansicht1", "mnu_ShowSubKat", "Stichwörter der &Unterkategorien anzeigen", "", ""},

    {Kind::Bar, "", "Markierung1", "&Markierung", "", ""},
    {Kind::Item, "Markierung1", "markCurrent", "Aktuelle Notiz &markieren", "F5", ""},
    {Kind::Item, "Markierung1", "unmarkCurrent", "Aktuelle Notiz &demarkieren", "F6", ""},
    {Kind::Item, "Markierung1", "AlleMarkieren1", "&Alle Notizen markieren", "Ctrl+A", ""},
    {Kind::Item, "Markierung1", "unmarkAll", "Auf&heben für alle Notizen", "Ctrl+H", ""},
    {Kind::Item, "Markierung1", "invertMarks", "&Umkehren für alle Notizen", "Ctrl+U", ""},
    {Kind::Item, "Markierung1", "showMarkedOrAll", "&Zeige markierte oder alle Notizen", "Ctrl+M", ""},
    {Kind::Separator, "Markierung1", "", "-", "", ""},
    {Kind::Item, "Markierung1", "saveMarks", "&Speichern...", "", ""},
    {Kind::Item, "Markierung1", "restoreMarks", "&Wiederherstellen...", "", ""},

    {Kind::Bar, "", "menuTools", "&Tools", "", ""},
    {Kind::Item, "menuTools", "mnu_FindBrokenLinks", "Ungültige Verknüpfungen suchen", "",
     "Sucht nach Notizen mit ungültigen Datei- bzw. Bildverknüpfungen"},
    {Kind::Item, "menuTools", "mnu_Space", "Speicherplatz verknüpfter Dateien ermitteln...", "",
     "Ermittelt wieviel Speicherplatz alle mit der Notizdatei verknüpften Dateien einnehmen."},
    {Kind::Separator, "menuTools", "", "-", "", ""},
    {Kind::Item, "menuTools", "mnu_KatTree", "Kategorienbaum als Text erzeugen", "",
     "Erzeugt in einer neuen Notiz den aktuellen Kategorienbaum."},
    {Kind::Separator, "menuTools", "", "-", "", ""},
    {Kind::Item, "menuTools", "mnuMain_SendEMail", "Aktuelle Notiz per e-Mail versenden...", "",
     "Versendet die aktuelle Notiz und optional die verknüpften Dateien per e-Mail."},
    {Kind::Item, "menuTools", "Internetverbindungherstellen1", "&Internetverbindung herstellen...", "", ""},

    {Kind::Bar, "", "menuExtras", "E&xtras", "", ""},
    {Kind::Item, "menuExtras", "Smbolleisten1", "&Symbolleiste...", "",
     "Ruft Dialog zur Gestaltung der Funktionsleiste auf."},
    {Kind::Item, "menuExtras", "mnu_EditIcons", "Icon-Editor starten...", "",
     "Mit dem Programm Iconwright! eine Iconliste erstellen oder bearbeiten."},
    {Kind::Separator, "menuExtras", "", "-", "", ""},
    {Kind::Item, "menuExtras", "Options", "&Optionen...", "",
     "Ruft ein Dialogfenster auf, in dem die Programmoptionen eingestellt werden."},

    {Kind::Bar, "", "menuHilfe", "&Hilfe", "", ""},
    {Kind::Item, "menuHilfe", "mnu_HilfeInhalt", "&Inhalt", "", ""},
    {Kind::Item, "menuHilfe", "mnu_SErvice", "Ser&vice && Software", "", ""},
    {Kind::Item, "menuHilfe", "LetzteInformationenLiesmichtxt1", "Letzte Informationen (Liesmich.txt)", "",
     ""},
    {Kind::Item, "menuHilfe", "MenuItem3", "Info über Verzeichnispfade", "", ""},
    {Kind::Separator, "menuHilfe", "", "-", "", ""},
    {Kind::Item, "menuHilfe", "mnu_HilfeInfo", "Inf&o zum Programm und Hersteller", "", ""},

    {Kind::Popup, "", Tray, "", "", ""},
    {Kind::Item, Tray, "trayLeaveMenu", "Menü verlassen", "", ""},
    {Kind::Separator, Tray, "", "-", "", ""},
    {Kind::Item, Tray, "mnu_ShowProg", "Quillbox! Pro &zeigen", "", ""},
    {Kind::Separator, Tray, "", "-", "", ""},
    {Kind::Item, Tray, "NeuesMemo1", "Neue &Kurznotiz", "", ""},
    {Kind::Item, Tray, "EinfangenausZwischenablage1", "&Einfangen aus Zwischenablage", "", ""},
    {Kind::Submenu, Tray, "mnu_CopyFavorit", "Favorit in Zwischenablage kopieren", "", ""},
    {Kind::Item, "mnu_CopyFavorit", "trayFavoritesFromFile", "Aus Datei", "", ""},
    {Kind::Separator, "mnu_CopyFavorit", "", "-", "", ""},
    {Kind::Separator, Tray, "", "-", "", ""},
    {Kind::Item, Tray, "mnu_EndProg", "Programm &beenden", "", ""},
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

MainMenu::MainMenu(QMainWindow &window) : m_window(window)
{
    for (const MenuRow &row : MenuTable) {
        const QString name = text(row.name);
        QMenu *parent = m_menus.value(text(row.parent));
        QAction *entry = nullptr;
        switch (row.kind) {
        case Kind::Bar:
            m_menus.insert(name, window.menuBar()->addMenu(text(row.caption)));
            break;
        case Kind::Popup:
            m_menus.insert(name, new QMenu(&window));
            break;
        case Kind::Submenu: {
            QMenu *submenu = parent->addMenu(text(row.caption));
            m_menus.insert(name, submenu);
            entry = submenu->menuAction();
            break;
        }
        case Kind::Item:
        case Kind::Check:
            entry = parent->addAction(text(row.caption));
            entry->setCheckable(row.kind == Kind::Check);
            entry->setEnabled(false);
            entry->setShortcut(QKeySequence::fromString(text(row.shortcut), QKeySequence::PortableText));
            SetHint(entry, text(row.hint));
            break;
        case Kind::Separator:
            parent->addSeparator();
            break;
        }
        if (m_menus.contains(name))
            m_menus.value(name)->setObjectName(name);
        if (entry) {
            entry->setObjectName(name);
            m_actions.insert(name, entry);
        }
    }
}

QMenu *MainMenu::trayMenu() const
{
    return menu(text(Tray));
}

QAction *MainMenu::enableCommand(const QString &name) const
{
    QAction *entry = action(name);
    Q_ASSERT_X(entry, "MainMenu::enableCommand", qPrintable(name));
    entry->setEnabled(true);
    m_commands.insert(entry);
    return entry;
}

bool MainMenu::setEntryEnabled(const QString &name, bool on) const
{
    if (QMenu *submenu = menu(name)) {
        submenu->menuAction()->setEnabled(on);
        return true;
    }
    QAction *entry = action(name);
    if (!entry)
        return false;
    entry->setEnabled(on && m_commands.contains(entry));
    return true;
}

void MainMenu::hideBarSeparators()
{
    for (QAction *barEntry : m_window.menuBar()->actions()) {
        for (QAction *entry : barEntry->menu()->actions()) {
            if (entry->isSeparator())
                entry->setVisible(false);
        }
    }
}
