#pragma once

#include <QString>

#include <vector>

class CategoryTree;
class NoteStore;

// The changes of the category structure and of the notes' categories that the category commands
// make. They work on the category list, the expanded-category list and the notes of the store;
// the tree is built anew from the list afterwards, so list and tree can never disagree. Every
// change sets the store's modified flag.
//
// Two categories of the same path cannot be told apart by the notes (they refer to categories by
// path only), so an edit that would give the list a path twice keeps the entry that was there.
class CategoryEdits
{
public:
    explicit CategoryEdits(NoteStore &store);

    // "parent\name", or the name alone for a main category (empty parent).
    static QString childPath(const QString &parentPath, const QString &name);

    // A new category with this path and icon; nothing is added when the path exists already.
    void addCategory(const QString &path, int icon);

    // Gives the category `oldPath`, its sub-categories and every note in them (paper bin
    // included) the path `newPath` instead; a path continuing `oldPath` after a "\" keeps the
    // continuation, one that merely begins with the same letters ("Arbeitsplatz" for "Arbeit")
    // is left alone. Returns the number of notes whose category changed.
    int relocate(const QString &oldPath, const QString &newPath);

    // Removes the category and its sub-categories from the list. The notes keep their paths.
    void removeCategory(const QString &path);

    // The icon of the category's own entry (not of its sub-categories). False when there is no
    // entry of that path.
    bool setIcon(const QString &path, int icon);

    // Adds the categories of the live notes that the list lacks; returns how many were added.
    int collectFromNotes();

    // Puts the notes (collection indices) into the category; returns how many changed.
    int moveNotes(const std::vector<int> &indices, const QString &targetPath);
    // The collection indices of the live marked notes.
    std::vector<int> liveMarkedNotes() const;

    // A new note "Kategorienbaum" in "@ Eingang" whose text lists every category of the tree, one
    // line each, indented by four blanks per level below the first. "@ Eingang" is added to the
    // list (and the tree rebuilt) first when it is missing. Returns the note's collection index.
    int createTreeNote(CategoryTree &tree);
    // The lines of that text, joined by line breaks in the stored form of note texts.
    static QString treeText(const CategoryTree &tree);

private:
    NoteStore &m_store;
};
