#pragma once

class NoteStore;

// Puts the example note of a new collection into the store: a title, a category and a text that tell
// the user where to begin, with the next ID and both times set to now. Returns its collection index.
// The modified flag is left alone, so a new collection closed without changes asks nothing.
int CreateExampleNote(NoteStore &store);
