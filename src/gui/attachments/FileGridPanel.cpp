/*
 * Builds and runs the page that lists the shown note's linked files in a table, with command
 * buttons above and the selected file's status below. showNote and CheckFiles read the note's
 * links from the session's store into m_rows; fillRows copies m_rows into the table, and
 * currentPath, selectedPaths and allPaths answer from m_rows by row number, so the table and
 * m_rows must stay in the same order. The sort choice in m_sort is changed by title clicks and
 * saved and restored with the settings. Event filters on the page, the grid's viewport and the
 * header's viewport keep the column widths filling the grid exactly.
 */
#include "FileGridPanel.h"

#include "LinkRowDelegate.h"
#include "app/AppSettings.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "attachments/AttachmentTexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

// The widest text of the date column.
const QString FileDateSample = QStringLiteral("22.02.2000 AAA");

// The grid's default row height.
constexpr int FileRowHeight = 19;
// Narrowest width given to whichever column takes the leftover room, the name column or the
// directory column, when nothing is left.
constexpr int MinimumNameColumnWidth = 10;
// Column widths may be off by this much before the columns are laid out anew.
constexpr int ColumnSlack = 3;

} // namespace

FileGridPanel::FileGridPanel(const Session &session, QObject *parent) : QObject(parent), m_session(session)
{
    using namespace WidgetBuilding;
    TabFiles = named(new QWidget, "TabFiles");
    // The column count comes from the number of titles; fillRows writes four cells per row: name,
    // type, directory and date.
    sgFiles = named(new QTableWidget(0, int(std::size(AttachmentTexts::GridTitles))), "sgFiles");
    sgFiles->setHorizontalHeaderLabels(
        QStringList(std::begin(AttachmentTexts::GridTitles), std::end(AttachmentTexts::GridTitles)));
    sgFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sgFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No horizontal scroll bar: layoutColumns sizes the columns to fill the viewport's width
    // exactly.
    sgFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid only announces the request through customContextMenuRequested; FileLinkCommands
    // pops up its menu in response.
    sgFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    sgFiles->setItemDelegate(new LinkRowDelegate(sgFiles));
    sgFiles->verticalHeader()->hide();
    sgFiles->verticalHeader()->setDefaultSectionSize(FileRowHeight);
    // Interactive sections let the user drag column borders; layoutAfterColumnDrag adjusts the
    // widths when the mouse is released on the header.
    sgFiles->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Clickable titles emit sectionClicked, which sortByColumn handles.
    sgFiles->horizontalHeader()->setSectionsClickable(true);
    sgFiles->horizontalHeader()->setHighlightSections(false);

    stTxt = named(new QLabel, "stTxt");
    // Stays hidden until CheckFiles has a link count text to show.
    stTxt->hide();

    QBoxLayout *rows = tightLayout(new QVBoxLayout(TabFiles), Gap);
    rows->addWidget(buildButtonRow());
    // The grid's room stays when the grid is hidden, so the rows above and below keep their places.
    auto *gridRoom = new QWidget;
    tightLayout(new QVBoxLayout(gridRoom))->addWidget(sgFiles);
    rows->addWidget(gridRoom, 1);
    rows->addWidget(buildStatusRow());

    // The page's Show event lays out the columns and fills the status labels; the viewport's
    // Resize and the header's mouse release keep the widths fitted.
    TabFiles->installEventFilter(this);
    sgFiles->viewport()->installEventFilter(this);
    sgFiles->horizontalHeader()->viewport()->installEventFilter(this);
    connect(sgFiles->horizontalHeader(), &QHeaderView::sectionClicked, this, &FileGridPanel::sortByColumn);
    connect(sgFiles, &QTableWidget::currentCellChanged, this, &FileGridPanel::showSelectedRow);
    connect(sgFiles, &QTableWidget::cellDoubleClicked, this, &FileGridPanel::rowActivated);
    // Both a double click and Enter are forwarded as the panel's own rowActivated signal.
    connect(sgFiles, &QTableWidget::activated, this, &FileGridPanel::rowActivated);
    // With no note shown yet, the grid starts hidden, the add button disabled and the status
    // labels empty.
    showSortColumn();
    enableLinkCommands();
    showSelectedRow();
}

QWidget *FileGridPanel::buildButtonRow()
{
    using namespace WidgetBuilding;
    QWidget *row = new QWidget;
    m_buttons.add = speedButton("bnAddFile", QStyle::SP_FileLinkIcon,
                                QStringLiteral("Dateiverknüpfung(en) hinzufügen |"));
    m_buttons.edit = speedButton("bnEditFile", QStyle::SP_FileDialogDetailedView,
                                 QStringLiteral("Dateiverknüpfung bearbeiten |"));
    m_buttons.remove = speedButton("bnRemoveFile", QStyle::SP_DialogDiscardButton,
                                   QStringLiteral("Dateiverknüpfung entfernen |"));
    m_buttons.open =
        speedButton("bnOpenFile", QStyle::SP_DialogOpenButton, QStringLiteral("Verknüpfte Datei öffnen"));
    m_buttons.print = speedButton("bnPrintFile", QStyle::SP_FileIcon, QStringLiteral(" Datei drucken |"));
    // Uses the desktop theme's print icon where there is one, otherwise the standard file icon set
    // above.
    m_buttons.print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), m_buttons.print->icon()));
    lbFileCount = named(new QLabel(QStringLiteral("(x Dateien).")), "lbFileCount");
    QBoxLayout *layout = tightLayout(new QHBoxLayout(row));
    for (QToolButton *button :
         {m_buttons.add, m_buttons.edit, m_buttons.remove, m_buttons.open, m_buttons.print})
        layout->addWidget(button);
    layout->addWidget(lbFileCount);
    layout->addStretch(1);
    return row;
}

QWidget *FileGridPanel::buildStatusRow()
{
    using namespace WidgetBuilding;
    QWidget *row = new QWidget;
    lbFileStatusInfo = named(new QLabel, "lbFileStatusInfo");
    SetHint(lbFileStatusInfo, QStringLiteral("Dateipfad, wo die Datei gespeichert ist. |"));
    lbFileSize = named(new QLabel, "lbFileSize");
    SetHint(lbFileSize, QStringLiteral("Größe der angezeigten Datei. |"));
    QBoxLayout *layout = tightLayout(new QHBoxLayout(row));
    layout->addWidget(lbFileStatusInfo, 1);
    layout->addWidget(lbFileSize);
    return row;
}

void FileGridPanel::showNote(int index)
{
    // An index outside the collection is treated as no note, so later lookups with m_shownNote
    // never go out of range.
    m_shownNote = index >= 0 && index < m_session.store().notes().count() ? index : -1;
    CheckFiles();
}

void FileGridPanel::CheckFiles()
{
    // The leading :: calls the free function, which the member of the same name would otherwise
    // hide; with no shown note an empty default state clears the grid and the count label.
    const FilePageState state =
        m_shownNote < 0 ? FilePageState() : ::CheckFiles(m_session.store().notes()[m_shownNote], m_sort);
    m_rows = state.rows;
    fillRows();
    stTxt->setText(state.linkCountText);
    stTxt->setVisible(!state.linkCountText.isEmpty());
    enableLinkCommands();
    fitColumnsIfOff();
    // While the window is hidden the status labels are left alone; the page's Show event fills
    // them later.
    if (TabFiles->window()->isVisible())
        showSelectedRow();
}

void FileGridPanel::sortByColumn(int column)
{
    m_sort = m_sort.afterTitleClick(column);
    showSortColumn();
    // Only the rows are rebuilt from the note's link field in the new order; the link count label
    // stays as it is.
    if (m_shownNote >= 0)
        m_rows = FillFileGrid(LinkList::fromField(m_session.store().notes()[m_shownNote].Dateiliste), m_sort);
    fillRows();
    showSelectedRow();
}

void FileGridPanel::fillRows()
{
    // Clearing the selection before resizing keeps old selected row numbers from pointing into the
    // new rows.
    sgFiles->clearSelection();
    sgFiles->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const FileGridRow &link = m_rows[std::size_t(row)];
        const QString cells[] = {link.fileName, link.type, link.directory, link.date};
        for (int column = 0; column < int(std::size(cells)); ++column)
            sgFiles->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Making the first row current fires currentCellChanged, which shows that row's status.
    if (!m_rows.empty())
        sgFiles->setCurrentCell(0, 0);
}

void FileGridPanel::enableLinkCommands()
{
    // With no rows the grid is hidden, and edit, remove and print are disabled; add only needs a
    // shown note.
    const bool hasFiles = !m_rows.empty();
    sgFiles->setVisible(hasFiles);
    for (QToolButton *button : {m_buttons.edit, m_buttons.remove, m_buttons.print})
        button->setEnabled(hasFiles);
    m_buttons.add->setEnabled(m_shownNote >= 0);
}

void FileGridPanel::showSortColumn()
{
    // Assumes every column has a header item, which the constructor creates through
    // setHorizontalHeaderLabels.
    for (int column = 0; column < sgFiles->columnCount(); ++column) {
        QTableWidgetItem *title = sgFiles->horizontalHeaderItem(column);
        QFont font = title->font();
        font.setBold(column == m_sort.column);
        title->setFont(font);
    }
}

QString FileGridPanel::currentPath() const
{
    const int row = sgFiles->currentRow();
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].path : QString();
}

QStringList FileGridPanel::selectedPaths() const
{
    // The selection model returns rows in the order they were selected; sorting by row number
    // gives the grid's top-to-bottom order.
    QList<QModelIndex> selected = sgFiles->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex &row : selected)
        if (row.row() < int(m_rows.size()))
            paths << m_rows[std::size_t(row.row())].path;
    // Without a selection the current row's path is used alone, so the commands still act on the
    // highlighted row.
    if (paths.isEmpty() && !currentPath().isEmpty())
        paths << currentPath();
    return paths;
}

QStringList FileGridPanel::allPaths() const
{
    QStringList paths;
    for (const FileGridRow &row : m_rows)
        paths << row.path;
    return paths;
}

void FileGridPanel::showSelectedRow()
{
    const FileRowStatus status = SelectedFileStatus(m_rows, sgFiles->currentRow());
    lbFileCount->setText(status.count);
    lbFileStatusInfo->setText(status.status);
    lbFileSize->setText(status.size);
}

void FileGridPanel::readSettings(const AppSettings &settings)
{
    sgFiles->setColumnWidth(FileGridSort::Directory, settings.fileGridDirectoryWidth());
    // A stored column outside the grid is clamped, for example 9 becomes 3 when the grid has four
    // columns.
    m_sort.column = std::clamp(settings.fileSortColumn(), 0, sgFiles->columnCount() - 1);
    m_sort.down = settings.fileSortDown();
    showSortColumn();
    m_gridHeight = settings.fileGridHeight();
}

void FileGridPanel::writeSettings(AppSettings &settings) const
{
    // The grid's height is not changed here: it goes back as it came.
    (void)settings.setFileGridDirectoryWidth(sgFiles->columnWidth(FileGridSort::Directory));
    (void)settings.setFileGridHeight(m_gridHeight);
    (void)settings.setFileSortColumn(m_sort.column);
    (void)settings.setFileSortDown(m_sort.down);
}

bool FileGridPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches these events and returns false, so every event still reaches its
    // widget.
    if (watched == sgFiles->viewport() && event->type() == QEvent::Resize)
        layoutColumns();
    else if (watched == sgFiles->horizontalHeader()->viewport() &&
             event->type() == QEvent::MouseButtonRelease)
        layoutAfterColumnDrag();
    else if (watched == TabFiles && event->type() == QEvent::Show) {
        layoutColumns();
        showSelectedRow();
    }
    return false;
}

int FileGridPanel::dateColumnWidth() const
{
    // Measured with the grid's current font, so the date column follows a font change at the next
    // layout.
    return sgFiles->fontMetrics().horizontalAdvance(FileDateSample);
}

int FileGridPanel::columnSum(int except) const
{
    int sum = 0;
    for (int column = 0; column < sgFiles->columnCount(); ++column)
        if (column != except)
            sum += sgFiles->columnWidth(column);
    return sum;
}

void FileGridPanel::rememberColumnWidths()
{
    for (int column = 0; column < int(std::size(m_rememberedWidths)); ++column)
        m_rememberedWidths[column] = sgFiles->columnWidth(column);
}

void FileGridPanel::layoutColumns()
{
    sgFiles->setColumnWidth(FileGridSort::Date, dateColumnWidth());
    // For example, a viewport 500 wide with type 60, directory 200 and date 90 leaves the name
    // column 150; a result of zero or less gives it 10.
    const int rest = sgFiles->viewport()->width() - columnSum(FileGridSort::FileName);
    sgFiles->setColumnWidth(FileGridSort::FileName, rest > 0 ? rest : MinimumNameColumnWidth);
    // The stored widths let layoutAfterColumnDrag tell a real border drag from a plain click on a
    // title.
    rememberColumnWidths();
}

void FileGridPanel::layoutAfterColumnDrag()
{
    bool dragged = false;
    // Any of the three remembered columns differing from its stored width counts as a drag; a
    // release without a change does nothing, so a title click leaves the layout alone.
    for (int column = 0; column < int(std::size(m_rememberedWidths)); ++column)
        dragged = dragged || sgFiles->columnWidth(column) != m_rememberedWidths[column];
    if (!dragged)
        return;
    sgFiles->setColumnWidth(FileGridSort::Date, dateColumnWidth());
    // The same fill rule as layoutColumns, except that the directory column takes the rest, so the
    // name width the user dragged is kept.
    const int rest = sgFiles->viewport()->width() - columnSum(FileGridSort::Directory);
    sgFiles->setColumnWidth(FileGridSort::Directory, std::max(MinimumNameColumnWidth, rest));
    rememberColumnWidths();
}

void FileGridPanel::fitColumnsIfOff()
{
    const int client = sgFiles->viewport()->width();
    const int sum = columnSum(-1);
    // The columns are laid out again only when they overflow the viewport or leave more than 3
    // pixels free: with a viewport of 500, a total of 498 is kept, 496 or 501 is not.
    if (sum > client || sum < client - ColumnSlack)
        layoutColumns();
}
