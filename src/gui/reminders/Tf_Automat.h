#pragma once

#include "app/ModalRunner.h"
#include "reminders/ResubmissionEdits.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Wiedervorlage": the date on which a note comes back and what happens then, or the removal of
// its resubmission. The calendar behind "..." runs through `runModal`.
class Tf_Automat : public QDialog
{
    Q_OBJECT

public:
    Tf_Automat(const ResubmissionChoice &proposal, ModalRunner runModal, QWidget *parent = nullptr);

    ResubmissionChoice choice() const;

    // "...": the calendar opens on the field's date and writes the chosen one back.
    void SpeedButton1Click();

private:
    ModalRunner m_runModal;
    QDateEdit *DTDate;
    QToolButton *SpeedButton1;
    QRadioButton *rbWiedervorlage;
    QRadioButton *rbPaperbin;
    QCheckBox *ckRemove;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};
