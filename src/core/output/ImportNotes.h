#pragma once

#include "DelimitedFormat.h"
#include "ImportAssignment.h"
#include "app/Result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class NoteStore;
class TNotiz;

struct ImportOptions
{
    Delimiter delimiter = Delimiter::Semicolon;
    bool skipFirst = true;           // the first record names the columns
    std::optional<QString> category; // replaces every imported category
};

// More records than any list we are meant to take in; a larger count is refused before anything
// is added.
inline constexpr int MaxImportRecords = 1'000'000;

// The note one record gives: for every assigned row in order and each of its items in order, the
// record's field of the item's column is applied by the row's field. Texts are appended (several
// values joined by a blank), `Deleted` takes an integer, the times a value holding a valid date;
// `ID` and `Schlagwort` take nothing. A missing column gives an empty value. Without `CreateTime`
// both times are "now". No ID, no mark.
TNotiz ImportedNote(const QStringList &fields, const std::vector<ImportRow> &rows);

// Adds a note for every record of `text` that is not blank (the first one skipped when asked) to
// the store: marked, with the next IDs in file order, the category of the options when one is set.
// Before that the notes of the view lose their marks. The view itself is left to the caller, who
// rebuilds it once; the store's category list takes the new categories, and the change is reported.
// Returns the number of notes added; a text with too many records adds none and fails.
Result<int> ImportNotes(NoteStore &store, const QString &text, const ImportAssignment &assignment,
                        const ImportOptions &options, const QString &fileName);
