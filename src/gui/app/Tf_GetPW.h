#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for the password of a notes file: an explanation, the file concerned and a hidden entry.
class Tf_GetPW : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_GetPW(QWidget *parent = nullptr);

    void setLabelText(const QString &text);
    void setFileName(const QString &fileName);
    QString password() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Label1;
    QLabel *lbFileName;
    QLineEdit *Edit1;
};
