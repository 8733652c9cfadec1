/*
 * Builds the password dialog: a wrapped explanation, the file name in bold, the hidden entry and
 * an OK/Cancel row. Callers set both texts before showing it and read password() once it closes.
 * Because showEvent empties the entry at every showing, a reused dialog starts blank.
 */
#include "Tf_GetPW.h"

#include "Texts.h"
#include "WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

Tf_GetPW::Tf_GetPW(QWidget *parent)
    : QDialog(parent), Label1(new QLabel(this)), lbFileName(new QLabel(this)), Edit1(PasswordEntry(QStringLiteral("Edit1"), this))
{
    setObjectName(QStringLiteral("f_GetPW"));
    setWindowTitle(Texts::PasswordCaption);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // Plain text, so a label or file name that contains markup characters is shown literally.
    Label1->setTextFormat(Qt::PlainText);
    lbFileName->setObjectName(QStringLiteral("lbFileName"));
    lbFileName->setTextFormat(Qt::PlainText);
    QFont fileFont = lbFileName->font();
    fileFont.setBold(true);
    lbFileName->setFont(fileFont);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lbFileName);
    layout->addWidget(Edit1);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    setMinimumWidth(420);

    ApplyStandardFont(this);
}

void Tf_GetPW::setLabelText(const QString &text)
{
    Label1->setText(text);
}

void Tf_GetPW::setFileName(const QString &fileName)
{
    lbFileName->setText(fileName);
}

QString Tf_GetPW::password() const
{
    return Edit1->text();
}

void Tf_GetPW::showEvent(QShowEvent *event)
{
    // Every showing starts with an empty entry, so a password never lingers between two questions.
    Edit1->clear();
    Edit1->setFocus();
    QDialog::showEvent(event);
}
