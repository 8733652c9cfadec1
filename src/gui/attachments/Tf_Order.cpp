/*
 * Builds a dialog that lists a note's picture paths and lets the user reorder them with an up and
 * a down arrow. Each list item keeps its starting place under Qt::UserRole, so moving items
 * changes only their row, never that stored place. After the dialog closes, the caller reads
 * order() to get the old places in their new sequence, and currentPlace() to get the row where the
 * formerly current picture now sits.
 */
#include "Tf_Order.h"

#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "store/ButtonRow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString Caption = QStringLiteral("Anzeigenreihenfolge der Bilder...");
const QString Instruction =
    QStringLiteral("Mit den Pfeilen können Sie die Reihenfolge der Bilder ändern: Markieren "
                   "Sie ein Bild und klicken dann auf einen der Pfeile.");
const QString PrintNote =
    QStringLiteral("Das Bild in der Liste ganz oben, wird beim Karteikartendrucken verwendet.");

QLabel *wrapped(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Each item stores its row in `paths` as it enters the list. A `current` of -1 (or any row that
// does not exist) leaves no row current, so both arrows do nothing until the user picks a picture.
Tf_Order::Tf_Order(const QStringList &paths, int current, QWidget *parent) : QDialog(parent)
{
    using namespace WidgetBuilding;
    setObjectName(QStringLiteral("f_Order"));
    setWindowTitle(Caption);
    lbOrder = named(new QListWidget, "lbOrder");
    for (int place = 0; place < paths.size(); ++place) {
        auto *item = new QListWidgetItem(paths[place], lbOrder);
        item->setData(Qt::UserRole, place);
    }
    lbOrder->setCurrentRow(current);
    QToolButton *sbUp = speedButton("sbUp", QStyle::SP_ArrowUp, QString());
    QToolButton *sbDown = speedButton("sbDown", QStyle::SP_ArrowDown, QString());
    connect(sbUp, &QToolButton::clicked, this, &Tf_Order::sbUpClick);
    connect(sbDown, &QToolButton::clicked, this, &Tf_Order::sbDownClick);

    auto *arrows = new QVBoxLayout;
    arrows->addWidget(sbUp);
    arrows->addWidget(sbDown);
    arrows->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(lbOrder, 1);
    body->addLayout(arrows);
    auto *rows = new QVBoxLayout(this);
    rows->addWidget(wrapped(Instruction));
    rows->addLayout(body, 1);
    rows->addWidget(wrapped(PrintNote));
    rows->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    resize(520, 320);
}

// Reads the stored starting places row by row. For paths a, b, c where c was moved up twice, this
// returns {2, 0, 1}.
std::vector<int> Tf_Order::order() const
{
    std::vector<int> places;
    for (int row = 0; row < lbOrder->count(); ++row)
        places.push_back(lbOrder->item(row)->data(Qt::UserRole).toInt());
    return places;
}

int Tf_Order::currentPlace() const
{
    return lbOrder->currentRow();
}

void Tf_Order::sbUpClick()
{
    swapWithNeighbour(-1);
}

void Tf_Order::sbDownClick()
{
    swapWithNeighbour(+1);
}

// Moves the current item by taking it out and inserting it one row away, then makes it current
// again so repeated clicks keep moving the same picture. For three items with row 2 current, a
// step of +1 gives target 3, which is not below count 3, so nothing happens.
void Tf_Order::swapWithNeighbour(int step)
{
    const int row = lbOrder->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lbOrder->count())
        return;
    QListWidgetItem *item = lbOrder->takeItem(row);
    lbOrder->insertItem(target, item);
    lbOrder->setCurrentRow(target);
}
