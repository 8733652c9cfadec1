/*
 * Builds the hidden selection-info panel, with a read-only text field and the remove-filter
 * button, and tracks whether a result is displayed. show, end and hidePanel all go through
 * setShown, which emits shownChanged only when the state really flips, so repeated calls stay
 * silent.
 */
#include "ResultDisplay.h"

#include "CategoryPanel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

ResultDisplay::ResultDisplay(CategoryPanel &categories, QObject *parent)
    : QObject(parent), m_categories(categories), pnAuswahlInfo(new QFrame)
{
    // Any view change in the tree ends the display, recolouring the tree as well.
    connect(&categories, &CategoryPanel::viewChanged, this, &ResultDisplay::end);
    pnAuswahlInfo->setObjectName(QStringLiteral("pnAuswahlInfo"));
    pnAuswahlInfo->hide();
    mAuswahl = new QPlainTextEdit(pnAuswahlInfo);
    mAuswahl->setObjectName(QStringLiteral("mAuswahl"));
    mAuswahl->setReadOnly(true);
    Button1 = new QPushButton(RemoveFilterCaption, pnAuswahlInfo);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *layout = new QVBoxLayout(pnAuswahlInfo);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(mAuswahl, 1);
    layout->addWidget(Button1);
}

void ResultDisplay::show(const QString &description)
{
    mAuswahl->setPlainText(description);
    pnAuswahlInfo->show();
    // The tree's text takes the button colour from the application palette; end sets it back to
    // black.
    m_categories.setTreeTextColour(QApplication::palette().color(QPalette::Button));
    setShown(true);
}

void ResultDisplay::end()
{
    m_categories.setTreeTextColour(Qt::black);
    pnAuswahlInfo->hide();
    setShown(false);
}

void ResultDisplay::hidePanel()
{
    pnAuswahlInfo->hide();
    setShown(false);
}

void ResultDisplay::setShown(bool shown)
{
    // Calling end or hidePanel on a hidden panel emits nothing.
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}
