#include "ResultDisplay.h"

#include "CategoryPanel.h"
#include "app/MainWindowLayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

ResultDisplay::ResultDisplay(MainWindowLayout &controls, CategoryPanel &categories, QObject *parent)
    : QObject(parent), m_controls(controls)
{
    connect(&categories, &CategoryPanel::viewChanged, this, &ResultDisplay::end);
    // The window layout leaves the panel empty; its two controls are made here.
    QFrame *panel = controls.pnAuswahlInfo;
    mAuswahl = new QPlainTextEdit(panel);
    mAuswahl->setObjectName(QStringLiteral("mAuswahl"));
    mAuswahl->setReadOnly(true);
    Button1 = new QPushButton(RemoveFilterCaption, panel);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(mAuswahl, 1);
    layout->addWidget(Button1);
}

void ResultDisplay::show(const QString &description)
{
    mAuswahl->setPlainText(description);
    m_controls.pnAuswahlInfo->show();
    setTreeTextColour(QApplication::palette().color(QPalette::Button));
}

void ResultDisplay::end()
{
    setTreeTextColour(Qt::black);
    m_controls.pnAuswahlInfo->hide();
}

bool ResultDisplay::isShown() const
{
    return !m_controls.pnAuswahlInfo->isHidden();
}

void ResultDisplay::setTreeTextColour(const QColor &colour)
{
    QTreeWidget *tree = m_controls.TVKat;
    QPalette colours = tree->palette();
    colours.setColor(QPalette::Text, colour);
    tree->setPalette(colours);
}
