#include "NoteListPanel.h"

#include "NoteListModel.h"
#include "app/MainMenu.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace {

const QString ModifiedMarker = QStringLiteral(" * ");
const QString UnmodifiedMarker = QStringLiteral(" ");
const QString Of = QStringLiteral(" von ");
const QString LiveSeparator = QStringLiteral(" / ");

const QString SortByName = QStringLiteral("Nach Namen sortieren");
const QString SortByChange = QStringLiteral("Nach Änderungsdatem sortieren");
const QString SortByCreation = QStringLiteral("Nach Erfassungsdatum sortieren");

const QString TitleField = QStringLiteral("Stichwort");
const QString CreationField = QStringLiteral("Erfasst");
const QString ChangeField = QStringLiteral("Geändert");

// The sort entries of the menu "&Ansicht" and the field each one sorts by.
struct SortEntry
{
    const char *name;
    const QString &field;
};
const SortEntry SortEntries[] = {
    {"sortByTitle", TitleField},
    {"sortByCreation", CreationField},
    {"sortByChange", ChangeField},
};
const QString SortDirectionEntry = QStringLiteral("sortAscending");
const QString ViewMenu = QStringLiteral("Ansicht1");

} // namespace

NoteListPanel::NoteListPanel(MainWindowLayout &controls, Session &session, const QVector<QIcon> &icons,
                             QObject *parent)
    : QObject(parent), m_controls(controls), m_session(session),
      m_model(new NoteListModel(session.store(), this)), m_delegate(new NoteRowDelegate(icons, this)),
      PopSort(new QMenu(controls.hc1))
{
    m_controls.sgNames->setModel(m_model);
    m_controls.sgNames->setItemDelegate(m_delegate);
    connect(m_controls.sgNames->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &NoteListPanel::sgNamesClick);
    connect(&m_session, &Session::modifiedChanged, this, &NoteListPanel::UpdateStatusPanels);
    m_controls.hc1->setSectionsClickable(true);
    connect(m_controls.hc1, &QHeaderView::sectionClicked, this, &NoteListPanel::hc1SectionClick);
    buildPopSort();
    m_model->refresh(QString());
}

void NoteListPanel::buildPopSort()
{
    PopSort->setObjectName(QStringLiteral("PopSort"));
    connect(PopSort->addAction(SortByName), &QAction::triggered, this, &NoteListPanel::sortByTitleFromHeader);
    connect(PopSort->addAction(SortByChange), &QAction::triggered, this,
            [this] { sortByDateFromHeader(ChangeField); });
    connect(PopSort->addAction(SortByCreation), &QAction::triggered, this,
            [this] { sortByDateFromHeader(CreationField); });
    QHeaderView *header = m_controls.hc1;
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint &at) { PopSort->popup(header->mapToGlobal(at)); });
}

void NoteListPanel::setDisplayOptions(const NoteRowDelegate::Options &options)
{
    m_delegate->setOptions(options);
    m_controls.sgNames->viewport()->update();
}

void NoteListPanel::bindSortMenu(const MainMenu &menu)
{
    m_menu = &menu;
    for (const SortEntry &entry : SortEntries) {
        const QString &field = entry.field;
        connect(menu.enableCommand(QString::fromLatin1(entry.name)), &QAction::triggered, this,
                [this, &field] { sortBy(field); });
    }
    connect(menu.enableCommand(SortDirectionEntry), &QAction::triggered, this,
            &NoteListPanel::invertSortDirection);
    connect(menu.menu(ViewMenu), &QMenu::aboutToShow, this, &NoteListPanel::updateSortChecks);
}

void NoteListPanel::updateSortChecks()
{
    const NoteStore &store = m_session.store();
    for (const SortEntry &entry : SortEntries)
        m_menu->action(QString::fromLatin1(entry.name))->setChecked(entry.field == store.sortField());
    m_menu->action(SortDirectionEntry)->setChecked(store.textSortDown());
}

void NoteListPanel::showView(const QString &categoryPath)
{
    NoteStore &store = m_session.store();
    ViewList &view = store.view();
    // The first row is current, whichever end of the list it shows.
    view.setCurrentPosition(view.isEmpty() ? -1 : store.RowToPosition(0));
    m_categoryPath = categoryPath;
    m_model->refresh(categoryPath);
    selectCurrentRow();
}

void NoteListPanel::clear()
{
    m_session.store().view().setCurrentPosition(-1);
    m_categoryPath.clear();
    m_model->refresh(QString());
    m_controls.IDText->clear();
}

int NoteListPanel::currentNoteId() const
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    if (position < 0 || position >= store.view().count())
        return -1;
    return store.notes()[store.view().index(position)].ID;
}

std::optional<QString> NoteListPanel::showNoteWithId(int id)
{
    NoteStore &store = m_session.store();
    for (int index = 0; index < store.notes().count(); ++index) {
        if (store.notes()[index].ID != id)
            continue;
        const int position = store.view().positionOfIndex(index);
        if (position < 0)
            return std::nullopt;
        store.view().setCurrentPosition(position);
        selectCurrentRow();
        return store.notes()[index].Stichwort;
    }
    return std::nullopt;
}

void NoteListPanel::selectCurrentRow()
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    QTableView *grid = m_controls.sgNames;
    if (position < 0) {
        grid->selectionModel()->clearCurrentIndex();
        UpdateStatusPanels();
        return;
    }
    // The row mapping is its own inverse: the row of a position is found like the position of a row.
    const QModelIndex row = m_model->index(store.RowToPosition(position), NoteListModel::TitleColumn);
    grid->selectionModel()->setCurrentIndex(row,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(row);
    // Selecting the row that was current already changes nothing, so the note is taken up here too.
    sgNamesClick();
}

void NoteListPanel::sgNamesClick()
{
    NoteStore &store = m_session.store();
    const QModelIndex current = m_controls.sgNames->currentIndex();
    if (!store.view().isEmpty() && current.isValid()) {
        const int position = store.RowToPosition(current.row());
        store.view().setCurrentPosition(position);
        store.setCurrentIndex(store.view().index(position));
    }
    UpdateStatusPanels();
}

void NoteListPanel::UpdateStatusPanels()
{
    const NoteStore &store = m_session.store();
    if (store.notes().isEmpty()) {
        m_controls.IDText->clear();
        return;
    }
    const int position = store.view().currentPosition();
    const int row = position < 0 ? 0 : store.RowToPosition(position) + 1;
    m_controls.IDText->setText((store.isModified() ? ModifiedMarker : UnmodifiedMarker) +
                               QString::number(row) + Of + QString::number(store.view().count()) +
                               LiveSeparator + QString::number(store.LiveNoteCount()));
}

void NoteListPanel::hc1SectionClick(int section)
{
    NoteStore &store = m_session.store();
    const QString field = m_model->headerData(section, Qt::Horizontal).toString();
    if (field.isEmpty())
        return;
    if (field != store.sortField()) {
        store.setSortField(field);
        emit sortFieldChanged();
        return;
    }
    // The view's order stays; only its rows are read from the other end.
    store.setTextSortDown(!store.textSortDown());
    m_model->refresh(m_categoryPath);
    selectCurrentRow();
}

void NoteListPanel::sortByTitleFromHeader()
{
    hc1SectionClick(NoteListModel::TitleColumn);
}

void NoteListPanel::sortByDateFromHeader(const QString &field)
{
    m_model->setDateSectionField(field);
    hc1SectionClick(NoteListModel::DateColumn);
}

void NoteListPanel::sortBy(const QString &field)
{
    m_session.store().setSortField(field);
    emit sortFieldChanged();
}

void NoteListPanel::invertSortDirection()
{
    NoteStore &store = m_session.store();
    store.setTextSortDown(!store.textSortDown());
    emit sortFieldChanged();
}
