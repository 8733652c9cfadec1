/*
 * Lists the favourites' captions and lets the user select several at once (extended selection,
 * with Shift or Ctrl). selectedRows reports each selected row by its index in the caption list.
 */
#include "Tf_DelFavorit.h"

#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/FavouriteTexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

Tf_DelFavorit::Tf_DelFavorit(const QStringList &captions, QWidget *parent)
    : QDialog(parent), lbFavoriten(new QListWidget(this))
{
    setObjectName(QStringLiteral("f_DelFavorit"));
    setWindowTitle(FavouriteTexts::RemoveCaption);
    lbFavoriten->setObjectName(QStringLiteral("lbFavoriten"));
    // Extended selection lets several rows be picked together, for example with Shift or Ctrl.
    lbFavoriten->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbFavoriten->addItems(captions);

    auto *label = new QLabel(FavouriteTexts::RemoveLabel, this);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lbFavoriten, 1);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOk, Texts::ButtonCancel));
    resize(360, 300);
    ApplyStandardFont(this);
}

std::vector<int> Tf_DelFavorit::selectedRows() const
{
    std::vector<int> rows;
    // Walking every row, rather than the selection, gives ascending order: selecting rows 3 and
    // then 1 yields {1, 3}.
    for (int row = 0; row < lbFavoriten->count(); ++row) {
        if (lbFavoriten->item(row)->isSelected())
            rows.push_back(row);
    }
    return rows;
}
