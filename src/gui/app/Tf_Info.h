#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A program notice: the text, where to read it again, and the box that switches it off.
class Tf_Info : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_Info(const QString &text, QWidget *parent = nullptr);

    bool showNotAgain() const;

private:
    QPlainTextEdit *mInfo;
    QLabel *lbNote;
    QCheckBox *cbShowNotInfo;
    QPushButton *bnOk;
};
