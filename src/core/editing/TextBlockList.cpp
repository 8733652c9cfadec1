/*
 * Reads and writes the text blocks directly in the store's list by row and parses each stored line
 * on every read. The list keeps no copy, so each call sees the store's current lines.
 */
#include "TextBlockList.h"

#include "NoteText.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"
#include "store/TextBlockEntry.h"

TextBlockList::TextBlockList(NoteStore &store) : m_store(store)
{
}

int TextBlockList::count() const
{
    return m_store.textBlocks().count();
}

QStringList TextBlockList::names() const
{
    QStringList result;
    result.reserve(count());
    for (int row = 0; row < count(); ++row)
        result << name(row);
    return result;
}

QString TextBlockList::name(int row) const
{
    return TextBlockEntry::fromLine(m_store.textBlocks().at(row)).name;
}

QString TextBlockList::text(int row) const
{
    return EditorNoteText(TextBlockEntry::fromLine(m_store.textBlocks().at(row)).text, QString());
}

int TextBlockList::findBeginning(QStringView typed) const
{
    const QString lowered = typed.toString().toLower();
    for (int row = 0; row < count(); ++row) {
        // The whole stored entry is compared, not only the parsed name; an empty `typed` matches
        // the first row.
        if (m_store.textBlocks().at(row).toLower().startsWith(lowered))
            return row;
    }
    return -1;
}

int TextBlockList::add(const QString &name, const QString &text)
{
    const TextBlockEntry entry{NotesFileFormat::separatorsAsBlanks(name), StoredLineText(text)};
    const int row = m_store.textBlocks().add(entry.toLine());
    m_store.reportChange();
    return row;
}

int TextBlockList::replace(int row, const QString &name, const QString &text)
{
    // Removing first and then adding lets the store place the entry anew, so the returned row can
    // differ from `row`. Only add reports the change.
    m_store.textBlocks().removeAt(row);
    return add(name, text);
}

void TextBlockList::remove(int row)
{
    m_store.textBlocks().removeAt(row);
    m_store.reportChange();
}
