#pragma once

#include "attachments/FileGrid.h"

#include <QObject>

class AppSettings;
class Session;
class QTableWidget;
class QWidget;

// The page "Dateien" `TabFiles` with the grid of a note's linked files `sgFiles`: it lists the shown
// note's file links in the order chosen by a click on a column title (the sorting column's title in
// bold) and keeps the grid's settings. The commands on the links come later.
class FileGridPanel : public QObject
{
    Q_OBJECT

public:
    explicit FileGridPanel(const Session &session, QObject *parent = nullptr);

    // The page, to be put into the window's page control.
    QWidget *filePage() const { return TabFiles; }

    // The grid's settings: read at the start, written at the close.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

    // Lists the file links of the note with this collection index; -1 lists none.
    void showNote(int index);
    // A click on a column title: sorts by that column, or the other way round.
    void sortByColumn(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The columns follow the grid's width: type and date keep theirs, the name takes the rest.
    void fitColumns();
    void fillRows();
    void showSortColumn();

    const Session &m_session;
    QWidget *TabFiles;
    QTableWidget *sgFiles;
    FileGridSort m_sort;
    int m_shownNote = -1;
    int m_gridHeight = 0;
};
