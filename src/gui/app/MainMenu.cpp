/*
 * Builds the menu bar's drop-down menus and the tray popup from one table, in table order, and
 * keeps for each command its menu entry, attached popup actions and buttons, and handler. Menus
 * are stored by object name; entries start disabled. bind() stores a command's handler, then
 * connects and enables what is attached so far; attach() connects at once when the handler is
 * already there, so the two may come in either order. setEntryEnabled() switches by name and never
 * enables a command without a handler.
 */
#include "MainMenu.h"

#include "Hints.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>

namespace {

// The constructor's switch handles each row by its kind; Check differs from Item only in making
// the entry checkable.
enum class Kind {
    Bar,       // a drop-down menu of the menu bar
    Popup,     // a menu of its own (the tray menu)
    Submenu,   // a menu inside another menu
    Item,      // a command
    Check,     // a command that shows a state as its check mark
    Separator, // "-"
};

// One row of the table; which fields are read depends on the kind. A row's parent must name a menu
// made by an earlier row, because the constructor looks it up when the row is handled.
struct MenuRow
{
    Kind kind;
    const char *parent; // the menu the row belongs to; empty for a menu of the bar or a popup
    // Left as {} on rows that are not entries, where it is never read.
    Command command;    // the command of an entry
    // The final naming step in the constructor treats null and empty alike, so neither names a
    // menu.
    const char *name;   // the object name of a menu; empty for separators, null for entries
    // "&" marks the mnemonic letter and "&&" shows one ampersand; the "-" of separators is not
    // read.
    const char *caption;
    // Parsed as Qt's portable text, e.g. "Ctrl+Alt+A"; an empty string gives no shortcut.
    const char *shortcut;
    // Passed to SetHint, so "short|long" splits into tooltip and status tip.
    const char *hint;
};

// The tray popup's object name: the parent of its rows and the key trayMenu() looks up.
constexpr const char *Tray = "PopupMenu1";

// Every menu and entry in display order. Names that the window layouts do not give
// follow Qt style (menuDatei, newMainCategory, ...); an entry is named after its command.
constexpr MenuRow MenuTable[] = {
    {Kind::Bar, "", {}, "menuDatei", "&Datei", "", ""},
    {Kind::Item, "menuDatei", Command::mnu_FileNew, nullptr, "&Neu...", "Ctrl+N", ""},
    {Kind::Item, "menuDatei", Command::mnu_open, nullptr, "&Öffnen...", "Ctrl+O", ""},
    {Kind::Submenu, "menuDatei", {}, "mnu_Reopen", "&Wieder öffnen", "", ""},
    {Kind::Item, "menuDatei", Command::mnu_close, nullptr, "Sch&ließen", "", ""},
    {Kind::Separator, "menuDatei", {}, "", "-", "", ""},
    {Kind::Item, "menuDatei", Command::mnu_Speichern, nullptr, "&Speichern", "Ctrl+S", ""},
    {Kind::Item, "menuDatei", Command::Speichernunter1, nullptr, "Speichern &unter...", "", ""},
    {Kind::Item, "menuDatei", Command::Kopiespeichernunter1, nullptr, "&Kopie speichern unter...", "", ""},
    {Kind::Separator, "menuDatei", {}, "", "-", "", ""},
    {Kind::Item, "menuDatei", Command::MNU_Report, nullptr, "&Drucken...", "Ctrl+P",
     "Ruft einen Dialog zur Ausgabe der Notizen auf dem Drucker auf."},
    {Kind::Item, "menuDatei", Command::mnu_PrintActNote, nullptr, "Drucke aktuelle Notiz", "",
     "Druckt die aktuell ausgewählte Notiz ohne Textformatierungen"},
    {Kind::Separator, "menuDatei", {}, "", "-", "", ""},
    {Kind::Item, "menuDatei", Command::MNU_Export, nullptr, "&Exportieren nach...", "",
     "Exportiert Notizen in eine Textdatei."},
    {Kind::Item, "menuDatei", Command::MNU_Import, nullptr, "&Importieren von...", "",
     "Übernimmt Notizen aus anderen Dateien nach Quillbox! Pro."},
    {Kind::Separator, "menuDatei", {}, "", "-", "", ""},
    {Kind::Item, "menuDatei", Command::mnu_Property, nullptr, "Eigenschaften...", "", ""},
    {Kind::Separator, "menuDatei", {}, "", "-", "", ""},
    {Kind::Item, "menuDatei", Command::MNU_Beenden, nullptr, "&Beenden", "", ""},

    {Kind::Bar, "", {}, "MNU_Notiz", "&Notiz", "", ""},
    {Kind::Item, "MNU_Notiz", Command::MNU_AdresseNeu, nullptr, "&Neu...", "Alt+Meta+N", ""},
    {Kind::Item, "MNU_Notiz", Command::mnu_AusAblage, nullptr, "Neu aus Zwischenablage&text", "", ""},
    {Kind::Item, "MNU_Notiz", Command::AusZwischenablagenderungen1, nullptr,
     "Neu nach Änderung der &Zwischenablage", "", ""},
    {Kind::Item, "MNU_Notiz", Command::Duplizieren1, nullptr, "Neu Duplizieren", "", ""},
    {Kind::Item, "MNU_Notiz", Command::NeueKurznotiz1, nullptr, "Neue &Kurznotiz...", "", ""},
    {Kind::Separator, "MNU_Notiz", {}, "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", Command::MNU_Edit, nullptr, "&Bearbeiten...", "Ctrl+Meta+E", ""},
    {Kind::Item, "MNU_Notiz", Command::mnu_Schlagwort, nullptr, "Schlagwort...", "",
     "Schlagwort der Notiz hinzufügen bzw. bearbeiten"},
    {Kind::Item, "MNU_Notiz", Command::MNU_AdresseLoeschen, nullptr, "&Löschen", "",
     "Löscht (nach Rückfrage) eine Notiz."},
    {Kind::Item, "MNU_Notiz", Command::MNU_Rueck, nullptr, "&Rückgängig Löschen", "",
     "Macht das letzte Löschen einer Notiz rückgängig."},
    {Kind::Separator, "MNU_Notiz", {}, "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", Command::Suchen1, nullptr, "&Suchen oder ersetzen...", "Ctrl+Meta+F", ""},
    {Kind::Separator, "MNU_Notiz", {}, "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", Command::KopiereNotiztext2, nullptr, "&Kopiere Notiztext in Zwischenablage", "",
     ""},
    {Kind::Item, "MNU_Notiz", Command::KopiereNotiztextmitBeschreibung2, nullptr,
     "Kopiere Notiztext mit Stichwort in Zw.-Ablage", "", ""},
    {Kind::Item, "MNU_Notiz", Command::AlsDateispeichern1, nullptr, "Als Text-Datei speichern...", "", ""},
    {Kind::Separator, "MNU_Notiz", {}, "", "-", "", ""},
    {Kind::Item, "MNU_Notiz", Command::Wiedervorlage1, nullptr, "Wiedervorlage...", "Ctrl+W", ""},
    {Kind::Item, "MNU_Notiz", Command::AufWindowsDesktoplegen1, nullptr, "Als Memo auf Schreibtisch legen",
     "", ""},

    {Kind::Bar, "", {}, "mnu_Kategorie", "&Kategorie", "", ""},
    {Kind::Item, "mnu_Kategorie", Command::newMainCategory, nullptr, "Neue &Hauptkategorie", "", ""},
    {Kind::Item, "mnu_Kategorie", Command::newSubCategory, nullptr, "Neue &Unterkategorie", "", ""},
    {Kind::Item, "mnu_Kategorie", Command::renameCategory, nullptr, "Kategorie umbe&nennen", "", ""},
    {Kind::Item, "mnu_Kategorie", Command::deleteCategory, nullptr, "Kategorie &löschen", "", ""},
    {Kind::Item, "mnu_Kategorie", Command::assignCategoryIcon, nullptr, "&Icon zuweisen", "", ""},
    {Kind::Separator, "mnu_Kategorie", {}, "", "-", "", ""},
    {Kind::Item, "mnu_Kategorie", Command::mnu_KatFromFile, nullptr, "Kategorien aus Datei &auslesen", "",
     ""},

    {Kind::Bar, "", {}, "Ansicht1", "&Ansicht", "", ""},
    {Kind::Item, "Ansicht1", Command::Alleanzeigen1, nullptr, "Alle Notizen a&nzeigen", "Ctrl+Alt+A", ""},
    {Kind::Item, "Ansicht1", Command::Auswahl1, nullptr, "&Auswahl anzeigen...", "", ""},
    {Kind::Item, "Ansicht1", Command::AuswahlTemp1, nullptr, "&Temporäre Auswahl anzeigen...", "Ctrl+Alt+T",
     ""},
    {Kind::Separator, "Ansicht1", {}, "", "-", "", ""},
    {Kind::Check, "Ansicht1", Command::sortByTitle, nullptr, "Sortiert nach &Stichwort", "", ""},
    {Kind::Check, "Ansicht1", Command::sortByCreation, nullptr, "Sortiert nach &Erfassungsdatum", "", ""},
    {Kind::Check, "Ansicht1", Command::sortByChange, nullptr, "Sortiert nach Änderungs&datum", "", ""},
    {Kind::Check, "Ansicht1", Command::sortAscending, nullptr, "Sortiert &A-Z, alt nach neu", "", ""},
    {Kind::Separator, "Ansicht1", {}, "", "-", "", ""},
    {Kind::Check, "Ansicht1", Command::mnu_Zoom, nullptr, "Registerfenster &vergrößert", "Ctrl+Alt+G",
     "Vergrößert oder verkleinert das Notiz, bzw. Datei oder Bildfenster."},
    {Kind::Check, "Ansicht1", Command::mnu_ShowSubKat, nullptr, "Stichwörter der &Unterkategorien anzeigen",
     "", ""},

    {Kind::Bar, "", {}, "Markierung1", "&Markierung", "", ""},
    {Kind::Item, "Markierung1", Command::markCurrent, nullptr, "Aktuelle Notiz &markieren", "F5", ""},
    {Kind::Item, "Markierung1", Command::unmarkCurrent, nullptr, "Aktuelle Notiz &demarkieren", "F6", ""},
    {Kind::Item, "Markierung1", Command::AlleMarkieren1, nullptr, "&Alle Notizen markieren", "Ctrl+A", ""},
    {Kind::Item, "Markierung1", Command::unmarkAll, nullptr, "Auf&heben für alle Notizen", "Ctrl+H", ""},
    {Kind::Item, "Markierung1", Command::invertMarks, nullptr, "&Umkehren für alle Notizen", "Ctrl+U", ""},
    {Kind::Item, "Markierung1", Command::showMarkedOrAll, nullptr, "&Zeige markierte oder alle Notizen",
     "Ctrl+M", ""},
    {Kind::Separator, "Markierung1", {}, "", "-", "", ""},
    {Kind::Item, "Markierung1", Command::saveMarks, nullptr, "&Speichern...", "", ""},
    {Kind::Item, "Markierung1", Command::restoreMarks, nullptr, "&Wiederherstellen...", "", ""},

    {Kind::Bar, "", {}, "menuTools", "&Tools", "", ""},
    {Kind::Item, "menuTools", Command::mnu_FindBrokenLinks, nullptr, "Ungültige Verknüpfungen suchen", "",
     "Sucht nach Notizen mit ungültigen Datei- bzw. Bildverknüpfungen"},
    {Kind::Item, "menuTools", Command::mnu_Space, nullptr, "Speicherplatz verknüpfter Dateien ermitteln...",
     "", "Ermittelt wieviel Speicherplatz alle mit der Notizdatei verknüpften Dateien einnehmen."},
    {Kind::Separator, "menuTools", {}, "", "-", "", ""},
    {Kind::Item, "menuTools", Command::mnu_KatTree, nullptr, "Kategorienbaum als Text erzeugen", "",
     "Erzeugt in einer neuen Notiz den aktuellen Kategorienbaum."},
    {Kind::Separator, "menuTools", {}, "", "-", "", ""},
    {Kind::Item, "menuTools", Command::mnuMain_SendEMail, nullptr, "Aktuelle Notiz per e-Mail versenden...",
     "", "Versendet die aktuelle Notiz und optional die verknüpften Dateien per e-Mail."},
    {Kind::Item, "menuTools", Command::Internetverbindungherstellen1, nullptr,
     "&Internetverbindung herstellen...", "", ""},

    {Kind::Bar, "", {}, "menuExtras", "E&xtras", "", ""},
    {Kind::Item, "menuExtras", Command::Smbolleisten1, nullptr, "&Symbolleiste...", "",
     "Ruft Dialog zur Gestaltung der Funktionsleiste auf."},
    {Kind::Item, "menuExtras", Command::mnu_EditIcons, nullptr, "Icon-Editor starten...", "",
     "Mit dem Programm Iconwright! eine Iconliste erstellen oder bearbeiten."},
    {Kind::Separator, "menuExtras", {}, "", "-", "", ""},
    {Kind::Item, "menuExtras", Command::Options, nullptr, "&Optionen...", "",
     "Ruft ein Dialogfenster auf, in dem die Programmoptionen eingestellt werden."},

    {Kind::Bar, "", {}, "menuHilfe", "&Hilfe", "", ""},
    {Kind::Item, "menuHilfe", Command::mnu_HilfeInhalt, nullptr, "&Inhalt", "", ""},
    {Kind::Item, "menuHilfe", Command::mnu_SErvice, nullptr, "Ser&vice && Software", "", ""},
    {Kind::Item, "menuHilfe", Command::LetzteInformationenLiesmichtxt1, nullptr,
     "Letzte Informationen (Liesmich.txt)", "", ""},
    {Kind::Item, "menuHilfe", Command::MenuItem3, nullptr, "Info über Verzeichnispfade", "", ""},
    {Kind::Separator, "menuHilfe", {}, "", "-", "", ""},
    {Kind::Item, "menuHilfe", Command::mnu_HilfeInfo, nullptr, "Inf&o zum Programm und Hersteller", "", ""},

    {Kind::Popup, "", {}, Tray, "", "", ""},
    {Kind::Item, Tray, Command::trayLeaveMenu, nullptr, "Menü verlassen", "", ""},
    {Kind::Separator, Tray, {}, "", "-", "", ""},
    {Kind::Item, Tray, Command::mnu_ShowProg, nullptr, "Quillbox! Pro &zeigen", "", ""},
    {Kind::Separator, Tray, {}, "", "-", "", ""},
    {Kind::Item, Tray, Command::NeuesMemo1, nullptr, "Neue &Kurznotiz", "", ""},
    {Kind::Item, Tray, Command::EinfangenausZwischenablage1, nullptr, "&Einfangen aus Zwischenablage", "",
     ""},
    {Kind::Submenu, Tray, {}, "mnu_CopyFavorit", "Favorit in Zwischenablage kopieren", "", ""},
    {Kind::Item, "mnu_CopyFavorit", Command::trayFavoritesFromFile, nullptr, "Aus Datei", "", ""},
    {Kind::Separator, "mnu_CopyFavorit", {}, "", "-", "", ""},
    {Kind::Separator, Tray, {}, "", "-", "", ""},
    {Kind::Item, Tray, Command::mnu_EndProg, nullptr, "Programm &beenden", "", ""},
};

// The table's strings hold umlauts as UTF-8, so they are decoded as UTF-8 and not as Latin-1.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QString Commands::commandName(Command command)
{
    // Reads the enumerator's name from the metadata that Q_ENUM_NS registers, e.g.
    // Command::mnu_Speichern gives "mnu_Speichern", so entry names follow the enum.
    return QString::fromLatin1(QMetaEnum::fromType<Command>().valueToKey(int(command)));
}

MainMenu::MainMenu(QMainWindow &window) : m_window(window)
{
    for (const MenuRow &row : MenuTable) {
        // Rows of the bar and the popup have an empty parent, which names no menu; their branches
        // do not use the null result.
        QMenu *parent = m_menus.value(text(row.parent));
        QAction *entry = nullptr;
        switch (row.kind) {
        case Kind::Bar:
            // Bar menus appear on the bar in the order of their rows.
            m_menus.insert(text(row.name), window.menuBar()->addMenu(text(row.caption)));
            break;
        case Kind::Popup:
            // Owned by the window but not placed on the bar, so hideBarSeparators() leaves its
            // separators alone.
            m_menus.insert(text(row.name), new QMenu(&window));
            break;
        case Kind::Submenu: {
            QMenu *submenu = parent->addMenu(text(row.caption));
            m_menus.insert(text(row.name), submenu);
            // The submenu's entry in its parent menu gets the name as well as the menu itself,
            // which is named below.
            submenu->menuAction()->setObjectName(text(row.name));
            break;
        }
        case Kind::Item:
        case Kind::Check:
            // Entries stay disabled until bind() gives the command a handler.
            entry = parent->addAction(text(row.caption));
            entry->setObjectName(commandName(row.command));
            entry->setCheckable(row.kind == Kind::Check);
            entry->setEnabled(false);
            entry->setShortcut(QKeySequence::fromString(text(row.shortcut), QKeySequence::PortableText));
            SetHint(entry, text(row.hint));
            // Creates the command's record on first use; attach() and bind() later add to the same
            // record.
            m_commands[row.command].menuEntry = entry;
            break;
        case Kind::Separator:
            // Separators in bar menus may later be hidden by hideBarSeparators().
            parent->addSeparator();
            break;
        }
        // Names the menu of every bar, popup and submenu row with the name it is stored under.
        if (row.name && *row.name)
            m_menus.value(text(row.name))->setObjectName(text(row.name));
    }
}

QAction *MainMenu::action(Command command) const
{
    // value() on an unknown command returns a default record without inserting one.
    return m_commands.value(command).menuEntry;
}

QMenu *MainMenu::trayMenu() const
{
    return menu(text(Tray));
}

void MainMenu::attach(Command command, QAction *entry)
{
    // operator[] makes the record when the command is not known yet, so entries can be attached
    // before bind().
    Entries &entries = m_commands[command];
    entries.popupEntries << entry;
    // Before bind() the entry is only remembered; bind() connects it then.
    if (entries.handler)
        connectEntry(entries, entry);
}

void MainMenu::attach(Command command, QAbstractButton *button)
{
    Entries &entries = m_commands[command];
    entries.buttons << button;
    // A button becomes usable only once the command has a handler, the same rule as for menu
    // entries.
    button->setEnabled(bool(entries.handler));
    if (entries.handler)
        connectButton(entries, button);
}

void MainMenu::bind(Command command, const QObject *context, std::function<void()> handler)
{
    Entries &entries = m_commands[command];
    // A second bind would connect every recorded entry and button again, so it trips this check in
    // debug builds.
    Q_ASSERT_X(!entries.handler, "MainMenu::bind", "a command has one handler");
    entries.handler = std::move(handler);
    // With the context as receiver the connections end when it is destroyed, and the handler runs
    // in its thread.
    entries.context = context;
    // Only the table entry is enabled here; popup entries attached earlier keep their enabled
    // state.
    if (entries.menuEntry) {
        entries.menuEntry->setEnabled(true);
        connectEntry(entries, entries.menuEntry);
    }
    for (QAction *entry : std::as_const(entries.popupEntries))
        connectEntry(entries, entry);
    for (QAbstractButton *button : std::as_const(entries.buttons)) {
        button->setEnabled(true);
        connectButton(entries, button);
    }
}

void MainMenu::connectEntry(const Entries &entries, QAction *entry) const
{
    // The handler takes no arguments, so triggered's checked flag is dropped; the handler is
    // copied into the connection.
    QObject::connect(entry, &QAction::triggered, entries.context, entries.handler);
}

void MainMenu::connectButton(const Entries &entries, QAbstractButton *button) const
{
    QObject::connect(button, &QAbstractButton::clicked, entries.context, entries.handler);
}

bool MainMenu::isBound(Command command) const
{
    // True once bind() has run for the command.
    return bool(m_commands.value(command).handler);
}

bool MainMenu::setEntryEnabled(const QString &name, bool on) const
{
    // A menu name wins: the menu's entry in its parent menu or the bar is switched and the
    // commands are not searched; "mnu_Reopen" switches the submenu's entry.
    if (QMenu *submenu = menu(name)) {
        submenu->menuAction()->setEnabled(on);
        return true;
    }
    bool found = false;
    for (const Entries &entries : m_commands) {
        // Enabling is capped by the handler: setEntryEnabled("mnu_Speichern", true) before bind()
        // leaves the entry disabled, yet returns true because the name matched.
        const bool usable = on && entries.handler;
        // Popup entries from attach() are not searched; only table entries and buttons are matched
        // by name.
        if (entries.menuEntry && entries.menuEntry->objectName() == name) {
            entries.menuEntry->setEnabled(usable);
            found = true;
        }
        for (QAbstractButton *button : entries.buttons) {
            if (button->objectName() == name) {
                button->setEnabled(usable);
                found = true;
            }
        }
    }
    // False when no menu, table entry or button has the name.
    return found;
}

void MainMenu::hideBarSeparators()
{
    // Only menus on the bar are walked, so the tray popup keeps its separators; separators are
    // hidden, not removed, and stay in their menus.
    for (QAction *barEntry : m_window.menuBar()->actions()) {
        for (QAction *entry : barEntry->menu()->actions()) {
            if (entry->isSeparator())
                entry->setVisible(false);
        }
    }
}
