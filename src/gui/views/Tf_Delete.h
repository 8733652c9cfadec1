#pragma once

#include "views/PaperBin.h"

#include <QDialog>

class QRadioButton;

// Asks, when notes are marked, whether the current note or all marked notes are to be deleted.
class Tf_Delete : public QDialog
{
    Q_OBJECT

public:
    // `inBin` when the paper bin is shown: the notes are then removed for good.
    Tf_Delete(int markedCount, bool inBin, QWidget *parent = nullptr);

    // The choice as the dialog stands; Cancel unless it was closed with "Ok".
    PaperBin::Scope scope() const;

private:
    QRadioButton *rb1;
    QRadioButton *rb2;
};
