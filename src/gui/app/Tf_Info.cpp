/*
 * Shows a program notice in a read-only text area, with the note on where to read it again and a
 * checkbox to stop it. OK accepts the dialog. Afterwards the caller reads showNotAgain() to learn
 * whether the box was ticked; the dialog itself stores nothing.
 */
#include "Tf_Info.h"

#include "Texts.h"
#include "WindowUtilities.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_Info::Tf_Info(const QString &text, QWidget *parent)
    : QDialog(parent), mInfo(new QPlainTextEdit(this)), lbNote(new QLabel(Texts::NoticeHelpNote, this)),
      cbShowNotInfo(new QCheckBox(Texts::NoticeDontShowAgain, this)),
      bnOk(new QPushButton(Texts::ButtonOkAccel, this))
{
    setObjectName(QStringLiteral("f_Info"));
    setWindowTitle(Texts::NoticeCaption);

    mInfo->setObjectName(QStringLiteral("mInfo"));
    mInfo->setReadOnly(true);
    mInfo->setPlainText(text);
    lbNote->setObjectName(QStringLiteral("lbNote"));
    lbNote->setWordWrap(true);
    cbShowNotInfo->setObjectName(QStringLiteral("cbShowNotInfo"));
    bnOk->setObjectName(QStringLiteral("bnOk"));
    // As the default button, OK is pressed by Enter.
    bnOk->setDefault(true);
    connect(bnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cbShowNotInfo);
    bottom->addStretch();
    bottom->addWidget(bnOk);

    auto *layout = new QVBoxLayout(this);
    // Stretch 1 gives the text area all the height the dialog gains beyond its starting 480×320.
    layout->addWidget(mInfo, 1);
    layout->addWidget(lbNote);
    layout->addLayout(bottom);
    resize(480, 320);

    ApplyStandardFont(this);
    // The text is to be read, not edited: the OK button keeps the keyboard.
    bnOk->setFocus();
}

bool Tf_Info::showNotAgain() const
{
    return cbShowNotInfo->isChecked();
}
