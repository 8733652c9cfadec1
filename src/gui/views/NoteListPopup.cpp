/*
 * Builds the list's context menu and decides which entries show and which are usable. Each entry
 * is kept by its name in m_actions; the constructor adds every entry disabled. Other parts call
 * bind on a name to take that entry's action, which enables it and records it in m_bound. Before
 * the menu opens, update turns the panel's Facts into each entry's visibility and enablement
 * through states.
 */
#include "NoteListPopup.h"

#include <QMenu>

NoteListPopup::NoteListPopup(QWidget *parent)
    : QObject(parent), m_menu(new QMenu(parent)), m_fileMenu(nullptr), m_pictureMenu(nullptr)
{
    m_menu->setObjectName(QStringLiteral("popListe"));
    add(New, "&Neu...");
    add(Edit, "&Bearbeiten...");
    add(Delete, "&Löschen");
    add(ChangeCreationDate, "Erfassungsdatum ändern...");
    m_menu->addSeparator();
    add(CopyText, "&Kopiere Notiztext");
    add(CopyTextWithTitle, "Kopiere Notiztext mit Stichwort");
    add(RestoreNote, "Notiz aus Papierkorb wiederherstellen");
    add(RestoreMarked, "Markierte Notizen aus Papierkorb wiederherstellen");
    m_menu->addSeparator();
    add(Resubmission, "Wiedervorlage");
    add(CancelResubmission, "Wiedervorlage aufheben");
    m_menu->addSeparator();
    // The file and picture entries are sub-menus, stored by their menu actions so update treats
    // them like the plain entries.
    m_fileMenu = m_menu->addMenu(QStringLiteral("&Öffne Datei..."));
    m_fileMenu->setObjectName(OpenFile);
    m_actions.insert(OpenFile, m_fileMenu->menuAction());
    m_pictureMenu = m_menu->addMenu(QStringLiteral("Zeige Bild..."));
    m_pictureMenu->setObjectName(ShowPicture);
    m_actions.insert(ShowPicture, m_pictureMenu->menuAction());
    add(SendEMail, "Als e-Mail versenden...");
    add(GoToCategory, "Gehe zur Kategorie der aktuellen Notiz");
    m_menu->addSeparator();
    add(PrintNote, "&Drucke aktuelle Notiz...");
    // Every entry stays disabled until it is bound, so one with no command attached can't be
    // chosen.
    for (QAction *entry : std::as_const(m_actions))
        entry->setEnabled(false);
}

QAction *NoteListPopup::add(const QString &name, const char *caption)
{
    QAction *entry = m_menu->addAction(QString::fromUtf8(caption));
    entry->setObjectName(name);
    m_actions.insert(name, entry);
    return entry;
}

QAction *NoteListPopup::bind(const QString &name)
{
    QAction *entry = action(name);
    // Only checked in debug builds; a name never added gives a null action.
    Q_ASSERT_X(entry, "NoteListPopup::bind", qPrintable(name));
    m_bound.insert(entry);
    entry->setEnabled(true);
    return entry;
}

QHash<QString, NoteListPopup::ItemState> NoteListPopup::states(const Facts &facts)
{
    const bool entries = facts.viewHasEntries;
    // Example: an empty view with a current note gives withNote false, which hides both
    // resubmission entries.
    const bool withNote = entries && facts.hasCurrentNote;
    QHash<QString, ItemState> states;
    states.insert(GoToCategory, {facts.filterShown || facts.allSelected, true});
    for (const QString &name : {Edit, Delete, CopyText, CopyTextWithTitle, PrintNote, SendEMail})
        states.insert(name, {true, entries});
    states.insert(RestoreNote, {facts.paperBinSelected, true});
    // Shown in the paper bin, but usable only while some notes are marked.
    states.insert(RestoreMarked, {facts.paperBinSelected, facts.markedCount != 0});
    states.insert(CancelResubmission, {withNote && facts.currentHasResubmission, entries});
    states.insert(Resubmission, {withNote && !facts.paperBinSelected, true});
    return states;
}

void NoteListPopup::update(const Facts &facts)
{
    const QHash<QString, ItemState> decided = states(facts);
    for (auto entry = m_actions.cbegin(); entry != m_actions.cend(); ++entry) {
        const ItemState state = decided.value(entry.key());
        entry.value()->setVisible(state.visible);
        // Even an entry the facts allow stays disabled while unbound.
        entry.value()->setEnabled(state.enabled && m_bound.contains(entry.value()));
    }
}
