#pragma once

class QString;
class QWidget;

// What a panel may ask of the main window: moving the focus between the window's parts, which no
// panel reaches into itself. The main window answers; a test rig may answer in its own way.
class WindowRequests
{
public:
    virtual ~WindowRequests() = default;

    // The note list takes the focus, when the window is shown and the list can take it.
    virtual void focusNoteList() = 0;
    // The page "Notiz" comes to the front; editNoteText also gives the editor the focus.
    virtual void showNotePage() = 0;
    virtual void editNoteText() = 0;
    // A new view: the incremental search starts anew in the search field, emptied or, with
    // `keepText`, searching again for what it held; with `takeFocus` the field takes the focus.
    // Nothing happens while the field cannot be used.
    virtual void restartSearch(bool keepText, bool takeFocus) = 0;
    // The search field takes this title, which finds its note in the list.
    virtual void searchFor(const QString &title) = 0;
    // The window our dialogs belong to.
    virtual QWidget &dialogParent() = 0;
    // A program notice, shown unless the user switched it off: its text and its key.
    virtual void showNotice(const QString &text, const QString &key) = 0;
    // The window gets out of the way while the clipboard is watched, and comes back.
    virtual void minimizeWindow() = 0;
    virtual void restoreWindow() = 0;
    // How far a long walk got, in the status bar; an empty text ends the display.
    virtual void showProgress(const QString &text) = 0;
};
