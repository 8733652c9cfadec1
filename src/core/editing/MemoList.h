#pragma once

#include "store/MemoEntry.h"

#include <QList>
#include <QRect>

#include <vector>

class NoteStore;

// The desktop memos of the open file as its memo section keeps them: one "ID^left^top^width^height"
// line per memo window the program made for the file, in the order they were opened; a closed
// memo is written with the ID -1 and never opened again.
namespace MemoList {

// A memo to open after loading: the note it shows and where its window goes.
struct ToOpen
{
    int noteIndex = -1;
    QRect geometry;
};

// What the file's memo section asks to open: one memo per note that is still in the file (the
// first line of a note wins, so a hand-edited file with a note twice gives one window), each placed
// on the screens there are now. Lines of closed memos, of unknown notes and damaged lines are
// passed over. The lines themselves are taken out of the store: from now on the windows are the
// memo list, and saving writes it anew (storeForSaving).
// `screens` are the geometries of the connected screens, `primaryArea` the free area of the primary
// one: a memo that does not lie wholly on the screens (its monitor was unplugged, or it was left of
// the screen's edge) is moved onto the primary screen, keeping its size where that fits.
std::vector<ToOpen> takeForReopening(NoteStore &store, const QList<QRect> &screens, const QRect &primaryArea);

// The memo section to write: one line per memo window, in opening order, closed ones with -1.
void storeForSaving(NoteStore &store, const std::vector<MemoEntry> &memos);

// The collection index of the note with this ID while it belongs to the file (a note removed for
// good does not); -1 when there is none.
int noteIndexOfId(const NoteStore &store, qint32 id);

} // namespace MemoList
