/*
 * Fills a read-only table, where one row at a time can be selected, with four name/path rows from
 * Directories. A context menu offers one command, which hands the chosen row's directory to the
 * injected opener. Right-clicking a row selects it and pops up the menu. The command then reads
 * the current row, so both steps go through the table's selection. Each path also serves as its
 * cell's tooltip, because the column does not wrap.
 */
#include "Tf_MoreInfo.h"

#include "Texts.h"
#include "WindowUtilities.h"
#include "app/Directories.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Tf_MoreInfo::Tf_MoreInfo(const Directories &directories, QWidget *parent, Opener opener)
    : QDialog(parent), ve(new QTableWidget(0, 2, this)), lbHint(new QLabel(Texts::MoreInfoHint, this)),
      pmDirectory(new QMenu(this)), bnOk(new QPushButton(Texts::ButtonOk, this)), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("f_MoreInfo"));
    setWindowTitle(Texts::MoreInfoCaption);

    ve->setObjectName(QStringLiteral("ve"));
    ve->setHorizontalHeaderLabels({Texts::MoreInfoProperty, Texts::MoreInfoContent});
    ve->verticalHeader()->hide();
    ve->horizontalHeader()->setStretchLastSection(true);
    ve->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ve->setSelectionBehavior(QAbstractItemView::SelectRows);
    ve->setSelectionMode(QAbstractItemView::SingleSelection);
    ve->setWordWrap(false);
    addRow(Texts::MoreInfoProgramDir, directories.programDir);
    addRow(Texts::MoreInfoProgramDataDir, directories.programDataDir);
    addRow(Texts::MoreInfoSettingsFile, directories.settingsFile);
    addRow(Texts::MoreInfoDataDir, directories.defaultDataDir);
    // The first row is current from the start, so the command has a row even before any click.
    ve->setCurrentCell(0, 1);

    lbHint->setObjectName(QStringLiteral("lbHint"));
    lbHint->setWordWrap(true);

    pmDirectory->setObjectName(QStringLiteral("pmDirectory"));
    QAction *showDirectory = pmDirectory->addAction(Texts::MoreInfoShowDirectory);
    showDirectory->setObjectName(QStringLiteral("mnu_ShowDirectory"));
    connect(showDirectory, &QAction::triggered, this, &Tf_MoreInfo::showSelectedDirectory);
    ve->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ve, &QWidget::customContextMenuRequested, this, &Tf_MoreInfo::showContextMenu);

    bnOk->setObjectName(QStringLiteral("bnOk"));
    bnOk->setDefault(true);
    connect(bnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ve, 1);
    layout->addWidget(lbHint);
    layout->addWidget(bnOk, 0, Qt::AlignRight);

    ApplyStandardFont(this);
    // Sized after the font is set; a little air keeps the names off the grid line.
    ve->resizeColumnToContents(0);
    ve->setColumnWidth(0, ve->columnWidth(0) + 16);
    ve->resizeRowsToContents();
    resize(680, 230);
}

void Tf_MoreInfo::addRow(const QString &property, const QString &path)
{
    // Appends at the end: the row count before insertion is the new index. Column 0 holds the name
    // and column 1 the path.
    const int row = ve->rowCount();
    ve->insertRow(row);
    ve->setItem(row, 0, new QTableWidgetItem(property));
    auto *pathItem = new QTableWidgetItem(path);
    pathItem->setToolTip(path);
    ve->setItem(row, 1, pathItem);
}

void Tf_MoreInfo::showContextMenu(const QPoint &position)
{
    // rowAt gives -1 below the last row; there the menu is not shown.
    const int row = ve->rowAt(position.y());
    if (row < 0)
        return;
    ve->selectRow(row);
    // The position arrives in the viewport's coordinates, so it is mapped from the viewport rather
    // than from the table.
    pmDirectory->popup(ve->viewport()->mapToGlobal(position));
}

void Tf_MoreInfo::showSelectedDirectory()
{
    const int row = ve->currentRow();
    if (row < 0)
        return;
    // A file path such as /home/u/x.ini opens /home/u. Anything else, including a path that does
    // not exist, is handed over unchanged.
    const QString path = ve->item(row, 1)->text();
    const QFileInfo info(path);
    m_opener(info.isFile() ? info.absolutePath() : path);
}
