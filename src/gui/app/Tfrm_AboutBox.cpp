/*
 * Builds the about dialog: the bold program title and the build line centred above a default OK
 * button, which accepts.
 */
#include "Tfrm_AboutBox.h"

#include "Texts.h"
#include "WindowUtilities.h"
#include "app/BuildStamp.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrm_AboutBox::Tfrm_AboutBox(QWidget *parent)
    : QDialog(parent), lbProgramTitle(new QLabel(Texts::ProgramTitle, this)),
      lbBuild(new QLabel(Texts::AboutBuildLabel.arg(BuildStamp::text()), this)),
      bnOk(new QPushButton(Texts::ButtonOk, this))
{
    setObjectName(QStringLiteral("frm_AboutBox"));
    setWindowTitle(Texts::ProgramTitle);

    lbProgramTitle->setObjectName(QStringLiteral("lbProgramTitle"));
    lbProgramTitle->setProperty("helpContext", 8);
    QFont titleFont = lbProgramTitle->font();
    titleFont.setBold(true);
    lbProgramTitle->setFont(titleFont);
    lbBuild->setObjectName(QStringLiteral("lbBuild"));
    bnOk->setObjectName(QStringLiteral("bnOk"));
    bnOk->setDefault(true);
    connect(bnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 16);
    layout->setSpacing(12);
    layout->addWidget(lbProgramTitle, 0, Qt::AlignHCenter);
    layout->addWidget(lbBuild, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(bnOk, 0, Qt::AlignHCenter);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized,
    // so it always fits its texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyStandardFont(this);
}
