#pragma once

#include "NoteText.h"
#include "app/Result.h"

#include <QString>
#include <QStringView>

// One note of the open notes file. A plain record: every view and command reads and writes its
// fields directly. Texts are held in their stored form (line breaks of a text as 0x02; a private
// text of a password-protected file scrambled behind "@PSW@").
class TNotiz
{
public:
    // `Deleted` of a note removed for good: it stays in memory until the next save leaves it out.
    static constexpr qint32 RemovedForGood = -2;

    qint32 Deleted = 0;  // 0 live, > 0 in the paper bin (deletion counter), RemovedForGood
    bool Marked = false; // selection mark of the note list; never stored
    qint32 ID = 0;
    QString Automation;  // resubmission data, fields separated by 0x02
    QString Kategorie;   // category path, levels joined by "\"
    QString Stichwort;   // the title
    QString Sichtschutz; // exactly "-1" means the privacy screen is on
    NoteText Notiz;     // the text, the bulk of a notes file (see NoteText)
    QString Dateiliste; // linked files: entries separated by 0x02, path 0x03 date
    QString PicturePath;
    QString CreateTime; // "yyyymmddhhnnss"
    QString LastTime;   // "yyyymmddhhnnss"
    QString Schlagwort;
};

// Exactly "-1" marks a private note.
inline bool IsPrivate(const TNotiz &note)
{
    return note.Sichtschutz == u"-1";
}

// The stored fields of a note, for code that resolves a field name once and then touches many
// notes (the file reader, view building).
enum class NoteField {
    None,
    ID,
    Deleted,
    Automation,
    Kategorie,
    Stichwort,
    Sichtschutz,
    Notiz,
    Dateiliste,
    PicturePath,
    CreateTime,
    LastTime,
    Schlagwort,
};

// The field a name stands for when reading ("erfasst" and "geändert" included); None otherwise.
NoteField NoteFieldToGet(QStringView name);
// The field a name stands for when writing: as above, but without "ERFASST" and "GEÄNDERT".
NoteField NoteFieldToSet(QStringView name);

// Field access by name, compared without regard to case. Unknown names give an empty text.
QString GetNoteField(QStringView name, const TNotiz &note);
QString GetNoteField(NoteField field, const TNotiz &note);

// Stores a value under a field name. "ID" and "DELETED" take a strict decimal integer and fail
// (leaving the note unchanged) for anything else; unknown names change nothing.
Status SetNoteField(QStringView name, const QString &value, TNotiz &note);
Status SetNoteField(NoteField field, const QString &value, TNotiz &note);

// The field lookup of filter conditions: the bracketed names "[ERFASST]", "[GEÄNDERT]",
// "[BILD]", "[DATEILISTE]" first, everything else as GetNoteField.
QString GetBracketField(QStringView name, const TNotiz &note);

// The key a note is listed under when the list is sorted by `field`: the field's text, "-" when
// that is empty.
QString SortKey(const TNotiz &note, QStringView field);
QString SortKey(const TNotiz &note, NoteField field);
