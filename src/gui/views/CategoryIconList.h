#pragma once

#include <QIcon>
#include <QListWidget>
#include <QVector>

// The icon picker `cbIcon` of the category dialogs: every category icon in a grid of ten columns
// of 22-pixel cells, the picture drawn at (2, 3) in its cell. The item of icon n is row n.
class CategoryIconList : public QListWidget
{
    Q_OBJECT

public:
    explicit CategoryIconList(const QVector<QIcon> &icons, QWidget *parent = nullptr);

    // The selected icon number; 0 when none is selected.
    int selectedIcon() const;
    // Selects the icon and shows it; a number outside the list selects the first one.
    void selectIcon(int icon);
};
