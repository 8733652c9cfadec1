/*
 * Reads and writes the '#'-joined start-view record, turns it into the command applied after
 * loading, and updates it when the file closes.
 */
#include "StartViewRecord.h"

#include "app/FieldHelpers.h"

namespace {

constexpr QChar Separator(u'#');

} // namespace

StartViewRecord StartViewRecord::parse(const QString &text)
{
    return {GetField(Separator, text, 1), GetField(Separator, text, 2), GetField(Separator, text, 3),
            GetField(Separator, text, 4)};
}

QString StartViewRecord::format() const
{
    return lastCategory + Separator + startCategory + Separator + startFilter + Separator + lastNote;
}

QString StartViewCommand(const StartViewRecord &record)
{
    // The last category takes precedence over the start category. In the default record the last
    // category is empty, so its start category CategoryNames::All is used, which gives an empty
    // command.
    const QString &category = record.lastCategory.isEmpty() ? record.startCategory : record.lastCategory;
    if (category.isEmpty())
        return record.startFilter.isEmpty() ? QString() : QStringLiteral("/F:") + record.startFilter;
    return category == CategoryNames::All ? QString() : QStringLiteral("/K:") + category;
}

bool HasStartViewRecord(const QString &fileName)
{
    // The comparison ignores case, so "Unbenannt" and "UNBENANNT" count as a new collection too.
    return !fileName.isEmpty() && fileName.compare(u"unbenannt", Qt::CaseInsensitive) != 0;
}

StartViewRecord RecordForClosing(StartViewRecord record, const QString &selectedCategoryPath,
                                 int currentNoteId)
{
    // Only a field that is already non-empty is overwritten, so an option that is off stays off; a
    // lastNote of "ID" with note 17 shown becomes "17".
    if (!record.lastCategory.isEmpty() && !selectedCategoryPath.isEmpty())
        record.lastCategory = selectedCategoryPath;
    if (!record.lastNote.isEmpty() && currentNoteId >= 0)
        record.lastNote = QString::number(currentNoteId);
    return record;
}
