#pragma once

#include "NoteRowDelegate.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class MainMenu;
class NoteListModel;
class QMenu;
class Session;
struct MainWindowLayout;

// The note list in the middle of the main window: shows the store's view list in `sgNames`, makes
// the clicked row's note the current one and keeps the record count `IDText` up to date.
class NoteListPanel : public QObject
{
    Q_OBJECT

public:
    // `icons` are the category icons by number; the rows' marks are drawn from them.
    NoteListPanel(MainWindowLayout &controls, Session &session, const QVector<QIcon> &icons,
                  QObject *parent = nullptr);

    // The display settings the rows are drawn with.
    void setDisplayOptions(const NoteRowDelegate::Options &options);
    // Gives the sort entries of the menu "&Ansicht" their commands and check marks.
    void bindSortMenu(const MainMenu &menu);

    // The view list was refilled for this category: the list shows it from its first row on.
    void showView(const QString &categoryPath);
    // The file was closed: an empty list without a current note.
    void clear();

    // The ID of the current note; -1 when the view has none.
    int currentNoteId() const;
    // Makes the note with this ID the current row when the view shows it; its title, or nothing.
    std::optional<QString> showNoteWithId(int id);

    // The current row changed (by mouse, keys or program): its note becomes current.
    void sgNamesClick();
    // The record count "marker row von view / live" in `IDText`.
    void UpdateStatusPanels();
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
    // The sort field or direction changed: the view must be filled anew for the selected category.
    void sortFieldChanged();

private:
    void selectCurrentRow();
    void buildPopSort();
    void updateSortChecks();

    MainWindowLayout &m_controls;
    Session &m_session;
    NoteListModel *m_model;
    NoteRowDelegate *m_delegate;
    QMenu *PopSort;
    const MainMenu *m_menu = nullptr;
    // The category the view shows, for the text of an empty view.
    QString m_categoryPath;
};
