#include "FileGridPanel.h"

#include "app/AppSettings.h"
#include "app/WidgetBuilding.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

const QStringList FileGridTitles = {QStringLiteral("Dateiname"), QStringLiteral("Typ"),
                                    QStringLiteral("Verzeichnis"), QStringLiteral("Datum")};
// The widest text of the date column.
const QString FileDateSample = QStringLiteral("22.02.2000 AAA");

enum FileColumn { FileName, FileType, FileDirectory, FileDate };

// The grid's default row height.
constexpr int FileRowHeight = 19;
// The type column keeps its designed width; the name column never vanishes.
constexpr int FileTypeColumnWidth = 50;
constexpr int MinimumNameColumnWidth = 10;

} // namespace

FileGridPanel::FileGridPanel(QObject *parent) : QObject(parent)
{
    using namespace WidgetBuilding;
    TabFiles = named(new QWidget, "TabFiles");
    sgFiles = named(new QTableWidget(0, FileGridTitles.size()), "sgFiles");
    sgFiles->setHorizontalHeaderLabels(FileGridTitles);
    sgFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sgFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgFiles->verticalHeader()->hide();
    sgFiles->verticalHeader()->setDefaultSectionSize(FileRowHeight);
    sgFiles->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tightLayout(new QVBoxLayout(TabFiles), Gap)->addWidget(sgFiles);
    sgFiles->viewport()->installEventFilter(this);
}

void FileGridPanel::readSettings(const AppSettings &settings)
{
    sgFiles->setColumnWidth(FileDirectory, settings.fileGridDirectoryWidth());
    m_sortColumn = settings.fileSortColumn();
    m_sortDown = settings.fileSortDown();
    m_gridHeight = settings.fileGridHeight();
}

void FileGridPanel::writeSettings(AppSettings &settings) const
{
    // Values the grid does not use yet go back as they came.
    (void)settings.setFileGridDirectoryWidth(sgFiles->columnWidth(FileDirectory));
    (void)settings.setFileGridHeight(m_gridHeight);
    (void)settings.setFileSortColumn(m_sortColumn);
    (void)settings.setFileSortDown(m_sortDown);
}

bool FileGridPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sgFiles->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return false;
}

void FileGridPanel::fitColumns()
{
    const int dateWidth = sgFiles->horizontalHeader()->fontMetrics().horizontalAdvance(FileDateSample);
    sgFiles->setColumnWidth(FileType, FileTypeColumnWidth);
    sgFiles->setColumnWidth(FileDate, dateWidth);
    const int others = FileTypeColumnWidth + sgFiles->columnWidth(FileDirectory) + dateWidth;
    sgFiles->setColumnWidth(FileName,
                            std::max(MinimumNameColumnWidth, sgFiles->viewport()->width() - others));
}
