#include "NotesFileWriter.h"

#include "NoteStore.h"
#include "NotesFileFormat.h"
#include "NotesFileSink.h"
#include "Scrambler.h"
#include "StoreTexts.h"
#include "TextBlockEntry.h"
#include "Win1252.h"
#include "app/AtomicFile.h"

#include <QSet>

using NotesFileFormat::Section;

namespace {

using NotesFileFormat::FieldSeparator;
using NotesFileFormat::ListSeparator;
using NotesFileFormat::WholeFileMark;
const QStringView Separator(&FieldSeparator, 1);

// A category path or favourite title inside a line whose fields are separated by 0x02.
QString withoutFieldBreaks(QString text)
{
    for (QChar &c : text) {
        if (c == FieldSeparator || c == ListSeparator || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// Characters that would end the header line or its password field early, or fake the mark of a
// wholly scrambled file.
bool fitsHeader(const QString &storedPassword)
{
    for (const QChar c : storedPassword) {
        if (c == FieldSeparator || c == WholeFileMark || c == u'\r' || c == u'\n')
            return false;
    }
    return true;
}

// A private text as the file holds it: plain inside the scrambled lines of a wholly scrambled
// file, otherwise scrambled whenever there is a password. A private text that is still plain in
// memory (the whole-file option was switched off, say) is therefore never written in clear.
QString privateText(const QString &notiz, const QString &password, bool wholeFile)
{
    return wholeFile ? UnscrambleText(notiz, password) : ScrambleText(notiz, password);
}

} // namespace

Result<SaveReport> NotesFileWriter::save(const QString &fileName) const
{
    if (!fitsHeader(m_store.storedPassword()))
        return Result<SaveReport>::failure(
            StoreTexts::cannotSave(fileName, StoreTexts::PasswordUnfitForHeader));

    for (const NotesFileEncoding encoding :
         {NotesFileEncoding::Windows1252, NotesFileEncoding::Utf8WithBom}) {
        // The file keeps its rights, owner and group; a symlinked notes file stays a link.
        AtomicFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return Result<SaveReport>::failure(StoreTexts::cannotSave(fileName, file.errorString()));
        NotesFileSink sink(file, encoding, scramblePassword());
        writeLines(sink);
        if (Status finished = sink.finish(); !finished)
            return Result<SaveReport>::failure(StoreTexts::cannotSave(fileName, finished.error()));
        if (encoding == NotesFileEncoding::Windows1252 && sink.needsUtf8())
            continue; // the temporary file is dropped; the target was never touched
        if (!file.commit())
            return Result<SaveReport>::failure(StoreTexts::cannotSave(fileName, file.errorString()));
        return SaveReport{encoding, sink.bytesWritten(), sink.checksum()};
    }
    Q_UNREACHABLE();
}

Status NotesFileWriter::write(QIODevice &device, NotesFileEncoding encoding) const
{
    NotesFileSink sink(device, encoding, scramblePassword());
    writeLines(sink);
    return sink.finish();
}

QString NotesFileWriter::scramblePassword() const
{
    return m_store.isWholeFile() ? m_store.storedPassword() : QString();
}

void NotesFileWriter::writeLines(NotesFileSink &sink) const
{
    const QString &password = m_store.storedPassword();
    const bool wholeFile = m_store.isWholeFile() && !password.isEmpty();

    sink.append(VersionHeader::Marker);
    for (const QLatin1String fixed : {NotesFileFormat::ProductCode, NotesFileFormat::ProgramVersion,
                                      NotesFileFormat::FileVersionText, NotesFileFormat::Platform}) {
        sink.append(Separator);
        sink.append(QString(fixed));
    }
    sink.append(Separator);
    sink.append(QString::number(m_store.LiveNoteCount()));
    sink.append(Separator);
    sink.appendHeaderBytes(Win1252::encode(password));
    if (wholeFile)
        sink.append(QString(WholeFileMark));
    sink.endLine();

    sink.append(QString(NotesFileFormat::FieldNamesText).replace(u';', FieldSeparator));
    sink.endLine();

    const auto section = [&sink](Section s) {
        sink.append(QString(NotesFileFormat::marker(s)));
        sink.endLine();
    };
    const auto entries = [&sink](const QStringList &lines) {
        for (const QString &line : lines) {
            sink.appendValue(line);
            sink.endLine();
        }
    };

    section(Section::Categories);
    const QStringList &expandedList = m_store.expandedCategories();
    const QSet<QString> expandedPaths(expandedList.cbegin(), expandedList.cend());
    for (CategoryEntry category : m_store.categories().entries()) {
        const bool expanded = expandedPaths.contains(category.path);
        category.path = withoutFieldBreaks(category.path);
        sink.appendValue(category.toLine(expanded), u' ');
        sink.endLine();
    }
    section(Section::Favourites);
    for (const QString &favourite : m_store.favourites().texts()) {
        sink.appendValue(favourite, u' ');
        sink.endLine();
    }
    section(Section::Filters);
    entries(m_store.filters());
    section(Section::Memos);
    entries(m_store.memos());
    section(Section::TextBlocks);
    for (const QString &line : m_store.textBlocks().texts()) {
        // The 0x01 between name and text must stay; any other is made harmless.
        const TextBlockEntry block = TextBlockEntry::fromLine(line);
        sink.appendValue(block.name);
        if (line.contains(FieldSeparator)) {
            sink.append(Separator);
            sink.appendValue(block.text);
        }
        sink.endLine();
    }
    section(Section::Storage);
    entries(m_store.storageList());
    section(Section::Notes);

    for (const TNotiz &note : m_store.notes()) {
        if (note.Deleted == TNotiz::RemovedForGood)
            continue;
        const QString id = QString::number(note.ID);
        const QString deleted = QString::number(note.Deleted);
        // The text goes in the seventh place, as it is held unless it is private (see NoteText).
        constexpr std::size_t TextPlace = 6;
        const QStringView values[] = {
            id,  deleted,         note.Automation, note.Stichwort,   note.Kategorie,  note.Sichtschutz,
            u"", note.Schlagwort, note.Dateiliste, note.PicturePath, note.CreateTime, note.LastTime};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            if (i > 0)
                sink.append(Separator);
            if (i != TextPlace)
                sink.appendValue(values[i]);
            else if (IsPrivate(note))
                sink.appendValue(privateText(note.Notiz.toString(), password, wholeFile));
            else
                sink.appendNoteText(note.Notiz);
        }
        sink.endLine();
    }
}
