#include "FileGridPanel.h"

#include "app/AppSettings.h"
#include "app/Session.h"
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

FileGridPanel::FileGridPanel(const Session &session, QObject *parent) : QObject(parent), m_session(session)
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
    sgFiles->horizontalHeader()->setSectionsClickable(true);
    connect(sgFiles->horizontalHeader(), &QHeaderView::sectionClicked, this, &FileGridPanel::sortByColumn);
    showSortColumn();
}

void FileGridPanel::showNote(int index)
{
    m_shownNote = index >= 0 && index < m_session.store().notes().count() ? index : -1;
    fillRows();
}

void FileGridPanel::sortByColumn(int column)
{
    m_sort = m_sort.afterTitleClick(column);
    showSortColumn();
    fillRows();
}

void FileGridPanel::fillRows()
{
    const std::vector<FileGridRow> rows =
        m_shownNote < 0
            ? std::vector<FileGridRow>()
            : FillFileGrid(LinkList::fromField(m_session.store().notes()[m_shownNote].Dateiliste), m_sort);
    sgFiles->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const FileGridRow &link = rows[row];
        const QString cells[] = {link.fileName, link.type, link.directory, link.date};
        for (int column = 0; column < int(std::size(cells)); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // The path the row stands for, for the commands on it.
            item->setData(Qt::UserRole, link.path);
            sgFiles->setItem(row, column, item);
        }
    }
}

void FileGridPanel::showSortColumn()
{
    for (int column = 0; column < sgFiles->columnCount(); ++column) {
        QTableWidgetItem *title = sgFiles->horizontalHeaderItem(column);
        QFont font = title->font();
        font.setBold(column == m_sort.column);
        title->setFont(font);
    }
}

void FileGridPanel::readSettings(const AppSettings &settings)
{
    sgFiles->setColumnWidth(FileDirectory, settings.fileGridDirectoryWidth());
    m_sort.column = std::clamp(settings.fileSortColumn(), 0, sgFiles->columnCount() - 1);
    m_sort.down = settings.fileSortDown();
    showSortColumn();
    m_gridHeight = settings.fileGridHeight();
}

void FileGridPanel::writeSettings(AppSettings &settings) const
{
    // Values the grid does not use yet go back as they came.
    (void)settings.setFileGridDirectoryWidth(sgFiles->columnWidth(FileDirectory));
    (void)settings.setFileGridHeight(m_gridHeight);
    (void)settings.setFileSortColumn(m_sort.column);
    (void)settings.setFileSortDown(m_sort.down);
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
