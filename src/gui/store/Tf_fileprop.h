#pragma once

#include "app/ModalRunner.h"

#include <QDialog>

#include <functional>

class Interaction;
class PasswordProtection;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class Session;

// The file properties "f_fileprop": the password protection of the open file (each change is saved
// at once) and the view the file starts with (kept when the dialog closes with "&Ok").
class Tf_fileprop : public QDialog
{
    Q_OBJECT

public:
    // `selectedCategory` is the name of the category selected in the tree now.
    Tf_fileprop(Session &session, Interaction &ui, PasswordProtection &protection, ModalRunner runModal,
                const QString &selectedCategory, QWidget *parent = nullptr);

    // The start-view record as the page "&Ladevorgang" stands.
    QString startViewRecord() const;

private:
    QWidget *buildPasswordPage();
    QWidget *buildLoadingPage();
    void showStartView();
    void showPasswordState();

    void cbPassWordClick();
    void sbPasswordClick();
    void cbSaveFilePWClick();
    void bnOkClick();
    // Runs the password dialog and applies a confirmed password.
    void setPassword();

    Session &m_session;
    Interaction &m_ui;
    PasswordProtection &m_protection;
    ModalRunner m_runModal;
    QString m_selectedCategory;

    QTabWidget *PageControl1;
    QCheckBox *cbPassWord;
    QToolButton *sbPassword;
    QCheckBox *cbSaveFilePW;
    QRadioButton *rbUselastKat;
    QRadioButton *rbStartKat;
    QComboBox *cboKat;
    QRadioButton *rbStartFilter;
    QComboBox *cboFilter;
    QCheckBox *cbLastAdress;
    QPushButton *bnOk;
    QPushButton *bnCancel;
    QPushButton *bnHelp;
};
