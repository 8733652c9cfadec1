#pragma once

#include <QString>

// Which entries the tree's popup menu and the menu "&Kategorie" offer for the selected node, and
// with which captions. The menus themselves only apply it.
struct CategoryMenuState
{
    // The node the menus are opened for.
    struct Node
    {
        QString path;
        bool isRoot = false;
        bool hasChildren = false;
    };

    // Popup `popTV`, in the order of its items; the separators between the groups follow the
    // group before them.
    QString nodeCaption; // `Kategorie1`: the node's name
    bool newMainVisible = true;
    bool renameVisible = true;
    bool deleteVisible = true;
    bool newSubVisible = true;
    bool assignIconVisible = true;
    bool catchFromClipboardVisible = true;
    bool showAllInNodeVisible = true;
    bool showAllInNodeChecked = false;
    bool emptyPaperBinVisible = true;
    QString newMainCaption;
    QString renameCaption;
    QString deleteCaption;
    QString newSubCaption;

    static CategoryMenuState forPopup(const Node &node, bool showAllInNode);

    // Menu "&Kategorie": whether the commands on the selected node (new sub-category, rename,
    // delete, icon) are available.
    static bool nodeCommandsEnabled(const Node &node);
};
