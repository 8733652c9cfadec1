/*
 * Carries the filter commands: the filter manager dialog, the temporary query, the filter button's
 * popup and the start filter, each applying a line through ApplyFilter. ApplyFilter parses a line,
 * runs it over the store's notes, hands the matches to the note list and has the result display
 * show the filter's description. The display's remove button ends that and shows all notes through
 * the category panel. Named filters are lines in the store's filter list, which the manager
 * rewrites and the popup is rebuilt from.
 */
#include "FilterCommands.h"

#include "CategoryPanel.h"
#include "Interaction.h"
#include "NoteListPanel.h"
#include "ResultDisplay.h"
#include "Tf_Abfrage.h"
#include "Tf_Auswahl.h"
#include "app/AppSettings.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "app/WindowUtilities.h"
#include "views/Filter.h"
#include "views/FilterLine.h"
#include "views/FilterList.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

FilterCommands::FilterCommands(Session &session, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                               WindowRequests &window, NoteListPanel &noteList, CategoryPanel &categories,
                               ResultDisplay &display, QObject *parent)
    : QObject(parent), m_session(session), m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)),
      m_window(window), m_noteList(noteList), m_categories(categories), m_display(display),
      m_popFilter(std::make_unique<QMenu>())
{
    m_popFilter->setObjectName(QStringLiteral("popFilter"));
    // The separator and the manager action are the two fixed actions that rebuildPopFilter keeps;
    // filter actions are inserted above the separator.
    m_popFilter->addSeparator();
    connect(m_popFilter->addAction(ManageFiltersCaption), &QAction::triggered, this,
            &FilterCommands::Auswahl1Click);
    connect(display.removeButton(), &QPushButton::clicked, this, &FilterCommands::Button1Click);
}

void FilterCommands::bindMenu(MainMenu &menu)
{
    menu.bind(Command::Auswahl1, this, &FilterCommands::Auswahl1Click);
    menu.bind(Command::AuswahlTemp1, this, &FilterCommands::AuswahlTemp1Click);
}

void FilterCommands::ApplyFilter(const QString &line)
{
    if (m_window.dialogParent().isVisible())
        m_window.focusNoteList();
    // An empty line means no filter: the note list's own handler takes over, and the result
    // display is left as it is.
    if (line.isEmpty()) {
        m_noteList.lbNamesClick();
        return;
    }
    NoteStore &store = m_session.store();
    const std::vector<int> found = Filter(FilterLine::parse(line)).ApplyFilter(store.notes());
    if (found.empty()) {
        // The list keeps what it showed; only the panel goes.
        m_ui.inform(Filter::NoneFound);
        m_display.hidePanel();
        return;
    }
    m_noteList.showResult(found);
    m_display.show(Filter::Description(line));
}

void FilterCommands::applyStartFilter(const QString &name)
{
    const QStringList &filters = m_session.store().filters();
    // A name missing from the store's list gives a negative index and leaves the view unchanged.
    const int found = FilterList::indexOfName(filters, name);
    if (found >= 0)
        ApplyFilter(filters[found]);
}

void FilterCommands::Button1Click()
{
    // The display ends first, then the category panel selects "*.* Alle" to show all notes.
    m_display.end();
    m_categories.lblKatClick();
}

std::optional<QString> FilterCommands::runQuery(const QString &caption, const QString &presetLine)
{
    Tf_Abfrage dialog(m_ui, &m_window.dialogParent());
    dialog.setWindowTitle(caption);
    if (!presetLine.isEmpty())
        dialog.preset(presetLine);
    m_runModal(dialog);
    return dialog.filterLine();
}

void FilterCommands::Auswahl1Click()
{
    if (!m_session.hasOpenFile())
        return;
    Tf_Auswahl dialog(
        m_session.store().filters(), m_settings,
        [this](const QString &caption, const QString &presetLine) { return runQuery(caption, presetLine); },
        &m_window.dialogParent());
    // Each change in the manager is written into the store at once and marks the file modified,
    // even if no filter is applied afterwards.
    connect(&dialog, &Tf_Auswahl::filtersChanged, this, [this](const QStringList &lines) {
        m_session.store().filters() = lines;
        m_session.markModified();
    });
    m_runModal(dialog);
    // Only a line that the dialog picked is applied; otherwise the view stays.
    if (const std::optional<QString> line = dialog.lineToApply())
        ApplyFilter(*line);
}

void FilterCommands::AuswahlTemp1Click()
{
    if (!m_session.hasOpenFile())
        return;
    Tf_Abfrage dialog(m_ui, &m_window.dialogParent());
    dialog.setWindowTitle(TemporaryCaption);
    dialog.setDescription(TemporaryDescription);
    if (!m_temporaryLine.isEmpty())
        dialog.presetConditions(m_temporaryLine);
    m_runModal(dialog);
    if (const std::optional<QString> &line = dialog.filterLine()) {
        // Set only when the dialog yields a line, so the next temporary query starts from the last
        // accepted one.
        m_temporaryLine = *line;
        ApplyFilter(*line);
    }
}

void FilterCommands::rebuildPopFilter()
{
    // The separator and "Filterverwaltung..." stay; the filters go above them, last one first.
    const QList<QAction *> items = m_popFilter->actions();
    // With five actions (three filters, separator, manager), i runs 0 to 2 and removes the three
    // filters; with only the two fixed actions nothing is removed.
    for (qsizetype i = 0; i + 2 < items.size(); ++i) {
        m_popFilter->removeAction(items[i]);
        items[i]->deleteLater();
    }
    QAction *separator = m_popFilter->actions().constFirst();
    for (const QString &line : FilterList::menuOrder(m_session.store().filters())) {
        // A name is shown as typed: "&" marks no shortcut letter.
        QString caption = FilterLine::parse(line).name;
        auto *item = new QAction(LiteralMenuText(caption), m_popFilter.get());
        // The captured line is the filter as it was at this rebuild.
        connect(item, &QAction::triggered, this, [this, line] { ApplyFilter(line); });
        m_popFilter->insertAction(separator, item);
    }
}

void FilterCommands::bnFilterMouseUp(const QPoint &at)
{
    // Rebuilt on each click so the popup lists the store's current filters.
    rebuildPopFilter();
    m_popFilter->popup(at);
}
