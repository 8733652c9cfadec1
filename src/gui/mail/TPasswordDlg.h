#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for the password of a protected address file, naming the file.
class TPasswordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TPasswordDlg(const QString &fileName, QWidget *parent = nullptr);

    QString password() const;

private:
    QLineEdit *PW;
    QLabel *lbFile;
};
