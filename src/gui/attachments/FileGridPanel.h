#pragma once

#include "attachments/FilePage.h"

#include <QObject>
#include <QStringList>

class AppSettings;
class Session;
class QLabel;
class QTableWidget;
class QToolButton;
class QWidget;

// The page "Dateien" `TabFiles`: the grid of the shown note's linked files `sgFiles` in the order
// chosen by a click on a column title (the sorting column's title in bold), the command buttons
// above it and the selected file's status below. It shows; the commands on the links live in
// FileLinkCommands.
class FileGridPanel : public QObject
{
    Q_OBJECT

public:
    struct Buttons
    {
        QToolButton *add;
        QToolButton *edit;
        QToolButton *remove;
        QToolButton *open;
        QToolButton *print;
    };

    explicit FileGridPanel(const Session &session, QObject *parent = nullptr);

    // The page, to be put into the window's page control.
    QWidget *filePage() const { return TabFiles; }
    // `stTxt`, the count of the note's links, shown on the note page.
    QLabel *linkCountLabel() const { return stTxt; }
    const Buttons &buttons() const { return m_buttons; }
    QTableWidget *grid() const { return sgFiles; }

    // The grid's settings: read at the start, written at the close.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

    // Lists the file links of the note with this collection index; -1 lists none.
    void showNote(int index);
    int shownNote() const { return m_shownNote; }
    // Shows the shown note's links anew, after they changed.
    void CheckFiles();
    // A click on a column title: sorts by that column, or the other way round.
    void sortByColumn(int column);

    // The path of the selected row; empty without one.
    QString currentPath() const;
    // The paths of the selected rows, from the first to the last.
    QStringList selectedPaths() const;
    // Every path in the grid's order.
    QStringList allPaths() const;

signals:
    // A double click or Enter on a row.
    void rowActivated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildButtonRow();
    QWidget *buildStatusRow();
    void fillRows();
    void showSortColumn();
    void enableLinkCommands();
    // The name column takes what the others leave of the grid's width.
    void layoutColumns();
    // After the user dragged a column border: the directory column takes the rest instead.
    void layoutAfterColumnDrag();
    void fitColumnsIfOff();
    int dateColumnWidth() const;
    int columnSum(int except) const;
    void rememberColumnWidths();
    // The status line for the selected row.
    void showSelectedRow();

    const Session &m_session;
    QWidget *TabFiles;
    QTableWidget *sgFiles;
    QLabel *lbFileCount;
    QLabel *lbFileStatusInfo;
    QLabel *lbFileSize;
    QLabel *stTxt;
    Buttons m_buttons;
    FileGridSort m_sort;
    std::vector<FileGridRow> m_rows;
    int m_shownNote = -1;
    int m_gridHeight = 0;
    int m_rememberedWidths[3] = {};
};
