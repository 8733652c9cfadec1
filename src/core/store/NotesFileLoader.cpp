#include "NotesFileLoader.h"

#include "Interaction.h"
#include "NotesFileFormat.h"
#include "NotesFileLineReader.h"
#include "NotesFileReader.h"
#include "NotesFileSaver.h"
#include "PasswordProtection.h"
#include "RecordReader.h"
#include "RtfToText.h"
#include "Scrambler.h"
#include "StoreTexts.h"
#include "StrictInteger.h"
#include "app/AppSettings.h"
#include "app/FieldHelpers.h"
#include "app/FileOperations.h"
#include "app/Session.h"

#include <QDir>
#include <QFileInfo>

#include <new>

namespace {

using NotesFileFormat::FieldSeparator;
// The header holds nine short fields. A longer first line that claims to be one is damaged or
// crafted, and reading it whole could take any amount of memory.
constexpr qsizetype MaxHeaderLength = 64 * 1024;

// The field-name line follows the header.
constexpr int FieldNameLineNumber = 2;

// The start of a text in rich-text format, as older versions stored some notes.
constexpr QStringView RtfMark = u"{\\rtf";

bool beginsAsVersionHeader(QByteArrayView line)
{
    const QByteArray start = VersionHeader::Marker.toLatin1() + FieldSeparator.toLatin1();
    return line.startsWith(start);
}

QList<NoteField> fieldList(const QString &line)
{
    QStringList names;
    SplitFields(FieldSeparator, line, names);
    QList<NoteField> fields;
    fields.reserve(names.size());
    for (const QString &name : names)
        fields.append(NoteFieldToSet(name));
    return fields;
}

} // namespace

NotesFileLoader::NotesFileLoader(NoteStore &store, Interaction &interaction, const AppSettings &settings,
                                 QString programDataDir)
    : m_store(store), m_interaction(interaction), m_settings(settings),
      m_programDataDir(std::move(programDataDir))
{
}

LoadOutcome NotesFileLoader::load(const QString &fileName, LoadMode mode)
{
    m_mode = mode;
    try {
        loadFile(fileName);
    } catch (const std::bad_alloc &) {
        // A damaged or crafted file can ask for more memory than there is: the file is not opened,
        // and the program goes on.
        fail();
        m_outcome.loaded = false;
        m_interaction.inform(StoreTexts::OutOfMemory);
    }
    return m_outcome;
}

void NotesFileLoader::loadFile(const QString &fileName)
{
    m_store.clear();
    m_requestedName = fileName;
    m_outcome = LoadOutcome();
    m_changedContent = false;
    m_outcome.currentFileName = fileName;

    const QFileInfo info(fileName);
    if (!QFileInfo(info.absolutePath()).isDir()) {
        m_interaction.inform(StoreTexts::directoryMissing(info.absolutePath()));
        m_outcome.currentFileName.clear();
        return;
    }
    if (!info.isFile()) {
        m_interaction.warn(info.exists() ? StoreTexts::notAFile(fileName)
                                         : StoreTexts::fileNotFound(fileName));
        m_outcome.currentFileName.clear();
        return;
    }

    m_outcome.rememberAsLastFile = m_mode == LoadMode::Open;
    m_outcome.currentFileName = ChangeFileExtension(fileName, QStringLiteral(".dbqbx"));
    NotesFileLineReader lines;
    if (Status opened = lines.open(fileName); !opened) {
        m_interaction.inform(opened.error());
        fail();
        return;
    }
    m_outcome.fileSize = lines.fileSize();

    QByteArrayView first;
    VersionHeader header;
    const bool firstLineRead = lines.nextLine(first, MaxHeaderLength);
    if (firstLineRead && lines.lastLineCut() && beginsAsVersionHeader(first)) {
        m_interaction.inform(StoreTexts::headerTooLong(MaxHeaderLength / 1024));
        fail();
        return;
    }
    // A long first line that is no header is a data line of a 1.x file, read again from the start.
    const auto decode = [&lines](QByteArrayView bytes) { return lines.decode(bytes); };
    const bool hasHeader = firstLineRead && !lines.lastLineCut() && ParseVersionHeader(first, decode, header);
    const bool loaded = hasHeader ? loadVersionedFile(lines, header) : loadVersion1File(lines);
    if (loaded && !lines.error().isEmpty()) {
        m_interaction.inform(lines.error());
        fail();
        return;
    }
    if (!loaded)
        return;

    convertFormattedTexts();
    fillStorageListIfEmpty();
    m_outcome.fingerprint = lines.fingerprint();
    m_outcome.loaded = true;
    // Reported once the file is in whole: whoever listens finds the store complete.
    if (m_changedContent)
        m_store.reportChange();
}

bool NotesFileLoader::loadVersionedFile(NotesFileLineReader &lines, VersionHeader header)
{
    if (header.productCode != NotesFileFormat::ProductCode) {
        m_interaction.inform(StoreTexts::ForeignFile);
        return fail();
    }

    QString password = header.password;
    password.remove(NotesFileFormat::WholeFileMark);
    // Without a password nothing can have been scrambled, whatever the mark says.
    const bool wholeFile = !password.isEmpty() && header.password.contains(NotesFileFormat::WholeFileMark);
    if (wholeFile &&
        !CheckPassword(password, m_requestedName, m_interaction, StoreTexts::WholeFilePasswordLabel))
        return fail();

    const std::optional<qint32> version = ParseStrictInteger(header.fileVersion);
    if (!version) {
        m_interaction.inform(StoreTexts::unknownVersion(header.fileVersion));
        return fail();
    }
    if (header.platform == NotesFileFormat::WindowsPlatform) {
        if (*version > 35) {
            m_interaction.inform(StoreTexts::WindowsFileTooNew);
            return fail();
        }
        if (*version == 35)
            m_interaction.inform(StoreTexts::WindowsFile35Notice);
    }

    if (*version > NotesFileFormat::FileVersion) {
        m_interaction.inform(StoreTexts::NewerVersion);
        return fail();
    }
    // Loading a version without a reader would leave its notes behind, and saving would then
    // write the file over without them: such a file is not opened at all.
    if (!RecordReaderForVersion(*version, header.fileVersion, {})) {
        m_interaction.inform(StoreTexts::versionWithoutReader(header.fileVersion));
        return fail();
    }

    // Without these two names every note would be read as ID 0 without a title, and the next save
    // would write the file over with them.
    QByteArrayView second;
    QString fieldLine;
    if (lines.nextLine(second))
        fieldLine = wholeFile ? UnscrambleLine(lines.decode(second), password) : lines.decode(second);
    const QList<NoteField> fields = fieldList(fieldLine);
    if (!fields.contains(NoteField::ID) || !fields.contains(NoteField::Stichwort)) {
        m_interaction.inform(StoreTexts::fieldNamesMissing(FieldNameLineNumber));
        return fail();
    }

    m_store.header() = header;
    m_store.setStoredPassword(password);
    m_store.setWholeFile(wholeFile);

    NotesFileReader::Layout layout{fields, false, wholeFile ? password : QString()};
    if (*version < NotesFileFormat::FileVersion) {
        // Looking into a file converts nothing on disk, so there is nothing to announce or copy.
        if (m_mode == LoadMode::Open) {
            m_interaction.inform(StoreTexts::olderVersion(m_outcome.currentFileName, header.fileVersion));
            m_store.setOldVersionCopy(true);
        }
        m_store.filters().append(m_settings.legacyFilters());
        m_changedContent = true;
        // Version 25 and older put the data lines right after the field-name line.
        layout.notesFromStart = *version <= 25;
    }
    m_outcome.addToReopenList = m_mode == LoadMode::Open;

    const std::unique_ptr<RecordReader> records =
        RecordReaderForVersion(*version, header.fileVersion, {fields, password, wholeFile});
    NotesFileReader reader(lines, m_store, std::move(layout));
    reader.readSections(*records);
    reportUnreadLines(reader);
    if (records->changedContent())
        m_changedContent = true;

    if (m_store.hasOldVersionCopy())
        makeOldVersionCopy();
    return true;
}

bool NotesFileLoader::loadVersion1File(NotesFileLineReader &lines)
{
    // The question is whether the file may be taken over; a look into it takes nothing over.
    if (m_mode == LoadMode::Open &&
        m_interaction.ask(StoreTexts::version1Question(), Interaction::Buttons::YesNo,
                          Interaction::Icon::Information) != Interaction::Answer::Yes) {
        m_store.clear();
        m_outcome.currentFileName = Session::Untitled;
        return true;
    }

    // Line 1 "@Version…" and line 2 "…=version" mark a later 1.x file; without them it is 1.0 and
    // every line is a data line.
    lines.rewind();
    QString versionText = QStringLiteral("1.0");
    QByteArrayView line;
    if (lines.nextLine(line) && lines.decode(line).startsWith(u"@Version")) {
        versionText.clear();
        if (lines.nextLine(line))
            versionText = GetField(u'=', lines.decode(line), 2);
    } else {
        lines.rewind();
    }

    m_store.setStoredPassword(m_settings.legacyPassword());
    const QList<NoteField> fields = {NoteField::ID, NoteField::Stichwort, NoteField::Kategorie,
                                     NoteField::Sichtschutz, NoteField::Notiz};
    std::unique_ptr<RecordReader> records =
        RecordReaderForVersion(std::nullopt, versionText, {fields, m_store.storedPassword(), false});
    NotesFileReader reader(lines, m_store, {fields, false, QString()});
    reader.readNumberedNotes(*records);
    reportUnreadLines(reader);
    m_changedContent = true;
    return true;
}

void NotesFileLoader::makeOldVersionCopy()
{
    const QFileInfo info(m_requestedName);
    const QString copy = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral("-alt.hdb");
    if (CopyFileTo(m_requestedName, copy))
        m_outcome.oldVersionCopyMade = true;
    else
        m_interaction.inform(StoreTexts::AltCopyFailed);
}

void NotesFileLoader::reportUnreadLines(const NotesFileReader &reader)
{
    // A file that is no notes file would give one message per line; a few tell enough.
    for (const NotesFileReader::RefusedLine &line : reader.firstRefusedLines()) {
        m_interaction.inform(line.content ? StoreTexts::invalidDataLine(*line.content)
                                          : StoreTexts::invalidDataLineNumber(line.number));
    }
    if (const int unshown = reader.refusedCount() - int(reader.firstRefusedLines().size()); unshown > 0)
        m_interaction.inform(StoreTexts::moreInvalidDataLines(unshown));

    m_store.setUnreadLineCount(reader.unplacedCount());
    if (reader.unplacedCount() > 0)
        m_interaction.inform(StoreTexts::unreadLines(reader.unplacedCount()));
}

void NotesFileLoader::convertFormattedTexts()
{
    const QString &password = m_store.storedPassword();
    NoteCollection &notes = m_store.notes();
    for (int i = 0; i < notes.count(); ++i) {
        TNotiz &note = notes[i];
        const bool scrambled = !password.isEmpty() && note.Notiz.startsWith(ScrambledPrefix);
        // RtfToText converts only texts that begin with the mark; a plain text is looked at
        // without decoding it.
        if (!scrambled && !note.Notiz.startsWith(RtfMark))
            continue;
        const QString text =
            scrambled ? UnscrambleText(note.Notiz.toString(), password) : note.Notiz.toString();
        if (!text.startsWith(RtfMark))
            continue;
        std::optional<QString> plain = RtfToText(text);
        if (!plain || *plain == text)
            continue;
        plain->remove(u'\r');
        plain->replace(u'\n', NotesFileFormat::LineBreak);
        note.Notiz = scrambled ? ScrambleText(*plain, password) : *plain;
        m_changedContent = true;
    }
}

void NotesFileLoader::fillStorageListIfEmpty()
{
    QStringList &storage = m_store.storageList();
    if (!storage.isEmpty())
        return;
    storage = m_settings.storageList();
    if (storage.isEmpty())
        storage.append(m_programDataDir);
}

bool NotesFileLoader::fail()
{
    m_store.clear();
    return false;
}
