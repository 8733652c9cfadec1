#pragma once

#include <QStringView>

#include <vector>

// The level names of a category path, as views into the path: split at every "\", where a closing
// "\" ends the last level instead of starting an empty one ("Arbeit\" is the one level "Arbeit",
// "\Leer" the levels "" and "Leer").
//
// Nobody builds a tree of hundreds of levels by hand, but a damaged or crafted file can hold a
// path of a hundred thousand; a tree view asked to show that many nested items takes minutes and
// gigabytes. So a path has at most MaxLevels levels: whatever lies deeper stays, separators
// included, in the name of the last level. The path of that last node is therefore still the
// whole path, and the notes of the category keep finding it.
struct CategoryLevels
{
    static constexpr int MaxLevels = 256;

    std::vector<QStringView> names;
    // Whether deeper levels were joined into the last name.
    bool joined = false;

    static CategoryLevels of(QStringView path);
};
