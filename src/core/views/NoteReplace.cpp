/*
 * Drives the replace run: run builds a NoteSearch from the request, walks the collection in order,
 * and hands every examined field of each note that takes part to offerField. offerField asks the
 * user through Interaction and writes the changed value back. The Yes-to-all answer and the
 * cleaned replacement text are kept in members for one run, and both are reset when a run starts.
 * The Step that offerField returns tells run whether to go on with the next field, leave the note,
 * or end the whole run.
 */
#include "NoteReplace.h"

#include "Interaction.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"
#include "store/Scrambler.h"

namespace {

// The question shows the beginning of a long value only.
constexpr qsizetype QuestionValueLength = 255;

// Only these two numeric fields are excluded; every other field is treated as text and may be
// rewritten.
bool isNumberField(NoteField field)
{
    return field == NoteField::ID || field == NoteField::Deleted;
}

} // namespace

QString NoteReplace::Question(const QString &fieldName, const QString &value, const QString &searchText,
                              const QString &replacement)
{
    // The value as the user knows it: the stored line breaks (and list entries) start new lines
    // instead of showing as unprintable characters.
    QString shownValue = value.left(QuestionValueLength);
    shownValue.replace(NotesFileFormat::LineBreak, QLatin1Char('\n'));
    // The value is cut to QuestionValueLength characters before its breaks are converted, so a
    // long value shows only its start; the "..." follows even when the value was short.
    return QStringLiteral("Soll im Feld \" ") + fieldName + QStringLiteral(" \" mit dem Inhalt ") +
           QStringLiteral("\r\r") + shownValue + QStringLiteral("\r\n") + QStringLiteral("...") +
           QStringLiteral("\r\r") + QStringLiteral("der Begriff \" ") + searchText +
           QStringLiteral(" \" durch den Begriff \"") + replacement + QStringLiteral(" \" ersetzt werden?");
}

QString NoteReplace::ReplacedAt(const QString &value, qsizetype position, qsizetype length,
                                const QString &replacement)
{
    // Works on a copy. QString::replace(position, length, ...) swaps exactly `length` characters:
    // "Hallo Welt", position 6, length 4, "Erde" gives "Hallo Erde".
    QString result = value;
    result.replace(position, length, replacement);
    return result;
}

NoteReplace::NoteReplace(NoteStore &store, Interaction &interaction)
    : m_store(store), m_interaction(interaction)
{
}

NoteReplace::Outcome NoteReplace::run(const SearchRequest &request)
{
    // The search carries the stored password, so a protected field is unscrambled before the hit
    // test and scrambled again with the same password after replacing.
    const NoteSearch search(request, m_store.storedPassword());
    // Typed text must never reach a note's fields as a separator: it would split them.
    m_replacement = NotesFileFormat::separatorsAsBlanks(request.replacement);
    // Yes to all lasts only for one run; each new run asks again from the first hit.
    m_yesToAll = false;

    Outcome outcome;
    NoteCollection &notes = m_store.notes();
    // A Cancel ends the loop before the next note; replacements already made stay in the notes.
    for (int i = 0; i < notes.count() && !outcome.cancelled; ++i) {
        TNotiz &note = notes[i];
        if (!search.takesPart(note))
            continue;
        bool noteFound = false;
        for (const NoteSearch::Field &field : search.fields()) {
            // Next goes on with the note's next field; StopNote leaves this note; StopRun also
            // ends the outer loop.
            const Step step = offerField(search, note, field, noteFound);
            if (step == Step::StopRun)
                outcome.cancelled = true;
            if (step != Step::Next)
                break;
        }
        // A note counts as found only when at least one of its fields was actually replaced, not
        // merely hit.
        if (noteFound)
            outcome.found.push_back(i);
    }
    return outcome;
}

NoteReplace::Step NoteReplace::offerField(const NoteSearch &search, TNotiz &note,
                                          const NoteSearch::Field &field, bool &noteFound)
{
    // A protected value the request may not read ends the look at this note's remaining fields, as
    // NoteSearch::noteHasHit also does.
    const std::optional<QString> value = search.readableValue(note, field.field);
    if (!value)
        return Step::StopNote;
    const qsizetype position = search.hitIn(*value);
    // The hit test comes first, so a numeric field that holds the text is passed over without any
    // question.
    if (position < 0 || isNumberField(field.field))
        return Step::Next;

    if (!m_yesToAll) {
        const Interaction::Answer answer =
            m_interaction.ask(Question(field.name, *value, search.text(), m_replacement),
                              Interaction::Buttons::YesNoCancelYesToAll, Interaction::Icon::Information);
        if (answer == Interaction::Answer::Cancel)
            return Step::StopRun;
        if (answer == Interaction::Answer::No)
            return Step::Next;
        // Yes and YesToAll both go on to the replacement; YesToAll also skips the question for
        // every later hit of this run.
        m_yesToAll = answer == Interaction::Answer::YesToAll;
    }

    // Only the first hit is replaced. Its length is the cleaned search text's size, which fits the
    // hit because folding changes ASCII letters only and keeps the length.
    QString replaced = ReplacedAt(*value, position, search.text().size(), m_replacement);
    // The stored value, not the readable one, decides this: a field that was scrambled before is
    // scrambled again, so it stays protected.
    if (GetNoteField(field.field, note).startsWith(ScrambledPrefix))
        replaced = ScrambleText(replaced, search.storedPassword());
    (void)SetNoteField(field.field, replaced, note); // a text field (numbers were left above)
    // Reported once for each replaced field.
    m_store.reportChange();
    noteFound = true;
    return Step::Next;
}
