/*
 * Dialog that asks for the old, new and repeated password and closes with accept only after two
 * checks pass. On OK it first runs ValidatePasswordChange on the stored password and the three
 * entries, then asks PasswordChangeQuestion. Tf_fileprop::setPassword runs the dialog and reads
 * newPassword() only when the dialog was accepted. When no password is stored, the old-password
 * entry stays disabled and the focus starts on the new one.
 */
#include "Tf_Passw.h"

#include "ButtonRow.h"
#include "Interaction.h"
#include "StoreDialogTexts.h"
#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/PasswordProtection.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The three entries come from PasswordEntry under the object names given here; both buttons are
// children of the dialog.
Tf_Passw::Tf_Passw(Interaction &ui, const QString &storedPassword, QWidget *parent)
    : QDialog(parent), m_ui(ui), m_storedPassword(storedPassword), edOldPw(PasswordEntry(QStringLiteral("edOldPw"), this)),
      edNewPW(PasswordEntry(QStringLiteral("edNewPW"), this)), edRepeatPW(PasswordEntry(QStringLiteral("edRepeatPW"), this)),
      bnOk(new QPushButton(Texts::ButtonOk, this)),
      bnCancel(new QPushButton(Texts::ButtonCancel, this))
{
    setObjectName(QStringLiteral("f_Passw"));
    setWindowTitle(StoreDialogTexts::PasswordDialogCaption);

    auto *entries = new QFormLayout;
    // A buddy label lets the accelerator letter in the caption, such as "&Neues Passwort:", put
    // the focus on its entry.
    const auto addRow = [this, entries](const QString &caption, QLineEdit *entry) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(entry);
        entries->addRow(label, entry);
    };
    addRow(StoreDialogTexts::OldPasswordLabel, edOldPw);
    addRow(StoreDialogTexts::NewPasswordLabel, edNewPW);
    addRow(StoreDialogTexts::RepeatPasswordLabel, edRepeatPW);

    if (m_storedPassword.isEmpty()) {
        // Without a password there is nothing to confirm; the entry looks like the dialog's face.
        edOldPw->setEnabled(false);
        QPalette face = edOldPw->palette();
        // Gives the disabled entry the disabled button colour as its background, so it blends into
        // the dialog instead of looking like an empty field.
        face.setColor(QPalette::Disabled, QPalette::Base, face.color(QPalette::Disabled, QPalette::Button));
        edOldPw->setPalette(face);
    }

    bnOk->setObjectName(QStringLiteral("bnOk"));
    // As the default button, OK also answers the Enter key typed in any of the entries.
    bnOk->setDefault(true);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    connect(bnOk, &QPushButton::clicked, this, &Tf_Passw::bnOkClick);
    // Cancel rejects without any check, so nothing typed reaches the caller.
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entries);
    layout->addSpacing(8);
    layout->addLayout(ButtonRow({bnOk, bnCancel}));
    setMinimumWidth(360);

    ApplyStandardFont(this);
}

QString Tf_Passw::newPassword() const
{
    return edNewPW->text();
}

// The focus can only move once the window is shown. It goes to the old password when that entry is
// enabled and to the new one when no password is stored.
void Tf_Passw::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    (edOldPw->isEnabled() ? edOldPw : edNewPW)->setFocus();
}

// ValidatePasswordChange returns the text of the first problem found, or nothing when the entries
// are acceptable.
void Tf_Passw::bnOkClick()
{
    // A failed check keeps the dialog open, so the user can correct the entry.
    if (const std::optional<QString> problem =
            ValidatePasswordChange(m_storedPassword, edOldPw->text(), edNewPW->text(), edRepeatPW->text())) {
        m_ui.inform(*problem);
        return;
    }
    // Answering No also leaves the dialog open with its entries, so the user can cancel or try
    // again.
    if (m_ui.ask(PasswordChangeQuestion, Interaction::Buttons::YesNo, Interaction::Icon::Question) ==
        Interaction::Answer::Yes)
        accept();
}
