/*
 * Builds the button rows at the foot of dialogs. A leading stretch pushes the buttons to the
 * right, and OkCancelRow creates the two standard buttons and wires them to accept and reject.
 */
#include "ButtonRow.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

QHBoxLayout *OkCancelRow(QDialog &dialog, const QString &okCaption, const QString &cancelCaption)
{
    // Giving the buttons the dialog as parent makes it own them before the row is placed in any
    // layout.
    auto *bnOk = new QPushButton(okCaption, &dialog);
    bnOk->setObjectName(QStringLiteral("bnOk"));
    bnOk->setDefault(true);
    auto *bnCancel = new QPushButton(cancelCaption, &dialog);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    QObject::connect(bnOk, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(bnCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return ButtonRow({bnOk, bnCancel});
}
