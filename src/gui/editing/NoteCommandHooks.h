#pragma once

#include <QString>

#include <functional>

// What the note commands need from the rest of the main window, which they must not reach into:
// the category tree, the note list and the window itself.
struct NoteCommandHooks
{
    // The path of the category selected in the tree; empty when none is.
    std::function<QString()> selectedCategoryPath = [] { return QString(); };
    // A note was added to the view (or its text replaced): the note list makes it the current
    // note and shows it (in the editor, too) and takes the focus.
    std::function<void(int index)> showNote = [](int) {};
    // Opens the note list's title editor over the current note: for a note just created (true)
    // or an existing one (false).
    std::function<void(bool newNote)> startTitleEdit = [](bool) {};
    // The note list of the selected category is filled anew, keeping the current note.
    std::function<void()> refreshView = [] {};
    std::function<void()> rebuildCategoryTree = [] {};
    // Selects the tree node of this category path (which fills the note list with it).
    std::function<void(const QString &path)> selectCategory = [](const QString &) {};
    // The enabled state of the note commands is to be refreshed.
    std::function<void()> noteCommandsChanged = [] {};
    // A program notice, shown unless the user switched it off: text and key.
    std::function<void(const QString &text, const QString &key)> showNotice = [](const QString &,
                                                                               const QString &) {};
    std::function<void()> minimizeWindow = [] {};
    std::function<void()> restoreWindow = [] {};
};
