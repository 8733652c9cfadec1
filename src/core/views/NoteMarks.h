#pragma once

#include "app/Result.h"

#include <QString>

class NoteCollection;
class NoteStore;

// The user's marks on notes (`Marked`): set, cleared and inverted over the view, counted for the
// status bar, and written to and read back from a marks file (one decimal note ID per line).
namespace NoteMarks {

// Marks or unmarks the note at the view's current position; false when there is none.
bool setCurrent(NoteStore &store, bool marked);
// Marks or unmarks every note of the view.
void setAll(NoteStore &store, bool marked);
// Turns round the mark of every note of the view.
void invertAll(NoteStore &store);
// Turns round the marks of the notes shown in the rows from `firstRow` to `lastRow`, both
// included, in either order (a Shift-click range).
void invertRows(NoteStore &store, int firstRow, int lastRow);

// The marked notes of the view that count: live ones, or in the paper bin's view the notes in the
// paper bin (there is nothing else to mark there).
int countInView(const NoteStore &store, bool paperBinView);

// The marks file's text: the ID of every live, marked note of the whole collection, not only of
// the view, in collection order, one per line.
QString marksFileText(const NoteCollection &notes);
// Marks the first live note with each ID of `text`, keeping the marks already set. A line that is
// not a number stops the reading there with an error naming it; the marks set before stay.
// IDs that no live note has are passed over.
Status restoreFromText(NoteCollection &notes, const QString &text);

// `fileName` with its extension (if any) replaced by ".MAK".
QString withMarksExtension(const QString &fileName);
// Writes the marks file anew; the old file stays intact when writing fails.
Status save(const NoteCollection &notes, const QString &fileName);
// Reads a marks file and restores its marks (restoreFromText). Only a regular file of sane size
// is read.
Status restore(NoteCollection &notes, const QString &fileName);

} // namespace NoteMarks
