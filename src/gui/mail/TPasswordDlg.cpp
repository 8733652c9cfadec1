/*
 * Asks for the password of a protected address file. The file's name is shown as plain text below
 * an explanation, the entry field takes the focus, and the window is centred on the screen.
 * password() returns the typed text, which Tf_NewMail passes back while reading the address book.
 */
#include "TPasswordDlg.h"

#include "MailServices.h"
#include "app/WindowUtilities.h"
#include "output/MailTexts.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

TPasswordDlg::TPasswordDlg(const QString &fileName, QWidget *parent)
    : QDialog(parent), PW(PasswordEntry(QStringLiteral("PW"), this)), lbFile(new QLabel(fileName, this))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(MailTexts::PasswordCaption);
    lbFile->setObjectName(QStringLiteral("lbFile"));
    // Plain text keeps any markup-like characters in the path from being read as rich text.
    lbFile->setTextFormat(Qt::PlainText);
    auto *explanation = new QLabel(MailTexts::PasswordExplanation, this);
    explanation->setWordWrap(true);
    auto *label = new QLabel(MailTexts::PasswordLabel, this);
    label->setBuddy(PW);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(PW);
    layout->addWidget(explanation);
    layout->addWidget(lbFile);
    layout->addLayout(OkCancelRow(*this, MailTexts::Ok, MailTexts::Cancel));
    setMinimumWidth(380);
    ApplyStandardFont(this);
    // The field has the focus, so the password can be typed at once.
    PW->setFocus();
    MoveToScreenCentre(this);
}

QString TPasswordDlg::password() const
{
    return PW->text();
}
