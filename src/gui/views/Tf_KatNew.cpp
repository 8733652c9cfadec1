/*
 * Asks for the name and icon of a new category. The caller supplies the caption and the
 * preselected icon. The dialog centres itself on the screen each time it is shown and puts the
 * focus in the name field. name and icon read the controls as they stand, so the caller checks the
 * result first.
 */
#include "Tf_KatNew.h"

#include "CategoryIconList.h"
#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/CategoryTexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

Tf_KatNew::Tf_KatNew(const QVector<QIcon> &icons, const QString &caption, int preselectedIcon, QWidget *parent)
    : QDialog(parent), edName(new QLineEdit(this)), cbIcon(new CategoryIconList(icons, this))
{
    setObjectName(QStringLiteral("f_KatNew"));
    setWindowTitle(caption);
    // A fixed dialog border: the dialog keeps the size its controls need.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    edName->setObjectName(QStringLiteral("edName"));
    // The index passed to CategoryIconList decides the preselection.
    cbIcon->selectIcon(preselectedIcon);

    auto *nameLabel = new QLabel(CategoryTexts::NameLabel, this);
    nameLabel->setBuddy(edName);
    auto *iconLabel = new QLabel(CategoryTexts::IconLabel, this);
    iconLabel->setBuddy(cbIcon);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(edName);
    layout->addWidget(iconLabel);
    layout->addWidget(cbIcon);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyStandardFont(this);
}

QString Tf_KatNew::name() const
{
    return edName->text();
}

int Tf_KatNew::icon() const
{
    return cbIcon->selectedIcon();
}

// The move happens after the base showEvent, so it overrides Qt's placement over the parent. It
// takes the dialog's own size from rect() and uses the available screen area, excluding such
// things as taskbars.
void Tf_KatNew::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not on the main window.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus goes to the name field on every show, not only the first.
    edName->setFocus();
}
