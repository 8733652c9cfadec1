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
    if (needle.isEmpty())
        return text.isEmpty() ? 0 : -1;
    const qsizetype last = text.size() - needle.size();
    const char16_t *hay = text.utf16();
    const char16_t *pin = needle.utf16();
    const char16_t first = foldAscii(pin[0]);
    for (qsizetype i = 0; i <= last; ++i) {
        if (foldAscii(hay[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < needle.size() && foldAscii(hay[i + j]) == foldAscii(pin[j]))
            ++j;
        if (j == needle.size())
            return i;
    }
    return -1;
}

NoteSearch::NoteSearch(const SearchRequest &request, const QString &storedPassword)
    : m_request(request), m_text(NotesFileFormat::separatorsAsBlanks(request.text)),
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

bool NoteSearch::noteHasHit(const TNotiz &note) const
{
    for (const Field &field : m_fields) {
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
