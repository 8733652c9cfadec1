/*
 * Provides the step mechanics for the wizard dialogs. Derived classes add their pages with addStep
 * and then call start; Weiter and Zurück move one page at a time through showStep. Moving forward
 * first asks the derived class's canLeave, while moving back never does. showStep keeps the page,
 * the step text and the enabled state of both buttons in line with the step, then calls stepShown.
 */
#include "StepDialog.h"

#include "app/WidgetBuilding.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using WidgetBuilding::named;

StepDialog::StepDialog(std::function<void()> showHelp, QWidget *parent)
    : QDialog(parent), nb1(named(new QTabWidget, "nb1")), lbSteps(named(new QLabel, "lbSteps")),
      bnWeiter(named(new QPushButton(QStringLiteral("&Weiter   >>")), "bnWeiter")),
      bnBack(named(new QPushButton(QStringLiteral("<<   &Zurück")), "bnBack")), m_buttonRow(new QHBoxLayout)
{
    // The steps are gone through in order, with their checks; tabs would let the user skip them.
    nb1->tabBar()->hide();
    auto *bnAbbruch = named(new QPushButton(QStringLiteral("Abbrechen")), "bnAbbruch");
    auto *bnHelp = named(new QPushButton(QStringLiteral("&Hilfe")), "bnHelp");
    bnWeiter->setDefault(true);
    connect(bnWeiter, &QPushButton::clicked, this, &StepDialog::bnWeiterClick);
    connect(bnBack, &QPushButton::clicked, this, &StepDialog::bnBackClick);
    connect(bnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(bnHelp, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] { showHelp(); });

    m_buttonRow->addWidget(bnHelp);
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(bnBack);
    m_buttonRow->addWidget(bnWeiter);
    m_buttonRow->addWidget(bnAbbruch);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nb1, 1);
    layout->addWidget(lbSteps);
    layout->addLayout(m_buttonRow);
}

// Pages and texts are appended side by side, so a page's index in nb1 is also its text's index in
// m_stepTexts.
void StepDialog::addStep(QWidget *page, const QString &title, const QString &stepText)
{
    nb1->addTab(page, title);
    m_stepTexts << stepText;
}

void StepDialog::start()
{
    // Derived constructors call this last, once their overrides are in place, so their stepShown
    // already runs for step 0.
    showStep(0);
}

void StepDialog::bnWeiterClick()
{
    if (!canLeave(m_step))
        return;
    // The step is clamped to the last page. With three steps, leaving step 2 would stay on 2,
    // though the button is disabled there anyway.
    showStep(std::min(m_step + 1, nb1->count() - 1));
}

void StepDialog::bnBackClick()
{
    showStep(std::max(m_step - 1, 0));
}

void StepDialog::showStep(int step)
{
    m_step = step;
    nb1->setCurrentIndex(step);
    lbSteps->setText(m_stepTexts.value(step));
    bnBack->setEnabled(step > 0);
    bnWeiter->setEnabled(step < nb1->count() - 1);
    stepShown(step);
}
