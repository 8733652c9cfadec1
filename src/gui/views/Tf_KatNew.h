#pragma once

#include <QDialog>
#include <QIcon>
#include <QVector>

class CategoryIconList;
class QLineEdit;

// Asks for the name and the icon of a new category. The caller sets the caption and the icon
// preselected, and reads both after "&Ok".
class Tf_KatNew : public QDialog
{
    Q_OBJECT

public:
    Tf_KatNew(const QVector<QIcon> &icons, const QString &caption, int preselectedIcon,
              QWidget *parent = nullptr);

    QString name() const;
    int icon() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *edName;
    CategoryIconList *cbIcon;
};
