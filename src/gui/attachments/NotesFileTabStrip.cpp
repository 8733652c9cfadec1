/*
 * Keeps a list of notes files in m_tabs and mirrors it in a tab bar: every change to the list
 * either rebuilds the tabs or moves one to match. The context menu records the tab it was opened
 * over in m_chosen, and the remove and move commands act on that index. The list is read from the
 * settings as text and written back the same way.
 */
#include "NotesFileTabStrip.h"

#include "Interaction.h"
#include "app/AppSettings.h"
#include "app/WidgetBuilding.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

namespace {

const QString EmptyCaption = QStringLiteral(
    "Klicken Sie hier mit der rechten Maustaste und wählen im Popupmenü den Befehl \"hinzufügen\"...");
const QString NotesFilesFilter = QStringLiteral("Notizdateien (*.dbqbx);;Notizdateien 1.x-3.5 (*.hdb)");

} // namespace

NotesFileTabStrip::NotesFileTabStrip(Interaction &ui, QObject *parent) : QObject(parent), m_ui(ui)
{
    using namespace WidgetBuilding;
    pnFiles = WidgetBuilding::panel("pnFiles");
    pnFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    m_caption = new QLabel(EmptyCaption);
    pcFiles = named(new QTabBar, "pcFiles");
    // Tabs keep the width of their text and scroll when there are more than fit, rather than
    // stretching over the strip.
    pcFiles->setExpanding(false);
    pcFiles->setUsesScrollButtons(true);
    pcFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    QBoxLayout *row = tightLayout(new QHBoxLayout(pnFiles), Gap);
    row->addWidget(pcFiles);
    row->addWidget(m_caption);
    row->addStretch(1);

    popFiles = named(new QMenu(pnFiles), "popFiles");
    QAction *add = popFiles->addAction(QStringLiteral("Dateiverknüpfung hinzufügen..."));
    SetHint(add, QStringLiteral("Fügt eine Datei hinzu"));
    m_remove = popFiles->addAction(QStringLiteral("Verknüpfung entfernen"));
    m_left = popFiles->addAction(QStringLiteral("Eintrag nach links"));
    m_right = popFiles->addAction(QStringLiteral("Eintrag nach rechts"));
    connect(add, &QAction::triggered, this, &NotesFileTabStrip::addFile);
    connect(m_remove, &QAction::triggered, this, &NotesFileTabStrip::removeChosen);
    connect(m_left, &QAction::triggered, this, &NotesFileTabStrip::moveChosenLeft);
    connect(m_right, &QAction::triggered, this, &NotesFileTabStrip::moveChosenRight);
    connect(pnFiles, &QWidget::customContextMenuRequested, this, &NotesFileTabStrip::openMenu);
    // The bar's point is turned into the panel's coordinates, so openMenu handles clicks on both
    // the bar and the panel in one coordinate system.
    connect(pcFiles, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { openMenu(pcFiles->mapTo(pnFiles, at)); });
    // The strip stays hidden until readSettings switches it on; with the list still empty the
    // caption stands in place of the tabs.
    pnFiles->hide();
    showTabs();
}

void NotesFileTabStrip::readSettings(const AppSettings &settings)
{
    m_tabs = NotesFileTabs::fromText(settings.fileTabs());
    showTabs();
    setShown(settings.showFileHeader());
}

void NotesFileTabStrip::writeSettings(AppSettings &settings) const
{
    (void)settings.setFileTabs(m_tabs.toText());
}

void NotesFileTabStrip::setShown(bool shown)
{
    pnFiles->setVisible(shown);
}

void NotesFileTabStrip::showTabs()
{
    // The bar is cleared and refilled from the list, so a tab's index is always its place in the
    // list.
    while (pcFiles->count() > 0)
        pcFiles->removeTab(0);
    for (const QString &path : m_tabs.paths()) {
        const int tab = pcFiles->addTab(QFileInfo(path).fileName());
        pcFiles->setTabToolTip(tab, path);
    }
    // Exactly one of the bar and the caption is visible.
    pcFiles->setVisible(!m_tabs.isEmpty());
    m_caption->setVisible(m_tabs.isEmpty());
}

void NotesFileTabStrip::openMenu(const QPoint &at)
{
    const QPoint onTabs = pcFiles->mapFrom(pnFiles, at);
    // A hidden bar means an empty list, so no tab can be chosen; tabAt also gives -1 over empty
    // space beside the tabs.
    m_chosen = pcFiles->isVisible() ? pcFiles->tabAt(onTabs) : -1;
    for (QAction *entry : {m_remove, m_left, m_right})
        entry->setEnabled(m_chosen >= 0);
    popFiles->popup(pnFiles->mapToGlobal(at));
}

void NotesFileTabStrip::addFile()
{
    Interaction::FileRequest request;
    request.filter = NotesFilesFilter;
    request.startDirectory = m_dataDirectory;
    // A cancelled chooser gives no path, and the list stays unchanged.
    const std::optional<QString> path = m_ui.openFileName(request);
    if (!path)
        return;
    m_tabs.append(*path);
    showTabs();
}

void NotesFileTabStrip::removeChosen()
{
    if (m_chosen < 0)
        return;
    m_tabs.remove(m_chosen);
    // The index is dropped because the places after the removed entry have moved up by one.
    m_chosen = -1;
    showTabs();
}

void NotesFileTabStrip::moveChosenLeft()
{
    if (m_tabs.moveLeft(m_chosen)) {
        // When the list reports the move, only this tab is moved, not the whole bar rebuilt;
        // m_chosen follows it, so a chosen place 2 becomes 1.
        pcFiles->moveTab(m_chosen, m_chosen - 1);
        --m_chosen;
    }
}

void NotesFileTabStrip::moveChosenRight()
{
    if (m_tabs.moveRight(m_chosen)) {
        pcFiles->moveTab(m_chosen, m_chosen + 1);
        ++m_chosen;
    }
}
