#pragma once

#include "reminders/CalendarPage.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Datum wählen": the program's own date chooser. The year between "<" and ">", the months in a
// grid of 2 × 6, the days of the month in weeks from Monday, and the link "Heute".
class Tf_caldlg : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_caldlg(QDate date, QWidget *parent = nullptr);

    QDate date() const { return m_page.date(); }

    void bnYearMinusClick();
    void bnYearPlusClick();
    // A month cell was clicked: that month from its first day.
    void sgMonthMouseUp(int row, int column);
    // A cell of the days was clicked: its day, or the chosen day again for an empty cell.
    void mCalSGClick(int row, int column);
    void HeuteClick();

private:
    void buildWidgets();
    // Shows the year, the month and the month's days with the chosen one selected.
    void redraw();

    CalendarPage m_page;
    QPushButton *bnYearMinus;
    QLabel *pnYear;
    QPushButton *bnYearPlus;
    QTableWidget *sgMonth;
    QTableWidget *mCalSG;
    QLabel *lbHeute;
};
