#pragma once

#include <QDialog>

#include <vector>

class QListWidget;

// Chooses the favourites to remove: any number of them, from a list of their captions.
class Tf_DelFavorit : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_DelFavorit(const QStringList &captions, QWidget *parent = nullptr);

    // The chosen rows, in list order.
    std::vector<int> selectedRows() const;

private:
    QListWidget *lbFavoriten;
};
