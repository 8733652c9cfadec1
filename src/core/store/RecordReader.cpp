/*
 * Reads a notes file's data lines into notes in two passes. convert fills a note from one line and
 * leaves the reader untouched. adopt then takes the notes in file order, shares equal texts and,
 * for versions that store them scrambled, scrambles plain private texts and records that the file
 * should be rewritten. Each version's differences sit in convertFields, and RecordReaderForVersion
 * picks the subclass from the header version.
 */
#include "RecordReader.h"

#include "CurrentTimeStamp.h"
#include "NotesFileFormat.h"
#include "Scrambler.h"

#include <QStringList>

using NotesFileFormat::LineBreak;
using NotesFileFormat::LinkFieldSeparator;
using NotesFileFormat::ListSeparator;

std::optional<TNotiz> RecordReader::convert(const DataLine &line, SharedTexts &texts) const
{
    TNotiz note;
    // The field list drives the loop: entry n names what field n of the line is, and None entries
    // are skipped.
    for (int n = 0; n < m_setup.fields.size(); ++n) {
        const NoteField field = m_setup.fields[n];
        if (field == NoteField::ID || field == NoteField::Deleted) {
            const std::optional<qint32> number = line.integerField(n);
            // One unreadable number rejects the whole line.
            if (!number)
                return std::nullopt;
            (field == NoteField::ID ? note.ID : note.Deleted) = *number;
        } else if (field == NoteField::Notiz) {
            note.Notiz = line.noteText(n);
        } else if (SharedTexts::isRepeating(field)) {
            (void)SetNoteField(field, line.repeatingField(n, texts), note);
        } else if (field != NoteField::None) {
            (void)SetNoteField(field, line.field(n), note); // a text field takes any value
        }
    }
    // The version's conversion runs before the time stamps are filled in.
    convertFields(note);
    // A note without a creation time gets the current time stamp, and its last-change time gets
    // the same value.
    if (note.CreateTime.isEmpty()) {
        note.CreateTime = CurrentTimeStamp();
        note.LastTime = note.CreateTime;
    }
    if (note.LastTime == note.CreateTime)
        note.LastTime = note.CreateTime;
    return note;
}

void RecordReader::adopt(TNotiz &note)
{
    m_shared.shareTextsOf(note);
    if (scramblesPlainPrivateTexts())
        scramblePlainPrivateText(note);
}

void RecordReader::scramblePlainPrivateText(TNotiz &note)
{
    // There is nothing to do without a password, for a note that is not private, or for a text
    // that already carries the prefix.
    if (m_setup.storedPassword.isEmpty() || !IsPrivate(note) || note.Notiz.startsWith(ScrambledPrefix))
        return;
    note.Notiz = ScrambleText(note.Notiz.toString(), m_setup.storedPassword);
    // The flag is or-ed, so it stays set once any note has changed. In a wholly scrambled file it
    // is never set here.
    m_changedContent |= !m_setup.wholeFile;
}

LegacyRecordReader::LegacyRecordReader(Setup setup, QString versionText)
    : RecordReader(std::move(setup)), m_versionText(std::move(versionText))
{
}

// Version 2 readers carry "2", which contains no "1.", so their line breaks are left alone.
void LegacyRecordReader::convertFields(TNotiz &note) const
{
    // Line breaks inside a text were "##" in 1.0 and a doubled 0x02 in the later 1.x versions.
    if (m_versionText == u"1.0")
        note.Notiz = note.Notiz.toString().replace(QStringLiteral("##"), QString(LineBreak));
    else if (m_versionText.contains(u"1."))
        note.Notiz = note.Notiz.toString().replace(QString(2, LineBreak), QString(LineBreak));

    // File links were "path,dd.mm.yyyy"; the comma before the ten-character date becomes 0x03.
    if ((m_versionText == u"1.0" || m_versionText == u"2") && note.Dateiliste.contains(u',')) {
        QStringList entries = note.Dateiliste.split(ListSeparator);
        for (QString &entry : entries) {
            // The comma is looked for eleven from the end. For an entry of 20 characters it must
            // stand at index 9, followed by the ten-character date. Entries shorter than eleven
            // characters give a negative index and are skipped.
            const qsizetype comma = entry.size() - 11;
            if (comma >= 0 && entry[comma] == u',')
                entry[comma] = LinkFieldSeparator;
        }
        note.Dateiliste = entries.join(ListSeparator);
    }
}

std::unique_ptr<RecordReader> RecordReaderForVersion(std::optional<int> headerVersion,
                                                     const QString &versionText, RecordReader::Setup setup)
{
    if (!headerVersion)
        return std::make_unique<LegacyRecordReader>(std::move(setup), versionText);
    switch (*headerVersion) {
    case 2:
        // The literal "2" is what convertFields tests for, whatever versionText holds.
        return std::make_unique<LegacyRecordReader>(std::move(setup), QStringLiteral("2"));
    case 25:
    case 35:
    case 40:
        return std::make_unique<CurrentRecordReader>(std::move(setup));
    default:
        // Callers must test for nullptr before reading any line.
        return nullptr;
    }
}
