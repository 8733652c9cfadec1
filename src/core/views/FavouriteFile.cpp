#include "FavouriteFile.h"

#include "editing/NoteText.h"
#include "store/FavouriteEntry.h"
#include "store/NotesFileLoader.h"
#include "store/PasswordProtection.h"
#include "store/Scrambler.h"

#include "app/VersionHeader.h"
#include "store/NotesFileFormat.h"

#include <QFile>

#include <unordered_map>

namespace {

// Only a file that begins with a version header can hold favourites. Checking this first keeps the
// reader from taking any other file for a notes file of the first version, line by line, and
// complaining about every line of it.
bool beginsWithVersionHeader(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray marker = (VersionHeader::Marker + NotesFileFormat::FieldSeparator).toLatin1();
    QByteArray start = file.read(marker.size() + 3);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.startsWith(marker);
}

QString withCrLf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

bool FavouriteFile::Item::isScrambled() const
{
    return storedText.startsWith(ScrambledPrefix);
}

FavouriteFile::FavouriteFile(const QString &fileName, Interaction &ui, const AppSettings &settings)
    : m_fileName(fileName)
{
    if (fileName.isEmpty() || !beginsWithVersionHeader(fileName))
        return;
    NoteStore store;
    // The storage list's default directory is of no use to a look at the favourites.
    NotesFileLoader loader(store, ui, settings, QString());
    if (!loader.load(fileName, LoadMode::ReadOnly).loaded) {
        m_refused = true;
        return;
    }
    m_storedPassword = store.storedPassword();
    m_passwordGiven = store.isWholeFile();
    collect(store);
}

void FavouriteFile::collect(const NoteStore &store)
{
    std::unordered_map<qint32, int> indexOfId;
    const NoteCollection &notes = store.notes();
    for (int i = 0; i < notes.count(); ++i)
        indexOfId.emplace(notes[i].ID, i);
    for (const QString &line : store.favourites().texts()) {
        const std::optional<FavouriteEntry> entry = FavouriteEntry::fromLine(line);
        if (!entry)
            continue;
        const auto found = indexOfId.find(entry->noteId);
        if (found == indexOfId.end())
            continue;
        const TNotiz &note = notes[found->second];
        if (note.Kategorie.isEmpty())
            continue;
        m_items.push_back({entry->title, note.Notiz.toString(), IsPrivate(note)});
    }
}

QString FavouriteFile::shownText(const Item &item)
{
    return withCrLf(EditorNoteText(item.storedText, QString()));
}

std::optional<QString> FavouriteFile::copyText(int row, Interaction &ui) const
{
    const Item &item = m_items.at(std::size_t(row));
    if (!item.isPrivate || !item.isScrambled())
        return shownText(item);
    if (!m_passwordGiven && !CheckPassword(m_storedPassword, m_fileName, ui))
        return std::nullopt;
    return withCrLf(EditorNoteText(item.storedText, m_storedPassword));
}
