/*
 * Lets the user pick a date on a CalendarPage that holds the chosen year, month and day. Each
 * click handler changes m_page and then calls redraw. redraw rewrites the year label, selects the
 * month cell and refills the day grid from m_page. The day grid's first row holds weekday names,
 * so each day cell sits one row below the CalendarPage row it shows. OK and Cancel come from
 * OkCancelRow, and date() reads m_page afterwards.
 */
#include "Tf_caldlg.h"

#include "app/Clock.h"
#include "app/GermanDates.h"
#include "app/Texts.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString Caption = QStringLiteral("Datum wählen");
const QString Today = QStringLiteral("Heute");
constexpr int MonthRows = 2;
constexpr int MonthColumns = 6;
// Row 0 of the day grid holds the names of the weekdays.
constexpr int WeekdayRow = 0;
constexpr int CellWidth = 32;
constexpr int CellHeight = 22;

// Builds a table without headers or scroll bars whose fixed size fits its cells plus the frame on
// both sides. For the month grid that is 6 × 32 wide and 2 × 22 high, each plus twice the frame
// width.
QTableWidget *grid(const char *name, int rows, int columns)
{
    auto *table = new QTableWidget(rows, columns);
    table->setObjectName(QString::fromLatin1(name));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultSectionSize(CellWidth);
    table->verticalHeader()->setDefaultSectionSize(CellHeight);
    // Cells cannot be edited, and single selection leaves one highlighted cell for the chosen
    // month or day.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedSize(columns * CellWidth + 2 * table->frameWidth(),
                        rows * CellHeight + 2 * table->frameWidth());
    return table;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

Tf_caldlg::Tf_caldlg(QDate date, QWidget *parent) : QDialog(parent), m_page(date)
{
    setObjectName(QStringLiteral("f_caldlg"));
    setWindowTitle(Caption);
    buildWidgets();
    // redraw needs the widgets built just before, and it shows the starting date.
    redraw();
}

void Tf_caldlg::buildWidgets()
{
    bnYearMinus = new QPushButton(QStringLiteral("<"));
    bnYearMinus->setObjectName(QStringLiteral("bnYearMinus"));
    bnYearPlus = new QPushButton(QStringLiteral(">"));
    bnYearPlus->setObjectName(QStringLiteral("bnYearPlus"));
    pnYear = new QLabel;
    pnYear->setObjectName(QStringLiteral("pnYear"));
    pnYear->setAlignment(Qt::AlignCenter);
    connect(bnYearMinus, &QPushButton::clicked, this, &Tf_caldlg::bnYearMinusClick);
    connect(bnYearPlus, &QPushButton::clicked, this, &Tf_caldlg::bnYearPlusClick);

    sgMonth = grid("sgMonth", MonthRows, MonthColumns);
    // Months fill the grid row by row: month 8 lands at row (8 − 1) / 6 = 1 and column 7 % 6 = 1,
    // and sgMonthMouseUp turns that back into 1 × 6 + 1 + 1 = 8.
    for (int month = 1; month <= 12; ++month)
        sgMonth->setItem((month - 1) / MonthColumns, (month - 1) % MonthColumns,
                         cell(CalendarPage::monthCaption(month)));
    // A click is taken when the button is released on the cell where it was pressed.
    connect(sgMonth, &QTableWidget::cellClicked, this, &Tf_caldlg::sgMonthMouseUp);

    // The grid has one row more than the CalendarPage, for the weekday names.
    mCalSG = grid("mCalSG", CalendarPage::Rows + 1, CalendarPage::Columns);
    for (int column = 0; column < CalendarPage::Columns; ++column) {
        // Column 0 asks shortDayName for day 1. The flags leave the names enabled but not
        // selectable.
        QTableWidgetItem *name = cell(GermanDates::shortDayName(column + 1));
        name->setFlags(Qt::ItemIsEnabled);
        mCalSG->setItem(WeekdayRow, column, name);
    }
    connect(mCalSG, &QTableWidget::cellClicked, this, &Tf_caldlg::mCalSGClick);

    // The link target is never opened: linkActivated only triggers HeuteClick.
    lbHeute = new QLabel(QStringLiteral("<a href=\"#\" style=\"color: blue; text-decoration: underline\">") +
                         Today + QStringLiteral("</a>"));
    lbHeute->setObjectName(QStringLiteral("lbHeute"));
    lbHeute->setCursor(Qt::PointingHandCursor);
    connect(lbHeute, &QLabel::linkActivated, this, &Tf_caldlg::HeuteClick);

    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(bnYearMinus);
    yearRow->addWidget(pnYear, 1);
    yearRow->addWidget(bnYearPlus);
    auto *todayRow = new QHBoxLayout;
    todayRow->addWidget(lbHeute);
    todayRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(yearRow);
    layout->addWidget(sgMonth, 0, Qt::AlignHCenter);
    layout->addWidget(mCalSG, 0, Qt::AlignHCenter);
    layout->addLayout(todayRow);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    // The fixed size constraint keeps the dialog at the size the fixed grids need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tf_caldlg::bnYearMinusClick()
{
    m_page.changeYear(-1);
    redraw();
}

void Tf_caldlg::bnYearPlusClick()
{
    m_page.changeYear(+1);
    redraw();
}

void Tf_caldlg::sgMonthMouseUp(int row, int column)
{
    m_page.setMonth(row * MonthColumns + column + 1);
    redraw();
}

void Tf_caldlg::mCalSGClick(int row, int column)
{
    // Clicks on the weekday row change nothing, but the redraw still moves the selection back to
    // the chosen day.
    if (row != WeekdayRow)
        m_page.setDay(m_page.dayAt({row - 1, column}));
    redraw();
}

void Tf_caldlg::HeuteClick()
{
    // Today only moves the page; the dialog stays open until OK.
    m_page.setDate(Clock::today());
    redraw();
}

void Tf_caldlg::redraw()
{
    pnYear->setText(QString::number(m_page.year()));
    sgMonth->setCurrentCell((m_page.month() - 1) / MonthColumns, (m_page.month() - 1) % MonthColumns);
    for (int row = 0; row < CalendarPage::Rows; ++row) {
        for (int column = 0; column < CalendarPage::Columns; ++column) {
            const int day = m_page.dayAt({row, column});
            // setItem replaces the cell's item and the table deletes the old one. Day 0 marks a
            // cell outside the month and stays blank.
            mCalSG->setItem(row + 1, column, cell(day == 0 ? QString() : CalendarPage::dayText(day)));
        }
    }
    const CalendarPage::Cell chosen = m_page.cellOfDay();
    // The row is shifted by one to skip the weekday row.
    mCalSG->setCurrentCell(chosen.row + 1, chosen.column);
}
