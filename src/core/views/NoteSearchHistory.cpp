/*
 * Reads, writes and reorders the search dialog's history lists, which are kept as numbered Entry
 * keys of one settings section.
 */
#include "NoteSearchHistory.h"

#include "app/SettingsFile.h"

namespace {

constexpr int ReadLimit = 19;
constexpr int WriteLimit = 21;

QString entryKey(int index)
{
    // No padding is used: index 12 gives "Entry12".
    return QStringLiteral("Entry") + QString::number(index);
}

} // namespace

QStringList NoteSearchHistory::read(const SettingsFile &settings, const QString &section)
{
    QStringList entries;
    for (int i = 0; i < ReadLimit; ++i) {
        const QString entry = settings.readString(section, entryKey(i));
        if (entry.isEmpty())
            break;
        entries << entry;
    }
    return entries;
}

Status NoteSearchHistory::write(SettingsFile &settings, const QString &section, const QStringList &entries)
{
    // All keys go into one batch, so the settings file is written once.
    SettingsFile::Batch batch;
    for (int i = 0; i < entries.size() && i < WriteLimit; ++i)
        batch.writeString(section, entryKey(i), entries[i]);
    return settings.write(batch);
}

void NoteSearchHistory::promote(QStringList &entries, const QString &text)
{
    if (text.isEmpty())
        return;
    // Removing every copy first keeps the list free of duplicates: [b, a, c] promoted with a
    // becomes [a, b, c].
    entries.removeAll(text);
    entries.prepend(text);
}
