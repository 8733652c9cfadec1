#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

// A dialog that leads through numbered steps, one page each: the page control `nb1` without its
// tabs, the step text `lbSteps`, and the buttons `bnWeiter`, `bnBack`, `bnAbbruch` and `bnHelp`.
// A step is left forwards only when the dialog's check allows it.
class StepDialog : public QDialog
{
    Q_OBJECT

public:
    int step() const { return m_step; }

protected:
    // `showHelp` opens the dialog's help page.
    StepDialog(std::function<void()> showHelp, QWidget *parent);

    // Adds the page of the next step; `stepText` is what `lbSteps` says on it.
    void addStep(QWidget *page, const QString &title, const QString &stepText);
    // Shows the first step; call after all pages were added.
    void start();
    // The row of the step buttons, for a dialog's own buttons in front of them.
    QBoxLayout *buttonRow() const { return m_buttonRow; }

    // Whether the step may be left forwards; shows the reason when not.
    virtual bool canLeave(int step) = 0;
    // After the step changed.
    virtual void stepShown(int step) { Q_UNUSED(step); }

    void bnWeiterClick();
    void bnBackClick();

private:
    void showStep(int step);

    QTabWidget *nb1;
    QLabel *lbSteps;
    QPushButton *bnWeiter;
    QPushButton *bnBack;
    QBoxLayout *m_buttonRow;
    QStringList m_stepTexts;
    int m_step = 0;
};
