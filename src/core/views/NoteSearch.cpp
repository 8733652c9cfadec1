#include "NoteSearch.h"

#include "NoteInCategory.h"
#include "store/NoteCollection.h"
#include "store/NotesFileFormat.h"
#include "store/Scrambler.h"

namespace {

inline char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// Folding touches ASCII letters only, which are the same in UTF-16 and in Windows-1252 bytes, so
// one search serves both forms of a note's text.
template <typename Char>
qsizetype findFolded(const Char *hay, qsizetype size, const Char *pin, qsizetype length)
{
    if (length == 0)
        return size == 0 ? 0 : -1;
    const qsizetype last = size - length;
    const char16_t first = foldAscii(pin[0]);
    for (qsizetype i = 0; i <= last; ++i) {
        if (foldAscii(hay[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < length && foldAscii(hay[i + j]) == foldAscii(pin[j]))
            ++j;
        if (j == length)
            return i;
    }
    return -1;
}

} // namespace

QStringList NoteSearch::SearchFieldChoices()
{
    return {NoteSearchTexts::AllFields,    QStringLiteral("Kategorie"),  QStringLiteral("Notiz"),
            QStringLiteral("Stichwort"),   QStringLiteral("Schlagwort"), QStringLiteral("[Bild]"),
            QStringLiteral("[Dateiliste]")};
}

const QStringList &NoteSearch::HeaderFields()
{
    static const QStringList fields = QString(NotesFileFormat::FieldNamesText).split(u';');
    return fields;
}

qsizetype NoteSearch::FindFolded(QStringView text, QStringView needle)
{
    return findFolded(text.utf16(), text.size(), needle.utf16(), needle.size());
}

NoteSearch::NoteSearch(const SearchRequest &request, const QString &storedPassword)
    : m_request(request), m_text(NotesFileFormat::separatorsAsBlanks(request.text)), m_textAsNote(m_text),
      m_storedPassword(storedPassword)
{
    const QStringList names =
        request.field == NoteSearchTexts::AllFields ? HeaderFields() : QStringList{request.field};
    for (const QString &name : names)
        m_fields.push_back({name, NoteFieldToGet(name)});
}

bool NoteSearch::takesPart(const TNotiz &note) const
{
    if (note.Deleted != 0)
        return false;
    return m_request.category == NoteSearchTexts::AllCategories ||
           NoteInCategory(note, m_request.category, m_request.showAllInNode);
}

std::optional<QString> NoteSearch::readableValue(const TNotiz &note, NoteField field) const
{
    QString value = GetNoteField(field, note);
    if (!value.startsWith(ScrambledPrefix))
        return value;
    if (!m_request.alsoProtected)
        return std::nullopt;
    return UnscrambleText(value, m_storedPassword);
}

bool NoteSearch::textHasHit(const NoteText &text) const
{
    // A search text with a character that has no byte cannot stand in a text held in bytes.
    const QByteArray *needle = m_textAsNote.win1252();
    if (!needle)
        return false;
    const QByteArray *bytes = text.win1252();
    const auto *hay = reinterpret_cast<const uchar *>(bytes->constData());
    const auto *pin = reinterpret_cast<const uchar *>(needle->constData());
    return findFolded(hay, bytes->size(), pin, needle->size()) >= 0;
}

bool NoteSearch::noteHasHit(const TNotiz &note) const
{
    for (const Field &field : m_fields) {
        // A plain text held in bytes is searched in them: decoding every note's text for each
        // search would cost more than the search itself.
        if (field.field == NoteField::Notiz && note.Notiz.win1252() &&
            !note.Notiz.startsWith(ScrambledPrefix)) {
            if (textHasHit(note.Notiz))
                return true;
            continue;
        }
        const std::optional<QString> value = readableValue(note, field.field);
        // A protected value the user may not read ends the look at this note.
        if (!value)
            return false;
        if (hitIn(*value) >= 0)
            return true;
    }
    return false;
}

std::vector<int> NoteSearch::find(const NoteCollection &notes) const
{
    std::vector<int> found;
    for (int i = 0; i < notes.count(); ++i) {
        if (takesPart(notes[i]) && noteHasHit(notes[i]))
            found.push_back(i);
    }
    return found;
}
