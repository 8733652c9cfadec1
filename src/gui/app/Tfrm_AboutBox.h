#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: program title and the moment the program was built.
class Tfrm_AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_AboutBox(QWidget *parent = nullptr);

private:
    QLabel *lbProgramTitle;
    QLabel *lbBuild;
    QPushButton *bnOk;
};
