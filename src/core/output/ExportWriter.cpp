#include "ExportWriter.h"

#include "ExportEncoding.h"
#include "ExportTexts.h"
#include "app/FileOperations.h"
#include "store/NoteCollection.h"
#include "store/NotesFileFormat.h"

namespace {

const QString InfoField = QStringLiteral("info");

QString lineEnd(Delimiter delimiter)
{
    // RFC 4180 ends records with CR LF; line breaks inside values stay LF.
    return delimiter == Delimiter::Csv ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

bool isInfoField(const QString &field)
{
    return field.compare(InfoField, Qt::CaseInsensitive) == 0;
}

} // namespace

ExportWriter::ExportWriter(const ExportAssignment &assignment, const ExportOptions &options)
    : m_rows(assignment.exportedRows()), m_options(options)
{
}

QString ExportWriter::fieldValue(const QString &field, const TNotiz &note)
{
    if (isInfoField(field))
        return note.Notiz.toString().replace(NotesFileFormat::LineBreak, u' ');
    return GetNoteField(field, note);
}

QString ExportWriter::text(const NoteCollection &notes, const std::vector<int> &indices, int *noteCount) const
{
    const Delimiter delimiter = m_options.delimiter;
    const QString end = lineEnd(delimiter);
    QStringList names;
    // The header names exactly the columns the lines hold, so that they stay aligned even for a row
    // that is exported under an empty name.
    for (const ExportRow &row : m_rows)
        names << row.columnName;
    QString text = DelimitedFormat::joinFields(names, delimiter) + end;

    // Field names are resolved once, not once per note. None is "info" (or a name no field has):
    // fieldValue tells them apart.
    std::vector<NoteField> fields;
    for (const ExportRow &row : m_rows)
        fields.push_back(isInfoField(row.field) ? NoteField::None : NoteFieldToGet(row.field));

    int count = 0;
    QString noteText; // one string for the texts of all notes, so that its room is reused
    for (const int index : indices) {
        const TNotiz &note = notes[index];
        if (note.Deleted != 0)
            continue;
        for (std::size_t row = 0; row < fields.size(); ++row) {
            if (fields[row] == NoteField::Notiz) {
                noteText.resize(0);
                note.Notiz.appendTo(noteText);
                DelimitedFormat::appendField(text, noteText, delimiter, row == 0);
                continue;
            }
            const QString value = fields[row] == NoteField::None ? fieldValue(m_rows[row].field, note)
                                                                 : GetNoteField(fields[row], note);
            DelimitedFormat::appendField(text, value, delimiter, row == 0);
        }
        text += end;
        ++count;
    }
    if (noteCount)
        *noteCount = count;
    return text;
}

Result<ExportReport> ExportWriter::write(const NoteCollection &notes, const std::vector<int> &indices) const
{
    ExportReport report;
    const QString content = text(notes, indices, &report.noteCount);
    const ExportCharset charset = m_options.delimiter == Delimiter::Csv ? ExportCharset::Utf8WithBom
                                  : m_options.toDosCodePage             ? ExportCharset::DosCodePage
                                                                        : ExportCharset::Automatic;
    const EncodedText encoded = EncodeExportText(content, charset);
    report.replacedCharacters = encoded.replacedCharacters;
    if (!writeFileAtomically(m_options.fileName, encoded.bytes))
        return Result<ExportReport>::failure(ExportTexts::CannotCreateFile);
    return report;
}
