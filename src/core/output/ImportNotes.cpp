/*
 * Turns delimited records into notes and appends them to the store. Each record goes through
 * ImportedNote, which hands every assigned column's value to applyValue by the row's field. All
 * records are built first, so the record limit can refuse the file before the store changes; only
 * then are the view's marks cleared, IDs given and the notes appended, followed by the category
 * refresh and the change report.
 */
#include "ImportNotes.h"

#include "DelimitedReader.h"
#include "ImportTexts.h"
#include "app/GermanDates.h"
#include "store/CurrentTimeStamp.h"
#include "store/NoteStore.h"
#include "store/StrictInteger.h"
#include "views/CollectNoteCategories.h"

namespace {

void appendJoined(QString &target, const QString &value)
{
    // A blank goes only between two non-empty parts, so empty columns add nothing: "a", then "",
    // then "b" gives "a b".
    if (!target.isEmpty() && !value.isEmpty())
        target += u' ';
    target += value;
}

// "yyyymmdd..." names a real day.
bool holdsValidDate(const QString &value)
{
    // The first eight characters are reordered from "yyyymmdd" into the "dd.mm.yyyy" form the
    // German date parser reads; shorter values give short pieces that fail to parse.
    return GermanDates::parseDate(value.mid(6, 2) + u'.' + value.mid(4, 2) + u'.' + value.mid(0, 4))
        .has_value();
}

void applyValue(NoteField field, const QString &value, TNotiz &note)
{
    switch (field) {
    case NoteField::Stichwort:
        return appendJoined(note.Stichwort, value);
    case NoteField::Notiz: {
        QString text = note.Notiz.toString();
        appendJoined(text, value);
        note.Notiz = text;
        return;
    }
    case NoteField::Kategorie:
        return appendJoined(note.Kategorie, value);
    case NoteField::Automation:
        return appendJoined(note.Automation, value);
    case NoteField::Dateiliste:
        return appendJoined(note.Dateiliste, value);
    case NoteField::Sichtschutz:
        return appendJoined(note.Sichtschutz, value);
    case NoteField::PicturePath:
        return appendJoined(note.PicturePath, value);
    case NoteField::Deleted:
        // A value that is not a strict integer leaves Deleted as it was.
        if (const std::optional<qint32> number = ParseStrictInteger(value))
            note.Deleted = *number;
        return;
    case NoteField::CreateTime:
        // Only a value holding a valid date is taken, and it is appended to what CreateTime
        // already holds.
        if (!value.isEmpty() && holdsValidDate(value))
            note.CreateTime += value;
        return;
    case NoteField::LastTime:
        if (!value.isEmpty() && holdsValidDate(value))
            note.LastTime += value;
        return;
    case NoteField::ID:
    case NoteField::Schlagwort:
    case NoteField::None:
        return;
    }
}

} // namespace

TNotiz ImportedNote(const QStringList &fields, const std::vector<ImportRow> &rows)
{
    TNotiz note;
    for (const ImportRow &row : rows) {
        const NoteField field = NoteFieldToSet(row.field);
        for (const QString &item : row.items)
            applyValue(field, fields.value(ImportAssignment::itemColumn(item) - 1), note);
    }
    // Only a missing creation time sets both times; with a creation time read, LastTime keeps what
    // the record gave.
    if (note.CreateTime.isEmpty()) {
        note.CreateTime = CurrentTimeStamp();
        note.LastTime = note.CreateTime;
    }
    return note;
}

Result<int> ImportNotes(NoteStore &store, const QString &text, const ImportAssignment &assignment,
                        const ImportOptions &options, const QString &fileName)
{
    std::vector<TNotiz> imported;
    DelimitedReader reader(text, options.delimiter);
    QStringList fields;
    if (options.skipFirst)
        (void)reader.next(fields);
    while (reader.next(fields)) {
        if (fields.isEmpty())
            continue;
        // Checked before adding, so exactly MaxImportRecords non-blank records pass and one more
        // fails with nothing added.
        if (int(imported.size()) == MaxImportRecords)
            return Result<int>::failure(ImportTexts::tooManyLines(fileName, MaxImportRecords));
        imported.push_back(ImportedNote(fields, assignment.rows()));
        if (options.category)
            imported.back().Kategorie = *options.category;
    }

    const ViewList &view = store.view();
    // Only notes in the current view lose their marks; others keep theirs.
    for (int position = 0; position < view.count(); ++position)
        store.notes()[view.index(position)].Marked = false;
    for (TNotiz &note : imported) {
        note.Marked = true;
        // nextId is asked once per note, so IDs follow file order.
        note.ID = store.nextId();
        store.notes().append(std::move(note));
    }
    // With nothing imported the categories are not rebuilt and no change is reported.
    if (!imported.empty()) {
        store.forgetLiveNoteCount();
        CollectNoteCategories(store.categories(), store.notes());
        store.reportChange();
    }
    return int(imported.size());
}
