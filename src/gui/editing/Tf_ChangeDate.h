#pragma once

#include <QDate>
#include <QDialog>

class QCheckBox;
class QDateEdit;

// "Erfassungsdatum ändern": a new creation date for the current note, and whether its change time
// becomes the same.
class Tf_ChangeDate : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_ChangeDate(QDate creationDate, QWidget *parent = nullptr);

    QDate chosenDate() const;
    bool lastIsCreate() const;

private:
    QDateEdit *mCal;
    QCheckBox *cbLastIsCreate;
};
