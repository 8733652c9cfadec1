/*
 * Reads and writes numbered key lists in a settings section. Reading scans the keys that exist,
 * keeps those numbered within the stored count, and orders them by number. Writing puts the count
 * and every entry into one batch, which is stored by a single write.
 */
#include "PresetList.h"

#include "SettingsFile.h"

#include <map>

namespace {

const QString CountKey = QStringLiteral("NrOf");
const QString EntryPrefix = QStringLiteral("Kat");

} // namespace

QStringList ReadNumberedEntries(const SettingsFile &file, const QString &section, const QString &countKey,
                                const QString &prefix)
{
    // The entries are looked up among the keys present instead of one by one, so a garbled
    // count of two billion costs nothing.
    const int count = file.readInt(section, countKey, 0);
    std::map<int, QString> entries;
    for (const QString &key : file.keys(section)) {
        // The prefix matches case-insensitively, so "kat3" counts as entry 3.
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString digits = key.mid(prefix.size());
        bool isNumber = false;
        const int n = digits.toInt(&isNumber, 10);
        // The digits must be the number's own form, so "Kat03" is skipped and cannot be read as a
        // second entry 3.
        if (!isNumber || n < 1 || n > count || digits != QString::number(n))
            continue;
        const QString entry = file.readString(section, key);
        // Empty entries are dropped, so the result can be shorter than the count; the map keeps
        // number order.
        if (!entry.isEmpty())
            entries.emplace(n, entry);
    }
    QStringList result;
    for (const auto &entry : entries)
        result.append(entry.second);
    return result;
}

namespace PresetList {

QStringList read(const SettingsFile &file, const QString &section)
{
    return ReadNumberedEntries(file, section, CountKey, EntryPrefix);
}

Status write(SettingsFile &file, const QString &section, const QStringList &entries)
{
    SettingsFile::Batch batch;
    batch.writeInt(section, CountKey, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        batch.writeString(section, EntryPrefix + QString::number(i + 1), entries.at(i));
    return file.write(batch);
}

} // namespace PresetList
