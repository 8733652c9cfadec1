#include "NoteText.h"

#include "store/NotesFileFormat.h"
#include "store/RtfToText.h"
#include "store/Scrambler.h"
#include "store/TNotiz.h"

namespace {

using NotesFileFormat::LineBreak;
const QString RtfMark = QStringLiteral("{\\rtf");

// CR LF and lone CRs as LF, the line break of the editor.
QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QString StoredLineText(const QString &shown)
{
    return withLineFeeds(NotesFileFormat::separatorsAsBlanks(shown)).replace(QLatin1Char('\n'), LineBreak);
}

QString StoredNoteText(const QString &shown, bool isPrivate, const QString &storedPassword)
{
    const QString stored = StoredLineText(shown);
    return isPrivate ? ScrambleText(stored, storedPassword) : stored;
}

QString EditorNoteText(const QString &stored, const QString &storedPassword)
{
    return UnscrambleText(stored, storedPassword).replace(LineBreak, QLatin1Char('\n'));
}

QString ShownNoteText(const QString &stored, const QString &storedPassword)
{
    QString text = EditorNoteText(stored, storedPassword);
    if (text.startsWith(RtfMark)) {
        // The converted text ends its lines with CR LF; the editor breaks lines at LF alone.
        if (const std::optional<QString> plain = RtfToText(text))
            text = *plain;
    }
    return withLineFeeds(text);
}
