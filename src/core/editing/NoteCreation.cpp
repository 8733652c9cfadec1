/*
 * Supplies the note commands with field values. refusal decides whether a category accepts new
 * notes, newRecord is the common start that fillFromClipboard and duplicateOf build on, and the
 * date helpers read today from the clock.
 */
#include "NoteCreation.h"

#include "EditingTexts.h"
#include "NoteText.h"
#include "app/Clock.h"
#include "app/GermanDates.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"
#include "views/CategoryNames.h"

namespace NoteCreation {

std::optional<QString> refusal(const QString &categoryPath)
{
    if (categoryPath.isEmpty() || categoryPath == CategoryNames::All)
        return EditingTexts::SelectCategoryFirst;
    if (categoryPath == CategoryNames::PaperBin)
        return EditingTexts::NotInPaperBin;
    if (categoryPath == CategoryNames::Resubmissions)
        return EditingTexts::NotInResubmissions;
    return std::nullopt;
}

TNotiz newRecord(const QString &categoryPath, const QString &title)
{
    TNotiz note = NoteStore::newNote();
    note.Stichwort = title;
    note.Kategorie = categoryPath;
    return note;
}

void fillFromClipboard(TNotiz &note, const QString &clipboardText)
{
    note.Stichwort = EditingTexts::ClipboardNoteTitle;
    const QString text = StoredLineText(clipboardText);
    note.Notiz = text;
    // The title is the text up to the first stored line break; a clipboard text that starts with a
    // break keeps the default title.
    const QString firstLine = text.section(NotesFileFormat::LineBreak, 0, 0);
    if (!firstLine.isEmpty())
        note.Stichwort = firstLine;
}

TNotiz duplicateOf(const TNotiz &source)
{
    TNotiz copy = newRecord(source.Kategorie, source.Stichwort);
    copy.Sichtschutz = source.Sichtschutz;
    // Only these four fields and the two newRecord sets are taken from the source; everything else
    // keeps newRecord's values.
    copy.Notiz = source.Notiz;
    copy.Dateiliste = source.Dateiliste;
    copy.PicturePath = source.PicturePath;
    return copy;
}

bool changeCreationDate(TNotiz &note, QDate chosen, bool lastIsCreate)
{
    if (!chosen.isValid() || chosen > Clock::today())
        return false;
    const QString datePart = chosen.toString(QStringLiteral("yyyyMMdd"));
    // A stamp too short to carry a time of day starts the new day at midnight.
    const QString timePart = note.CreateTime.size() == 14 ? note.CreateTime.mid(8) : QStringLiteral("000000");
    note.CreateTime = datePart + timePart;
    // Both stamps begin with a fixed-width yyyyMMdd, so comparing their first eight characters as
    // strings orders them by day; a change time on the new creation day or later is kept.
    if (note.LastTime.left(8) < datePart || lastIsCreate)
        note.LastTime = note.CreateTime;
    return true;
}

QString dateInsertText()
{
    return GermanDates::formatDate(Clock::today()) + QLatin1Char(' ');
}

QString timeInsertText()
{
    return GermanDates::formatTime(Clock::now().time());
}

} // namespace NoteCreation
