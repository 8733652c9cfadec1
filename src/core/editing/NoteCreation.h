#pragma once

#include "app/Result.h"

#include <QDate>
#include <QString>

#include <optional>

class TNotiz;

// How the note commands make notes: the fields a new note starts with, where one may be created,
// a duplicate, the creation-date change, and the texts the editor inserts for date and time.
namespace NoteCreation {

// Why no note can be created in this category (the pseudo category of all notes, the paper bin,
// the resubmissions, or none selected); nothing when one can.
std::optional<QString> refusal(const QString &categoryPath);

// A note of this category and title, created and changed now; it has no ID yet (NoteStore::addNewNote
// gives it one).
TNotiz newRecord(const QString &categoryPath, const QString &title);
// The note's text and title taken from the clipboard text: the title is its first line, unless
// that is empty.
void fillFromClipboard(TNotiz &note, const QString &clipboardText);
// A copy of the note as a new one, created now: title, category, privacy flag, text and links are
// kept; resubmission and keywords are not.
TNotiz duplicateOf(const TNotiz &source);

// Moves the creation date to `chosen`, keeping its time of day; the change time follows when it
// would be earlier than the new creation time or when `lastIsCreate`. A date after today changes
// nothing (false).
bool changeCreationDate(TNotiz &note, QDate chosen, bool lastIsCreate);

// "dd.mm.yyyy " (with the blank) and "hh:mm" of now.
QString dateInsertText();
QString timeInsertText();

} // namespace NoteCreation
