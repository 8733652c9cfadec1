/*
 * Reads and writes a note's Automation field. The first three fields are parsed, and anything
 * after them is kept as text so that toField writes it back as it was.
 */
#include "ResubmissionEntry.h"

#include "app/GermanDates.h"
#include "store/NotesFileFormat.h"

namespace {

using NotesFileFormat::ListSeparator;
constexpr QStringView Unread = u"0";

// The text up to the next separator; `rest` moves behind it (to the end when there is none).
QStringView takeField(QStringView &rest)
{
    const qsizetype end = rest.indexOf(ListSeparator);
    const QStringView field = rest.left(end);
    // With no separator, indexOf gives -1, left(-1) keeps the whole view and rest becomes empty.
    // Otherwise rest starts right after the separator.
    rest = end < 0 ? rest.last(0) : rest.sliced(end + 1);
    return field;
}

} // namespace

std::optional<ResubmissionEntry> ResubmissionEntry::fromField(QStringView field)
{
    if (field.isEmpty())
        return std::nullopt;
    QStringView rest = field;
    ResubmissionEntry entry;
    entry.date = GermanDates::parseDate(takeField(rest).toString());
    entry.action = takeField(rest).toString();
    const qsizetype flagEnd = rest.indexOf(ListSeparator);
    // A missing flag reads as an empty view, which is not "0", so such an entry counts as read.
    entry.read = rest.left(flagEnd) != Unread;
    if (flagEnd >= 0)
        entry.rest = rest.sliced(flagEnd).toString();
    return entry;
}

std::optional<ResubmissionEntry> ResubmissionEntry::withDate(QStringView field)
{
    std::optional<ResubmissionEntry> entry = fromField(field);
    // fromField keeps an entry whose date could not be read; only here does it become no entry.
    if (entry && !entry->date)
        return std::nullopt;
    return entry;
}

ResubmissionEntry ResubmissionEntry::scheduled(QDate date, bool toPaperBin)
{
    ResubmissionEntry entry;
    entry.date = date;
    entry.action = (toPaperBin ? ToPaperBin : PresentAgain).toString();
    return entry;
}

QString ResubmissionEntry::toField() const
{
    const QString dateText = date ? GermanDates::formatDate(*date) : QString();
    return dateText + ListSeparator + action + ListSeparator + (read ? u'1' : u'0') + rest;
}
