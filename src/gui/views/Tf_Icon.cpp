/*
 * Lets the user pick another icon for a category from a fixed-size icon list, preselecting the
 * current one. The caller reads icon after the dialog is accepted.
 */
#include "Tf_Icon.h"

#include "CategoryIconList.h"
#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/CategoryTexts.h"

#include <QBoxLayout>
#include <QLabel>

Tf_Icon::Tf_Icon(const QVector<QIcon> &icons, int preselectedIcon, QWidget *parent)
    : QDialog(parent), cbIcon(new CategoryIconList(icons, this))
{
    setObjectName(QStringLiteral("f_Icon"));
    setWindowTitle(CategoryTexts::IconCaption);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // The index passed to CategoryIconList decides the preselection.
    cbIcon->selectIcon(preselectedIcon);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(CategoryTexts::IconPrompt, this));
    layout->addWidget(cbIcon);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    // Together with the fixed-size hint, the dialog cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyStandardFont(this);
    cbIcon->setFocus();
}

// Returns the list's selection as it stands, even after a cancel.
int Tf_Icon::icon() const
{
    return cbIcon->selectedIcon();
}
