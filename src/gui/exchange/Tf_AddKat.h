#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

// Asks for the category every imported note gets, when no column of the import file gives one.
class Tf_AddKat : public QDialog
{
    Q_OBJECT

public:
    // `categories`: the entries of the list, in any order and possibly repeated.
    explicit Tf_AddKat(const QStringList &categories, QWidget *parent = nullptr);

    QString category() const;

private:
    QComboBox *cboKat;
};
