#pragma once

#include "PrintSettings.h"

#include <vector>

class NoteStore;

// The collection indices of the notes a list printout takes, in the order the note list shows
// them: the note at the view's current position, the marked notes, or every note of the view.
std::vector<int> BuildPrintList(const NoteStore &store, PrintScope scope);
