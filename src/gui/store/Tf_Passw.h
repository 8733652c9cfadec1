#pragma once

#include <QDialog>

class Interaction;
class QLineEdit;
class QPushButton;

// Sets or changes the password of the open notes file: the old password (when there is one), the
// new one and its repetition. "OK" closes the dialog only when the entries pass the checks and the
// user confirms that the private notes are re-keyed and the file is saved.
class Tf_Passw : public QDialog
{
    Q_OBJECT

public:
    // `storedPassword` is the file's password in its stored form; empty when the file has none.
    Tf_Passw(Interaction &ui, const QString &storedPassword, QWidget *parent = nullptr);

    // The new password as typed.
    QString newPassword() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bnOkClick();

    Interaction &m_ui;
    const QString m_storedPassword;
    QLineEdit *edOldPw;
    QLineEdit *edNewPW;
    QLineEdit *edRepeatPW;
    QPushButton *bnOk;
    QPushButton *bnCancel;
};
