/*
 * Sets, inverts and counts the Marked flag of notes reached through the store's view positions or
 * rows. It also saves and restores the marks as a text file holding one note ID per line. Saving
 * writes the marked live notes; restoring marks the first live note of each ID and stops at the
 * first line that is no number. The marks file's name comes from the notes file's name with ".MAK"
 * in place of its suffix.
 */
#include "NoteMarks.h"

#include "app/FileOperations.h"
#include "store/NoteStore.h"
#include "store/StrictInteger.h"

#include <QFileInfo>
#include <QHash>

namespace {

const QString MarksExtension = QStringLiteral(".MAK");
const QString NotANumber = QStringLiteral("Zeile %1 der Markierungsdatei: \"%2\" ist keine gültige Zahl.");
// One ID per line: room for two million marked notes, more than any notes file holds.
constexpr qint64 MaxMarksFileSize = qint64(16) << 20;

TNotiz &noteAt(NoteStore &store, int position)
{
    // A view position is first turned into a collection index, so the view's order and filter
    // decide which note is changed.
    return store.notes()[store.view().index(position)];
}

} // namespace

namespace NoteMarks {

bool setCurrent(NoteStore &store, bool marked)
{
    const int position = store.view().currentPosition();
    // A negative or out-of-range current position changes nothing and gives false.
    if (position < 0 || position >= store.view().count())
        return false;
    noteAt(store, position).Marked = marked;
    return true;
}

void setAll(NoteStore &store, bool marked)
{
    for (int position = 0; position < store.view().count(); ++position)
        noteAt(store, position).Marked = marked;
}

void invertAll(NoteStore &store)
{
    for (int position = 0; position < store.view().count(); ++position) {
        TNotiz &note = noteAt(store, position);
        note.Marked = !note.Marked;
    }
}

void invertRows(NoteStore &store, int firstRow, int lastRow)
{
    const int count = store.view().count();
    // The rows may come in either order and are clamped to the view. For example, rows 5 and 2 in
    // a view of 4 cover rows 2 to 3, and an empty view covers none.
    const int from = std::max(0, std::min(firstRow, lastRow));
    const int to = std::min(count - 1, std::max(firstRow, lastRow));
    for (int row = from; row <= to; ++row) {
        TNotiz &note = store.notes()[store.RowToIndex(row)];
        note.Marked = !note.Marked;
    }
}

int countInView(const NoteStore &store, bool paperBinView)
{
    int count = 0;
    for (int position = 0; position < store.view().count(); ++position) {
        const TNotiz &note = store.notes()[store.view().index(position)];
        // The paper-bin view counts only marked deleted notes, and any other view counts only
        // marked live notes.
        if (note.Marked && (paperBinView ? note.Deleted > 0 : note.Deleted == 0))
            ++count;
    }
    return count;
}

QString marksFileText(const NoteCollection &notes)
{
    QString text;
    for (const TNotiz &note : notes) {
        // Marks on deleted notes are not saved.
        if (note.Marked && note.Deleted == 0)
            text += QString::number(note.ID) + u'\n';
    }
    return text;
}

Status restoreFromText(NoteCollection &notes, const QString &text)
{
    QStringList lines = text.split(u'\n');
    // The line break after the last ID ends that line; it does not begin an empty one.
    if (lines.last().isEmpty())
        lines.removeLast();
    // The first live note of every ID, so that a long marks file costs no search per line.
    QHash<qint32, int> firstLive;
    // Walking backwards lets the lowest index of each ID be inserted last and overwrite the
    // others, so it is the one kept.
    for (int index = notes.count() - 1; index >= 0; --index) {
        if (notes[index].Deleted == 0)
            firstLive.insert(notes[index].ID, index);
    }
    for (int line = 0; line < lines.size(); ++line) {
        QString entry = lines[line];
        if (entry.endsWith(u'\r'))
            entry.chop(1);
        const std::optional<qint32> id = ParseStrictInteger(entry);
        // Stops at the first bad line and names it counting from 1. Marks set by the lines before
        // it stay set.
        if (!id)
            return Status::failure(NotANumber.arg(line + 1).arg(entry));
        // An ID with no live note is skipped. Restoring only sets marks and never clears any.
        if (const auto found = firstLive.constFind(*id); found != firstLive.constEnd())
            notes[*found].Marked = true;
    }
    return {};
}

QString withMarksExtension(const QString &fileName)
{
    const QFileInfo info(fileName);
    // Only the last suffix is replaced: "a.b.dat" becomes "a.b.MAK", and "notes" becomes
    // "notes.MAK".
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    // The directory is kept only when the name holds a slash, so a bare name does not pick up the
    // "./" that QFileInfo::path would add.
    const QString directory = fileName.contains(u'/') ? info.path() + u'/' : QString();
    return directory + base + MarksExtension;
}

Status save(const NoteCollection &notes, const QString &fileName)
{
    // The IDs are written as UTF-8 text, matching the fromUtf8 in restore.
    return writeFileAtomically(fileName, marksFileText(notes).toUtf8());
}

Status restore(NoteCollection &notes, const QString &fileName)
{
    const Result<QByteArray> bytes = readRegularFile(fileName, MaxMarksFileSize);
    if (!bytes)
        return Status::failure(bytes.error());
    return restoreFromText(notes, QString::fromUtf8(*bytes));
}

} // namespace NoteMarks
