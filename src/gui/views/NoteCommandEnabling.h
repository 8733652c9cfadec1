#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class MainMenu;
class QWidget;

// Which menu entries and controls of the main window may be used in the state the open file and
// the note list are in: only what has notes to work on is enabled.
namespace NoteCommandEnabling {

// The state the decision depends on.
struct Facts
{
    bool on = false;             // the note list shows notes
    bool collectionHasNotes = false;
    bool fileOpen = false;
    bool hasLiveNote = false;    // at least one note is not in the paper bin
};

// Every name the decision covers with its state, each name once.
std::vector<std::pair<QString, bool>> states(const Facts &facts);

// Applies the states to the menu entries and to the named controls under `window` (the editor
// `memo1` is emptied when the list shows no notes). Returns the names found neither in the menu
// nor as a control.
QStringList EnableNoteCommands(const Facts &facts, const MainMenu &menu, QWidget &window);

} // namespace NoteCommandEnabling
