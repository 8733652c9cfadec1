/*
 * Shows the document's filter lines in a list, sorted by name through FilterList::insertSorted,
 * and lets the user add, edit, delete and pick one to apply. New and Edit hand the work to the
 * injected query runner and insert the line it returns. Every change rebuilds the list widget from
 * m_lines and emits filtersChanged with the whole list. Row numbers of the widget index m_lines
 * directly, so the two must always be rebuilt together. After the dialog closes, lineToApply gives
 * the chosen line, and done has already stored the current row as the last filter.
 */
#include "Tf_Auswahl.h"

#include "app/AppSettings.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/FilterLine.h"
#include "views/FilterList.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString Caption = QStringLiteral("Notizen-Auswahl anzeigen...");
const QString NewCaption = QStringLiteral("Neuen Auswahlfilter erstellen...");
const QString EditCaption = QStringLiteral("Auswahlfilter bearbeiten...");
// Fixed row height in pixels, given to each item as its size hint in fillList.
constexpr int ItemHeight = 18;

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

Tf_Auswahl::Tf_Auswahl(const QStringList &filters, AppSettings &settings, QueryRunner runQuery,
                       QWidget *parent)
    : QDialog(parent), m_settings(settings), m_runQuery(std::move(runQuery)), List1(new QListWidget(this))
{
    setObjectName(QStringLiteral("f_Auswahl"));
    setWindowTitle(Caption);
    List1->setObjectName(QStringLiteral("List1"));
    // The list shows filters in name order, whatever order the file had.
    for (const QString &line : filters)
        FilterList::insertSorted(m_lines, line);

    auto *label = new QLabel(QStringLiteral("Li&ste"), this);
    label->setBuddy(List1);
    auto *bnNew = button("bnNew", QStringLiteral("&Neu"), this);
    auto *bnDelete = button("bnDelete", QStringLiteral("&Löschen"), this);
    auto *bnEdit = button("bnEdit", QStringLiteral("&Editieren"), this);
    auto *bnApply = button("bnApply", QStringLiteral("An&wenden"), this);
    auto *bnCancel = button("bnCancel", QStringLiteral("&Abbrechen"), this);
    bnApply->setDefault(true);
    connect(bnNew, &QPushButton::clicked, this, &Tf_Auswahl::bnNewClick);
    connect(bnDelete, &QPushButton::clicked, this, &Tf_Auswahl::bnDeleteClick);
    connect(bnEdit, &QPushButton::clicked, this, &Tf_Auswahl::bnEditClick);
    connect(bnApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(List1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {bnNew, bnDelete, bnEdit})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *body = new QHBoxLayout;
    body->addWidget(List1, 1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(body);
    layout->addLayout(ButtonRow({bnApply, bnCancel}));
    ApplyStandardFont(this);

    // A stored index that no longer fits, for example 7 when only 3 filters remain, or -1, falls
    // back to the first filter.
    const int last = m_settings.lastFilter();
    fillList(last >= 0 && last < m_lines.size() ? last : 0);
}

// Rebuilds every item from m_lines, showing the parsed filter name rather than the raw line, and
// selects `selected` clamped to the last row. For example, deleting row 4 of 5 calls this with 4
// on 4 lines, and min(4, 3) selects row 3. An empty list selects nothing, so currentRow stays -1.
void Tf_Auswahl::fillList(int selected)
{
    List1->clear();
    for (const QString &line : m_lines) {
        auto *item = new QListWidgetItem(FilterLine::parse(line).name, List1);
        item->setSizeHint(QSize(0, ItemHeight));
    }
    if (!m_lines.isEmpty())
        List1->setCurrentRow(std::min(selected, int(m_lines.size()) - 1));
}

void Tf_Auswahl::addLine(const QString &line)
{
    // The position insertSorted returns becomes the selected row, so the new or edited filter is
    // selected wherever its name sorted it.
    fillList(FilterList::insertSorted(m_lines, line));
    emit filtersChanged(m_lines);
}

void Tf_Auswahl::bnNewClick()
{
    if (const std::optional<QString> line = m_runQuery(NewCaption, QString()))
        addLine(*line);
}

void Tf_Auswahl::bnEditClick()
{
    // Also guards an empty list, where currentRow is -1.
    const int row = List1->currentRow();
    if (row < 0)
        return;
    // The old line is removed only once the query yields a new one, so cancelling the query leaves
    // the list untouched. Re-inserting sorts again, so a renamed filter may move to another row.
    if (const std::optional<QString> line = m_runQuery(EditCaption, FilterList::forEditing(m_lines[row]))) {
        m_lines.removeAt(row);
        addLine(*line);
    }
}

void Tf_Auswahl::bnDeleteClick()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    m_lines.removeAt(row);
    // Keeps the selection at the same position, or on the new last row when the deleted row was
    // the last one.
    fillList(row);
    emit filtersChanged(m_lines);
}

std::optional<QString> Tf_Auswahl::lineToApply() const
{
    const int row = List1->currentRow();
    // Accepted comes from "An&wenden" or from a double-click on an item.
    if (result() != QDialog::Accepted || row < 0)
        return std::nullopt;
    return m_lines[row];
}

void Tf_Auswahl::done(int result)
{
    // Not remembered only means the first filter is selected next time.
    (void)m_settings.setLastFilter(List1->currentRow());
    QDialog::done(result);
}
