#pragma once

#include <QString>

class NoteStore;

// Links a saved capture to the note with collection index `index`: the path is appended to its
// picture links unless a link to it is there already (letter case aside). Either way the note
// counts as changed now, as its picture was written anew. Returns the link's place.
int LinkCapturedPicture(NoteStore &store, int index, const QString &path);
