#pragma once


#include <QDialog>
#include <functional>

class QLabel;
class QMenu;
class QPoint;
class QPushButton;
class QTableWidget;
struct Directories;

// Lists the program's directories and files and opens any of them on the desktop.
class Tf_MoreInfo : public QDialog
{
    Q_OBJECT

public:
    // Hands a path to the desktop; tests put a recorder in its place.
    using Opener = std::function<bool(const QString &)>;

    // `opener` hands a directory to the desktop.
    Tf_MoreInfo(const Directories &directories, QWidget *parent, Opener opener);

    // The context menu's command: opens the selected row's directory (a file's own directory).
    void showSelectedDirectory();

private:
    void addRow(const QString &property, const QString &path);
    void showContextMenu(const QPoint &position);

    QTableWidget *ve;
    QLabel *lbHint;
    QMenu *pmDirectory;
    QPushButton *bnOk;
    Opener m_opener;
};
