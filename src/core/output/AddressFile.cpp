/*
 * Reads an address book file into field names and text records and turns them into sorted mail
 * recipients. read checks the version marker on the first line and asks for a password when the
 * header names one. It takes the next line as the field names and each later line as a record,
 * descrambling all but the first field of a protected file. recipients looks the name and mail
 * columns up by name, and FindRecipient searches its result.
 */
#include "AddressFile.h"

#include "MailTexts.h"
#include "app/FileOperations.h"
#include "app/LoadTextAsUtf8.h"
#include "app/VersionHeader.h"
#include "store/NotesFileFormat.h"
#include "store/Scrambler.h"
#include "store/Win1252.h"

#include <algorithm>

namespace {

// An address book is small; anything larger is no address file.
constexpr qint64 MaxAddressFileSize = 64 * 1024 * 1024;
const QByteArray VersionMarker = QByteArrayLiteral("@cx-ver");
const QByteArray SectionStart = QByteArrayLiteral("-@Mode:");
const QByteArray RecordSection = QByteArrayLiteral("-@Mode:Datensatz");
constexpr char Separator = char(NotesFileFormat::FieldSeparator.unicode());

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    // Lines may end in LF or CR LF. The CR is cut so it does not stick to the last field, and the
    // empty piece after a final line break is dropped.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The address book writes its fields as the bytes stand: UTF-8 where valid, else Windows-1252.
QString textOf(QByteArrayView bytes)
{
    return DecodeTextAsUtf8(bytes.toByteArray()).text;
}

QStringList textFields(const QByteArray &line)
{
    QStringList fields;
    for (const QByteArray &field : line.split(Separator))
        fields << textOf(field);
    return fields;
}

// The address book scrambles a field with the very byte shift of private note texts, keyed by its
// plain password: reversed, each byte from 31 on moved by one.
QByteArray descrambled(const QByteArray &field, const QByteArray &key)
{
    // The field's bytes pass through Windows-1252 text for the unscrambling and back, so textOf
    // then decodes them like a plain field.
    return Win1252::encode(UnscrambleLine(Win1252::decode(field), Win1252::decode(key)));
}

// Field 1 as it stands, fields 2 to `fieldCount` descrambled; fields beyond the names are dropped.
QStringList descrambledRecord(const QByteArray &line, const QByteArray &key, int fieldCount)
{
    const QList<QByteArray> fields = line.split(Separator);
    QStringList record{textOf(fields.first())};
    for (int n = 2; n <= fieldCount; ++n)
        record << textOf(n <= fields.size() ? descrambled(fields.at(n - 1), key) : QByteArray());
    return record;
}

// The key of a protected file: the password as typed. Empty when the file has none; the failure
// when the entry was cancelled or wrong.
Result<QByteArray> passwordKey(const QByteArray &headerLine, const QString &path,
                               const AddressFile::PasswordPrompt &askPassword)
{
    VersionHeader header;
    // A header that cannot be parsed or names no password gives the empty key, which read takes as
    // an unprotected file.
    if (!ParseVersionHeader(headerLine, &textOf, header) || header.password.isEmpty())
        return QByteArray();
    const std::optional<QString> typed = askPassword(path);
    if (!typed)
        return Result<QByteArray>::failure(MailTexts::LoadingCancelled);
    // An empty entry counts as wrong before the password is compared at all.
    if (typed->isEmpty() || !PasswordMatches(*typed, header.password))
        return Result<QByteArray>::failure(MailTexts::WrongPassword);
    return typed->toUtf8();
}

int columnOf(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        // Names are matched ignoring case, and the first match wins.
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

Result<AddressFile> AddressFile::read(const QString &path, const PasswordPrompt &askPassword)
{
    const Result<QByteArray> bytes = readRegularFile(path, MaxAddressFileSize);
    if (!bytes)
        return Result<AddressFile>::failure(bytes.error());
    QList<QByteArray> lines = linesOf(*bytes);
    AddressFile file;
    // A file without the marker on its first line, in any case, yields a file with no names and no
    // records rather than a failure.
    if (lines.isEmpty() || !lines.first().toLower().contains(VersionMarker))
        return file;

    const Result<QByteArray> key = passwordKey(lines.first(), path, askPassword);
    if (!key)
        return Result<AddressFile>::failure(key.error());
    lines.removeFirst();
    if (lines.isEmpty())
        return file;
    file.m_fieldNames = textFields(lines.takeFirst());

    // In a sectioned file only the lines after the exact record section line are records; without
    // that line there are none.
    if (!lines.isEmpty() && lines.first().startsWith(SectionStart)) {
        const qsizetype recordSection = lines.indexOf(RecordSection);
        lines = recordSection < 0 ? QList<QByteArray>() : lines.mid(recordSection + 1);
    }
    for (const QByteArray &line : lines) {
        // Plain records keep as many fields as their line has; descrambled ones get one per field
        // name (at least one), and missing fields are empty.
        file.m_records.push_back(key->isEmpty() ? textFields(line)
                                                : descrambledRecord(line, *key, int(file.m_fieldNames.size())));
    }
    return file;
}

std::vector<RecipientEntry> AddressFile::recipients() const
{
    const int name = columnOf(m_fieldNames, QStringLiteral("Name"));
    const int firstName = columnOf(m_fieldNames, QStringLiteral("Vorname"));
    const int mail = columnOf(m_fieldNames, QStringLiteral("eMail"));
    const int secondMail = columnOf(m_fieldNames, QStringLiteral("eMail2"));

    std::vector<RecipientEntry> entries;
    for (int r = 0; r < int(m_records.size()); ++r) {
        const QStringList &record = m_records[r];
        // A missing column or a record too short for it gives an empty field.
        const auto field = [&record](int column) { return column >= 0 ? record.value(column) : QString(); };
        // Example: Name "A" and Vorname "B" give the label "A, B", and a second address is listed
        // as "A, B (2)".
        QString label = field(name);
        if (!field(firstName).isEmpty())
            label += QStringLiteral(", ") + field(firstName);
        // A record without any address gives no entry; one with both addresses gives two, each
        // carrying the record's index.
        if (!field(mail).isEmpty())
            entries.push_back({label, field(mail), r});
        if (!field(secondMail).isEmpty())
            entries.push_back({label + QStringLiteral(" (2)"), field(secondMail), r});
    }
    // The sort is stable, so labels that differ only in case stay in file order.
    std::stable_sort(entries.begin(), entries.end(), [](const RecipientEntry &a, const RecipientEntry &b) {
        return a.label.compare(b.label, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

int FindRecipient(const std::vector<RecipientEntry> &entries, const QString &typed)
{
    const QString lowered = typed.toLower();
    for (int row = 0; row < int(entries.size()); ++row) {
        // The first label that starts with the typed text wins, both compared in lower case; empty
        // text matches the first row of a non-empty list.
        if (entries[row].label.toLower().startsWith(lowered))
            return row;
    }
    return -1;
}
