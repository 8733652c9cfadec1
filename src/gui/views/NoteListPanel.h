#pragma once

#include "NoteListPopup.h"
#include "NoteRowDelegate.h"
#include "TitleEditor.h"

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

class AppSettings;
class IncrementalSearch;
class Interaction;
class MainMenu;
class NoteListModel;
class QAbstractButton;
class QAction;
class QFrame;
class QHeaderView;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QSplitter;
class QTableView;
class QWidget;
class Session;

// The note list panel `pnListBack` in the middle of the main window: the incremental search field
// `txtSuchen` above the list `sgNames`, which shows the store's view list. It makes the clicked
// row's note the current one, handles the list's keys, mouse and context menu, the marks and the
// in-place title editor, and tells the status bar what to show.
class NoteListPanel : public QObject
{
    Q_OBJECT

public:
    // The MIME type of a row dragged out of the list; its data is the row number in decimal.
    static inline const QString RowMimeType = QStringLiteral("application/x-quillbox-note-row");

    // `icons` are the category icons by number; the rows' marks are drawn from them.
    NoteListPanel(Session &session, const QVector<QIcon> &icons, Interaction &ui, QObject *parent = nullptr);

    // The panel, to be put into the window's frame.
    QWidget *widget() const { return pnListBack; }
    // The selection-info panel, put under the list; whether it shows a filter.
    void setInfoPanel(QWidget *panel);
    void setFilterShown(bool shown);
    // The enlarged view hides the panel's controls.
    void setEnlarged(bool enlarged);
    // The list's settings: the sort field and direction (which the store sorts by), the list's
    // height, cell lines, colours and fonts. Read at the start, written at the close.
    void readSettings(const AppSettings &settings);
    // Cell lines, row colours, bold titles and the row height, also after the options changed.
    void applyDisplaySettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;
    // The list's height above the selection-info panel, once the window is shown and laid out;
    // half the room when the settings have none.
    void applyListHeight();

    // The focus and the search field, for the window.
    void focusList();
    void focusSearchField();
    void restartSearch(bool keepText, bool takeFocus);
    void searchFor(const QString &title);
    void setSearchHint(const QString &hint);

    // The display settings the rows are drawn with.
    void setDisplayOptions(const NoteRowDelegate::Options &options);
    // Gives the sort entries of the menu "&Ansicht" their commands and check marks.
    void bindSortMenu(MainMenu &menu);
    // Gives the menu "&Markierung" its commands; marks files are chosen starting in
    // `marksDirectory`. From then on every view shown also enables the note commands of `menu`.
    void bindMarksMenu(MainMenu &menu, const QString &marksDirectory);
    // The toolbar button `bnSelect` (show only marked notes or all).
    void bindSelectButton(QAbstractButton &button);

    // The view list was refilled for this category: the list shows it from its first row on.
    void showView(const QString &categoryPath);
    // A search or filter result (collection indices): it follows no category and is shown from its
    // first row on.
    void showResult(const std::vector<int> &found);
    // The file was closed: an empty list without a current note.
    void clear();

    // The ID of the current note; -1 when the view has none.
    int currentNoteId() const;
    // Makes the note with this ID the current row when the view shows it; its title, or nothing.
    std::optional<QString> showNoteWithId(int id);
    // Makes the note with this collection index the current row when the view shows it.
    bool showNoteAt(int collectionIndex);
    // Shows the view's current position as the grid's current row, and its note.
    void selectCurrentRow();

    // Makes this row current again after notes were dragged away from it (not the last row).
    void showRow(int row);
    // The current row changed (by mouse, keys or program): its note becomes current and is shown.
    void sgNamesClick();
    // Shows the current note: selection text, status panels, currentNoteShown.
    void lbNamesClick();
    // The current note's text or flags changed: its row and the status panels show it anew.
    void refreshCurrentRow();
    // The record count and the selection of the status bar (statusTextsChanged).
    void UpdateStatusPanels();
    // Counts the marked notes of the view (markedCountChanged).
    void Setmarked();

    // The menu entries and controls that need notes are to follow the view (`on`: it has entries):
    // noteCommandsEnabled.
    void EnableNoteCommands(bool on);

    // Presses or releases `bnSelect` without rebuilding the view.
    void setShowOnlyMarked(bool on);
    // `bnSelect` was clicked (its state already changed): rebuilds the view, or explains why not.
    void bnSelectClick();

    // Opens the in-place title editor over the current row (nothing when the view is empty).
    void editTitle(TitleEditKind kind);
    // The list's context menu; other parts bind their entries' commands to it.
    NoteListPopup &popListe() { return m_popup; }

    // A header section was clicked: another section sorts by its field, the section of the sort
    // field turns the direction round and keeps the current note.
    void hc1SectionClick(int section);
    // The header's sort menu: sorts by the title, or by a date after the date section was switched
    // to that date's field. Choosing the active field again turns the direction round.
    void sortByTitleFromHeader();
    void sortByDateFromHeader(const QString &field);
    // The sort entries of the menu: another field or the other direction, the view filled anew.
    void sortBy(const QString &field);
    void invertSortDirection();

signals:
    void noteCommandsEnabled(bool on);
    // What the status bar shows of the list: the record count and the selection; empty texts for
    // none. The marked count, and no count at all once the file is closed.
    void statusTextsChanged(const QString &recordText, const QString &selectionText);
    void markedCountChanged(int count);
    void markedCountCleared();
    // The sort field or direction changed: the view must be filled anew for the selected category.
    void sortFieldChanged();
    // The view must be filled anew for the selected category (only marked notes or all).
    void viewRebuildRequested();
    // The note with this collection index is now shown; -1 when none is.
    void currentNoteShown(int collectionIndex);
    // Keys of the list: Delete, Insert, Ctrl+F.
    void deleteRequested();
    void newNoteRequested();
    void findRequested();
    // The context menu opens for the note with this collection index (-1: none); its file and
    // picture sub-menus are to be rebuilt for it.
    void popupOpening(int collectionIndex);
    // "Gehe zur Kategorie der aktuellen Notiz" for the note with this collection index.
    void goToCategoryRequested(int collectionIndex);
    // The title of a new note was committed: the editor takes the focus for its text.
    void newNoteTitled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildWidgets();
    void buildPopSort();
    void updateSortChecks();
    bool gridKeyPress(QKeyEvent *event);
    bool gridMousePress(QMouseEvent *event);
    bool gridMouseMove(QMouseEvent *event);
    void typeAhead(QChar typed);
    void openPopup(const QPoint &globalPosition);
    void startDrag();
    void refreshRows();
    // The columns follow the list's width: the date keeps its text's width, the title takes the rest.
    void fitColumns();

    // The marks commands: each acts on the view, then repaints and recounts.
    void markCurrent(bool marked);
    void setAllMarks(bool mark);
    void invertMarks();
    void showMarkedOrAll();
    void saveMarks();
    void restoreMarks();
    void afterMarksChanged();

    void commitTitle(const QString &title);
    void refuseEmptyTitle();
    void closeTitleEditor();

    Session &m_session;
    Interaction &m_ui;
    NoteListModel *m_model;
    NoteRowDelegate *m_delegate;
    // Made by buildWidgets, which pnListBack's initialisation runs: no initialisers of their own.
    QFrame *pnSuche;
    QLabel *lbSuchen;
    QLineEdit *txtSuchen;
    QFrame *pnData;
    QSplitter *pnDataSplitter;
    QFrame *Panel3;
    QTableView *sgNames;
    QHeaderView *hc1;
    QWidget *pnListBack;
    QMenu *PopSort;
    NoteListPopup m_popup;
    TitleEditor *Edit1;
    IncrementalSearch *m_search;
    const MainMenu *m_menu = nullptr;
    QAbstractButton *bnSelect = nullptr;
    QString m_marksDirectory;
    // The category the view shows, for the text of an empty view and the paper bin's rules.
    QString m_categoryPath;
    QString m_selectionText;
    bool m_filterShown = false;
    int m_listHeight = 0;
    TitleEditKind m_titleEditKind = TitleEditKind::ExistingNote;
    // The S key was just pressed in the list: if the search field takes the focus for it (its
    // label's letter), the focus comes straight back.
    bool m_searchKeyPressed = false;
    int m_dragSourceRow = -1;
    std::optional<QPoint> m_pressPosition; // left button held since this point in the list
};
