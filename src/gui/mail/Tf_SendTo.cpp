/*
 * Builds the recipient choice: a one-column grid of the address entries on the left, three buttons
 * in the middle that copy the grid's selected rows into the To, CC or BCC list, and the three
 * lists with their counters on the right. Every change goes into m_lists first, and the handler
 * then rebuilds the affected list widgets from it with showList and refreshes the counters, so the
 * widgets only show m_lists. The event filter records in m_currentList which list was last
 * focused, pressed or right-clicked, and each context-menu action works on that list. Choosing a
 * group name adds that group to the lists, and the save button writes them under the typed name.
 */
#include "Tf_SendTo.h"

#include "Interaction.h"
#include "MailServices.h"
#include "app/Hints.h"
#include "app/WidgetBuilding.h"
#include "app/WindowUtilities.h"
#include "output/MailTexts.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <tuple>

using WidgetBuilding::named;

namespace {

// These arrays, like adders, m_listWidgets, m_counters and m_moveActions, are indexed by
// std::size_t(kind), so each kind's value must be 0, 1 or 2 and the entries must sit in that
// order.
constexpr std::array ListNames{"lbTo", "lbcc", "lbbcc"};
constexpr std::array CounterNames{"lbToCount", "lbCCCount", "lbBCCCount"};
constexpr std::array MoveNames{"popm_MoveToTo", "popm_MoveToCC", "popm_MoveToBCC"};

// Plain text format keeps the label from reading an address or name as rich text.
QLabel *framedLabel(const QString &text, const char *name)
{
    QLabel *label = named(new QLabel(text), name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// buildWidgets must come before fillGrid and showAllLists: fillGrid's first current cell already
// calls updateCounters, which reads the list widgets, counters and lbAllCount.
Tf_SendTo::Tf_SendTo(std::vector<RecipientEntry> entries, RecipientGroup chosen, MailServices &services,
                     QWidget *parent)
    : QDialog(parent), m_entries(std::move(entries)), m_lists(std::move(chosen)), m_services(services),
      m_groups(services.groupDirectory)
{
    setObjectName(QStringLiteral("f_SendTo"));
    setWindowTitle(MailTexts::RecipientsCaption);
    buildWidgets();
    buildMenu();
    fillGrid();
    cbGroup->addItems(m_groups.names());
    // addItems makes the first name current, so the box is emptied again; textActivated fires only
    // on the user's choice, so no group is added here.
    cbGroup->setCurrentIndex(-1);
    showAllLists();
    resize(640, 460);
    ApplyStandardFont(this);
    MoveToScreenCentre(this);
}

void Tf_SendTo::buildWidgets()
{
    cbGroup = named(new QComboBox, "cbGroup");
    // Editable so a new group name can be typed for sbSaveGroupClick; NoInsert keeps Enter from
    // adding that name to the box's list.
    cbGroup->setEditable(true);
    cbGroup->setInsertPolicy(QComboBox::NoInsert);
    SetHint(cbGroup, MailTexts::GroupHint);
    connect(cbGroup, &QComboBox::textActivated, this, &Tf_SendTo::cbGroupSelect);
    QToolButton *sbSaveGroup = WidgetBuilding::speedButton("sbSaveGroup", QStyle::SP_DialogSaveButton,
                                                           MailTexts::SaveGroupHint);
    connect(sbSaveGroup, &QToolButton::clicked, this, &Tf_SendTo::sbSaveGroupClick);

    Edit1 = named(new QLineEdit, "Edit1");
    SetHint(Edit1, MailTexts::FindHint);
    connect(Edit1, &QLineEdit::textEdited, this, &Tf_SendTo::Edit1Change);

    sgMails = named(new QTableWidget(0, 1), "sgMails");
    sgMails->horizontalHeader()->hide();
    sgMails->verticalHeader()->hide();
    sgMails->horizontalHeader()->setStretchLastSection(true);
    sgMails->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Contiguous selection lets addSelectedRows take one block of rows, whole rows at a time.
    sgMails->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgMails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgMails->setShowGrid(false);
    // Every change of the current cell, including those made by fillGrid and Edit1Change, shows
    // that entry's address and refreshes the counters.
    connect(sgMails, &QTableWidget::currentCellChanged, this, [this](int row) { gridRowChanged(row); });
    pnInfo = framedLabel({}, "pnInfo");
    lbAllCount = named(new QLabel, "lbAllCount");

    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(cbGroup, 1);
    groupRow->addWidget(sbSaveGroup);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(MailTexts::GroupLabel));
    left->addLayout(groupRow);
    left->addWidget(Edit1);
    left->addWidget(sgMails, 1);
    left->addWidget(pnInfo);
    left->addWidget(lbAllCount);
    auto *explanation = new QLabel(MailTexts::ChooseExplanation);
    explanation->setWordWrap(true);
    left->addWidget(explanation);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    const std::array<std::tuple<const char *, QString, QString>, 3> adders{
        {{"bnTo", MailTexts::AddTo, MailTexts::AddToHint},
         {"bncc", MailTexts::AddCc, MailTexts::AddCcHint},
         {"bnbcc", MailTexts::AddBcc, MailTexts::AddBccHint}}};
    for (const RecipientKind kind : AllRecipientKinds) {
        const auto &[name, caption, hint] = adders[std::size_t(kind)];
        QPushButton *button = named(new QPushButton(caption), name);
        // Without auto-default a focused adder button would take Enter; this way Enter goes to the
        // default OK button.
        button->setAutoDefault(false);
        SetHint(button, hint);
        connect(button, &QPushButton::clicked, this, [this, kind] { addSelectedRows(kind); });
        middle->addWidget(button);
    }
    middle->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle);
    columns->addWidget(buildListColumn(), 1);

    QPushButton *BitBtn3 = named(new QPushButton(MailTexts::Help), "BitBtn3");
    QPushButton *BitBtn2 = named(new QPushButton(MailTexts::Cancel), "BitBtn2");
    QPushButton *BitBtn1 = named(new QPushButton(MailTexts::Ok), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn3->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { m_services.showHelp(MailTexts::HelpPage); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &Tf_SendTo::BitBtn1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(ButtonRow({BitBtn3, BitBtn2, BitBtn1}));
}

QWidget *Tf_SendTo::buildListColumn()
{
    auto *column = new QWidget;
    auto *layout = WidgetBuilding::tightLayout(new QVBoxLayout(column));
    QLabel *title = framedLabel(MailTexts::RecipientsTitle, "pnRecipients");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    for (const RecipientKind kind : AllRecipientKinds) {
        const std::size_t i = std::size_t(kind);
        QListWidget *listWidget = named(new QListWidget, ListNames[i]);
        listWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Focus events reach the list itself, but mouse presses and releases reach its viewport,
        // so both are filtered.
        listWidget->installEventFilter(this);
        listWidget->viewport()->installEventFilter(this);
        connect(listWidget, &QListWidget::currentRowChanged, this, &Tf_SendTo::updateCounters);
        m_listWidgets[i] = listWidget;
        m_counters[i] = named(new QLabel, CounterNames[i]);
        layout->addWidget(listWidget, 1);
        layout->addWidget(m_counters[i]);
    }
    return column;
}

void Tf_SendTo::buildMenu()
{
    popListEdit = named(new QMenu(this), "popListEdit");
    // The caption is left empty here; popListEditShow sets it with the number of selected rows
    // each time the menu opens.
    removeItem = popListEdit->addAction(QString(), this, &Tf_SendTo::removeSelected);
    removeItem->setObjectName(QStringLiteral("removeItem"));
    popListEdit->addAction(MailTexts::RemoveAll, this, &Tf_SendTo::removeAll)->setObjectName(QStringLiteral("removeAll"));
    popListEdit->addSeparator();
    const std::array captions{MailTexts::MoveToTo, MailTexts::MoveToCc, MailTexts::MoveToBcc};
    for (const RecipientKind kind : AllRecipientKinds) {
        const std::size_t i = std::size_t(kind);
        m_moveActions[i] = popListEdit->addAction(captions[i], this, [this, kind] { moveSelected(kind); });
        m_moveActions[i]->setObjectName(QString::fromLatin1(MoveNames[i]));
    }
    popListEdit->addSeparator();
    popListEdit->addAction(MailTexts::MoveUp, this, [this] { shiftCurrent(-1); })->setObjectName(QStringLiteral("moveUp"));
    popListEdit->addAction(MailTexts::MoveDown, this, [this] { shiftCurrent(+1); })
        ->setObjectName(QStringLiteral("moveDown"));
    connect(popListEdit, &QMenu::aboutToShow, this, &Tf_SendTo::popListEditShow);
}

void Tf_SendTo::fillGrid()
{
    // Grid row n shows m_entries[n], which is why gridRowChanged and addSelectedRows index
    // m_entries by grid row.
    sgMails->setRowCount(int(m_entries.size()));
    for (int row = 0; row < int(m_entries.size()); ++row) {
        auto *cell = new QTableWidgetItem(m_entries[row].label);
        cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        sgMails->setItem(row, 0, cell);
    }
    sgMails->resizeRowsToContents();
    // With no entries there is no current cell, so the info panel stays empty.
    if (!m_entries.empty())
        sgMails->setCurrentCell(0, 0);
}

void Tf_SendTo::gridRowChanged(int row)
{
    // The row is -1 when the grid loses its current cell, so only real rows show an address.
    if (row >= 0 && row < int(m_entries.size()))
        pnInfo->setText(QLatin1Char(' ') + m_entries[row].address);
    updateCounters();
}

void Tf_SendTo::Edit1Change(const QString &typed)
{
    // On a match that row becomes current and the only one selected; with no match the grid stays
    // as it was.
    const int row = FindRecipient(m_entries, typed);
    if (row >= 0)
        sgMails->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Appends the addresses of the selected grid rows to the list of this kind and rebuilds that list,
// keeping its current row.
void Tf_SendTo::addSelectedRows(RecipientKind kind)
{
    QList<int> rows;
    for (const QModelIndex &index : sgMails->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model lists rows in the order they were selected; sorting appends them top to
    // bottom, so selecting from row 5 up to row 3 still adds rows 3, 4, 5 in that order.
    std::sort(rows.begin(), rows.end());
    QStringList addresses;
    for (const int row : rows)
        addresses << m_entries[row].address;
    m_lists.append(kind, addresses);
    // currentRow is read before showList clears the widget, so the same row stays current after
    // the rebuild.
    showList(kind, currentRow(kind));
    updateCounters();
}

void Tf_SendTo::cbGroupSelect(const QString &name)
{
    // An empty name, or a group m_groups cannot read, changes nothing.
    if (name.isEmpty())
        return;
    const std::optional<RecipientGroup> group = m_groups.read(name);
    if (!group)
        return;
    m_lists.addGroup(*group);
    showAllLists();
}

// The box's text, typed or chosen, names the group; the lists are written under it, and the name
// is not added to the box here.
void Tf_SendTo::sbSaveGroupClick()
{
    const QString name = cbGroup->currentText();
    if (name.isEmpty()) {
        m_services.ui.inform(MailTexts::NoGroupName);
        return;
    }
    WarnOnFailure(m_services.ui, m_groups.write(name, m_lists.group()));
}

void Tf_SendTo::BitBtn1Click()
{
    // OK closes the dialog only when m_lists is not empty; otherwise it warns and stays open.
    if (m_lists.isEmpty()) {
        m_services.ui.warn(MailTexts::NoRecipientChosen);
        return;
    }
    accept();
}

bool Tf_SendTo::eventFilter(QObject *watched, QEvent *event)
{
    // Finds which of the three lists the event belongs to, either the list or its viewport; events
    // of other objects pass straight to the base class.
    for (const RecipientKind kind : AllRecipientKinds) {
        QListWidget *listWidget = list(kind);
        if (watched != listWidget && watched != listWidget->viewport())
            continue;
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress)
            m_currentList = kind;
        if (type == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            QListWidgetItem *item = listWidget->itemAt(mouse->position().toPoint());
            // A right-click on an item makes it the only selected item before the menu opens, so
            // the menu's actions work on that one entry; the release is consumed. A release over
            // empty space passes on.
            if (mouse->button() == Qt::RightButton && item) {
                m_currentList = kind;
                listWidget->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
                popListEdit->popup(mouse->globalPosition().toPoint());
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_SendTo::popListEditShow()
{
    // Runs just before the menu shows: the remove caption counts the current list's selected rows,
    // and moving to the list the entries are already in is disabled.
    removeItem->setText(MailTexts::removeEntries(int(selectedRows(m_currentList).size())));
    for (const RecipientKind kind : AllRecipientKinds)
        m_moveActions[std::size_t(kind)]->setEnabled(kind != m_currentList);
}

QList<int> Tf_SendTo::selectedRows(RecipientKind kind) const
{
    QList<int> rows;
    // One index per selected item, since each list has one column, in selection order and
    // unsorted; m_lists.remove and move receive them as they are.
    for (const QModelIndex &index : list(kind)->selectionModel()->selectedIndexes())
        rows << index.row();
    return rows;
}

int Tf_SendTo::currentRow(RecipientKind kind) const
{
    return list(kind)->currentRow();
}

void Tf_SendTo::removeSelected()
{
    m_lists.remove(m_currentList, selectedRows(m_currentList));
    // Rebuilt with no current row, since the removed rows may have included it.
    showList(m_currentList);
    updateCounters();
}

void Tf_SendTo::removeAll()
{
    m_lists.clear(m_currentList);
    showList(m_currentList);
    updateCounters();
}

void Tf_SendTo::moveSelected(RecipientKind to)
{
    m_lists.move(m_currentList, selectedRows(m_currentList), to);
    // The source list loses its current row, while the target keeps the row it had.
    showList(m_currentList);
    showList(to, currentRow(to));
    updateCounters();
}

void Tf_SendTo::shiftCurrent(int direction)
{
    // A negative row from m_lists.shift leaves the list as it is; otherwise the list is rebuilt
    // with the shifted entry current.
    const int row = m_lists.shift(m_currentList, currentRow(m_currentList), direction);
    if (row >= 0)
        showList(m_currentList, row);
    updateCounters();
}

void Tf_SendTo::showList(RecipientKind kind, int currentRow)
{
    QListWidget *listWidget = list(kind);
    // Blocking signals stops clear and addItems from calling updateCounters for every intermediate
    // state; each caller updates the counters once afterwards.
    const QSignalBlocker quiet(listWidget);
    listWidget->clear();
    listWidget->addItems(m_lists.items(kind));
    // A row outside the new list, such as -1 or row 4 after the list shrank to 3 entries, leaves
    // no current row.
    if (currentRow >= 0 && currentRow < listWidget->count())
        listWidget->setCurrentRow(currentRow, QItemSelectionModel::ClearAndSelect);
}

void Tf_SendTo::showAllLists()
{
    for (const RecipientKind kind : AllRecipientKinds)
        showList(kind, currentRow(kind));
    updateCounters();
}

void Tf_SendTo::updateCounters()
{
    for (const RecipientKind kind : AllRecipientKinds) {
        const std::size_t i = std::size_t(kind);
        // Each list's counter is formatted from its current row and item count, the grid's counter
        // from its current row and row count.
        m_counters[i]->setText(ListCounterText(currentRow(kind), list(kind)->count()));
    }
    lbAllCount->setText(GridCounterText(sgMails->currentRow(), sgMails->rowCount()));
}
