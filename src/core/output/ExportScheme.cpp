/*
 * Converts between an export's settings and the text of a scheme file. The file holds a version
 * line, the target file, the delimiter text and ToAscii or ToAnsi, then one field=column line per
 * field. A file without the version line is read in the shorter layout of file name, delimiter and
 * fields.
 */
#include "ExportScheme.h"

#include "ExportAssignment.h"
#include "ExportEncoding.h"
#include "app/FieldHelpers.h"
#include "app/FileOperations.h"
#include "app/LoadTextAsUtf8.h"

namespace {

const QString ToAscii = QStringLiteral("ToAscii");
const QString ToAnsi = QStringLiteral("ToAnsi");

} // namespace

ExportScheme ExportScheme::of(const QString &fileName, Delimiter delimiter, bool toDosCodePage,
                              const ExportAssignment &assignment)
{
    ExportScheme scheme;
    scheme.fileName = fileName;
    scheme.delimiter = delimiter;
    scheme.toDosCodePage = toDosCodePage;
    for (const ExportRow &row : assignment.rows())
        scheme.fields.emplace_back(row.field, row.exported ? row.columnName : QString());
    return scheme;
}

QString ExportScheme::toText() const
{
    QStringList lines{VersionLine, fileName, delimiter ? DelimitedFormat::schemeText(*delimiter) : QString(),
                      toDosCodePage.value_or(false) ? ToAscii : ToAnsi};
    for (const auto &[field, columnName] : fields)
        lines << field + u'=' + columnName;
    return lines.join(u'\n') + u'\n';
}

ExportScheme ExportScheme::fromText(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // Trailing empty lines, including the one after the final LF, are dropped so they add no empty
    // field entry.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const auto line = [&lines](int n) { return n < lines.size() ? lines[n] : QString(); };

    ExportScheme scheme;
    int firstField = 2;
    if (line(0) == VersionLine) {
        scheme.fileName = line(1);
        scheme.delimiter = DelimitedFormat::fromSchemeText(line(2));
        scheme.toDosCodePage = line(3) == ToAscii;
        firstField = 4;
    } else {
        scheme.fileName = line(0);
        scheme.delimiter = DelimitedFormat::fromSchemeText(line(1));
    }
    for (int n = firstField; n < lines.size(); ++n)
        scheme.fields.emplace_back(GetField(u'=', lines[n], 1), GetField(u'=', lines[n], 2));
    return scheme;
}

void ExportScheme::applyTo(ExportAssignment &assignment) const
{
    assignment.clearExportMarks();
    for (const auto &[field, columnName] : fields)
        assignment.applySchemeEntry(field, columnName);
}

Status ExportScheme::save(const QString &path) const
{
    // The Automatic encoding writes Windows-1252 when the text survives it and UTF-8 with a
    // byte-order mark otherwise.
    return writeFileAtomically(path, EncodeExportText(toText(), ExportCharset::Automatic).bytes);
}

Result<ExportScheme> ExportScheme::load(const QString &path)
{
    const Result<LoadedText> loaded = LoadTextAsUtf8(path);
    if (!loaded)
        return Result<ExportScheme>::failure(loaded.error());
    return fromText(loaded->text);
}
