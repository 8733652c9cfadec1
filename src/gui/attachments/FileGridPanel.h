#pragma once

#include <QObject>

class AppSettings;
class QTableWidget;
class QWidget;

// The page "Dateien" `TabFiles` with the grid of a note's linked files `sgFiles`. For now it shows
// the grid's columns and keeps the grid's settings; the links themselves come with their commands.
class FileGridPanel : public QObject
{
    Q_OBJECT

public:
    explicit FileGridPanel(QObject *parent = nullptr);

    // The page, to be put into the window's page control.
    QWidget *filePage() const { return TabFiles; }

    // The grid's settings: read at the start, written at the close.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The columns follow the grid's width: type and date keep theirs, the name takes the rest.
    void fitColumns();

    QWidget *TabFiles;
    QTableWidget *sgFiles;
    int m_sortColumn = 0;
    bool m_sortDown = true;
    int m_gridHeight = 0;
};
