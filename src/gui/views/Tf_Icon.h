#pragma once

#include <QDialog>
#include <QIcon>
#include <QVector>

class CategoryIconList;

// "Icon zuweisen...": picks another icon for a category.
class Tf_Icon : public QDialog
{
    Q_OBJECT

public:
    Tf_Icon(const QVector<QIcon> &icons, int preselectedIcon, QWidget *parent = nullptr);

    int icon() const;

private:
    CategoryIconList *cbIcon;
};
