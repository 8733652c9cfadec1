#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QListWidget;

// "Anzeigenreihenfolge der Bilder...": the pictures of a note put in another order with two arrows.
class Tf_Order : public QDialog
{
    Q_OBJECT

public:
    Tf_Order(const QStringList &paths, int current, QWidget *parent = nullptr);

    // The old places of the pictures in their new order.
    std::vector<int> order() const;
    // The new place of the picture that was current.
    int currentPlace() const;

    void sbUpClick();
    void sbDownClick();

private:
    void swapWithNeighbour(int step);

    QListWidget *lbOrder;
};
