#pragma once

#include <QObject>
#include <QString>

class NoteListModel;
class Session;
struct MainWindowLayout;

// The note list in the middle of the main window: shows the store's view list in `sgNames`, makes
// the clicked row's note the current one and keeps the record count `IDText` up to date.
class NoteListPanel : public QObject
{
    Q_OBJECT

public:
    NoteListPanel(MainWindowLayout &controls, Session &session, QObject *parent = nullptr);

    // The view list was refilled for this category: the list shows it from its first row on.
    void showView(const QString &categoryPath);
    // The file was closed: an empty list without a current note.
    void clear();

    // The ID of the current note; -1 when the view has none.
    int currentNoteId() const;

    // The current row changed (by mouse, keys or program): its note becomes current.
    void sgNamesClick();
    // The record count "marker row von view / live" in `IDText`.
    void UpdateStatusPanels();
    // A header section was clicked: another section sorts by its field, the section of the sort
    // field turns the direction round and keeps the current note.
    void hc1SectionClick(int section);

signals:
    // The sort field changed: the view must be filled anew for the selected category.
    void sortFieldChanged();

private:
    void selectCurrentRow();

    MainWindowLayout &m_controls;
    Session &m_session;
    NoteListModel *m_model;
    // The category the view shows, for the text of an empty view.
    QString m_categoryPath;
};
