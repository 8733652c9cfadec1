#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The note list's context menu `popListe`. Its entries are made here; each gets its command from
// the part of the program it belongs to (bind) and stays disabled until then. Which entries are
// shown and usable follows the list's state when the menu opens (states).
class NoteListPopup : public QObject
{
    Q_OBJECT

public:
    // The state of the note list the entries depend on.
    struct Facts
    {
        bool viewHasEntries = false;
        bool hasCurrentNote = false;
        bool currentHasResubmission = false;
        bool paperBinSelected = false;
        bool allSelected = false;  // "*.* Alle"
        bool filterShown = false;  // the selection-info panel of a filter is shown
        int markedCount = 0;
    };
    // How one entry appears.
    struct ItemState
    {
        bool visible = true;
        bool enabled = true;
        bool operator==(const ItemState &other) const = default;
    };

    // Object names of the entries.
    static inline const QString New = QStringLiteral("Neu1");
    static inline const QString Edit = QStringLiteral("Bearbeiten1");
    static inline const QString Delete = QStringLiteral("deleteNote");
    static inline const QString ChangeCreationDate = QStringLiteral("Erfassungsdatumndern1");
    static inline const QString CopyText = QStringLiteral("KopiereNotiztext1");
    static inline const QString CopyTextWithTitle = QStringLiteral("KopiereNotiztextmitBeschreibung1");
    static inline const QString RestoreNote = QStringLiteral("mnu_UndoPaperbin");
    static inline const QString RestoreMarked = QStringLiteral("mnu_UndoAllFromPaperbin");
    static inline const QString Resubmission = QStringLiteral("popmnu_WV");
    static inline const QString CancelResubmission = QStringLiteral("mnu_UndoWV");
    static inline const QString OpenFile = QStringLiteral("openFileMenu");
    static inline const QString ShowPicture = QStringLiteral("showPictureMenu");
    static inline const QString SendEMail = QStringLiteral("mnu_SendEMail");
    static inline const QString GoToCategory = QStringLiteral("goToCategory");
    static inline const QString PrintNote = QStringLiteral("printCurrentNote");

    explicit NoteListPopup(QWidget *parent);

    QMenu *menu() const { return m_menu; }
    // The sub-menus of the file and picture links, rebuilt for the current note when the menu
    // opens by the parts that own the links.
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *pictureMenu() const { return m_pictureMenu; }

    // An entry by name; nullptr for an unknown one.
    QAction *action(const QString &name) const { return m_actions.value(name); }
    // Marks an entry as having a command and returns it, for connecting the command.
    QAction *bind(const QString &name);

    // The state of every entry that depends on the list; entries not named are always shown.
    static QHash<QString, ItemState> states(const Facts &facts);
    // Applies the states; an entry without a command stays disabled.
    void update(const Facts &facts);

private:
    QAction *add(const QString &name, const char *caption);

    QMenu *m_menu;
    QMenu *m_fileMenu;
    QMenu *m_pictureMenu;
    QHash<QString, QAction *> m_actions;
    QSet<const QAction *> m_bound;
};
