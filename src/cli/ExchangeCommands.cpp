/*
 * Carries out the export and import commands of quillbox-cli on a NoteStore: each reads its
 * options from the parsed CommandLine, reports problems through the Interaction given and returns
 * an exit code. Export builds the view named by --category, takes its note indices in view order
 * and writes them as delimited text. Import samples the input to learn its columns, maps them with
 * --map, appends the notes and saves the notes file only when some were added. Mistakes in the
 * options return UsageError; files that cannot be read or written return FileFailed.
 */
#include "ExchangeCommands.h"

#include "CommandLine.h"
#include "Interaction.h"
#include "app/AppSettings.h"
#include "app/Clock.h"
#include "output/ExportScheme.h"
#include "output/ExportTexts.h"
#include "output/ExportWriter.h"
#include "output/ImportFile.h"
#include "output/ImportNotes.h"
#include "output/ImportSample.h"
#include "output/ImportTexts.h"
#include "store/FileCommandTexts.h"
#include "store/NoteStore.h"
#include "store/NotesFileSaver.h"
#include "views/CategoryNames.h"
#include "views/NotesOfView.h"

namespace {

// 2 marks a wrong call, 1 a file that could not be read or written.
enum ExitCode { Success = 0, FileFailed = 1, UsageError = 2 };

// The delimiter of the command line, else `fallback`; none (with the message shown) for an unknown
// name.
std::optional<Delimiter> chosenDelimiter(const CommandLine &line, Delimiter fallback, Interaction &terminal)
{
    // Without --delimiter the fallback stays; an unknown name gives nullopt, which both callers
    // turn into UsageError.
    if (line.delimiter.isEmpty())
        return fallback;
    const std::optional<Delimiter> delimiter = DelimitedFormat::fromOptionName(line.delimiter);
    if (!delimiter)
        terminal.warn(QStringLiteral("Unbekanntes Trennzeichen: %1 (semicolon, comma, tab, bel oder csv)")
                          .arg(line.delimiter));
    return delimiter;
}

// "FIELD=N[+N…][,FIELD=N…]" applied to the assignment; false (with the message shown) when a part
// names no field or no column of the first line.
bool applyMap(const QString &map, ImportAssignment &assignment, Interaction &terminal)
{
    for (const QString &part : map.split(u',', Qt::SkipEmptyParts)) {
        // Without '=' the index is -1, left(-1) yields the whole part and columns stays empty,
        // which is reported below.
        const qsizetype equals = part.indexOf(u'=');
        const QString field = part.left(equals).trimmed();
        const QStringList columns = equals < 0 ? QStringList() : part.mid(equals + 1).split(u'+');
        if (columns.isEmpty()) {
            terminal.warn(QStringLiteral("--map: \"%1\" nennt keine Spalte.").arg(part));
            return false;
        }
        // Columns after '=' are split at '+': "Stichwort=1+2,Notiz=3" gives Stichwort columns 1
        // and 2 and Notiz column 3, while "Notiz=" yields one empty column that fails as no
        // number.
        for (const QString &column : columns) {
            bool isNumber = false;
            const int number = column.trimmed().toInt(&isNumber);
            if (!isNumber || !assignment.assignColumn(field, number)) {
                terminal.warn(
                    QStringLiteral("--map: Das Feld %1 oder die Spalte %2 gibt es nicht (oder die Spalte "
                                   "ist schon zugeordnet).")
                        .arg(field, column));
                // The first bad part ends the loop; parts before it stay assigned, but the caller
                // then stops with UsageError.
                return false;
            }
        }
    }
    return true;
}

// Any answer but Yes keeps the file unwritten and returns FileFailed; a backup problem after a
// successful save is only shown, and the result stays Success.
int saveNotesFile(const NoteStore &store, const QString &fileName, Interaction &terminal)
{
    // As in the program: lines the loader could not read are dropped only when the user agrees.
    if (store.unreadLineCount() > 0 &&
        terminal.ask(FileCommandTexts::saveWithoutUnreadLinesQuestion(store.unreadLineCount()),
                     Interaction::Buttons::YesNo, Interaction::Icon::Warning) != Interaction::Answer::Yes) {
        terminal.warn(QStringLiteral("Die Datei %1 wurde nicht geschrieben.").arg(fileName));
        return FileFailed;
    }
    const Result<SavedNotesFile> saved = NotesFileSaver(store).save(fileName);
    if (!saved) {
        terminal.warn(saved.error());
        return FileFailed;
    }
    if (!saved->backupProblem.isEmpty())
        terminal.warn(saved->backupProblem);
    return Success;
}

} // namespace

namespace ExchangeCommands {

int runExport(NoteStore &store, const CommandLine &line, const AppSettings &settings, Interaction &terminal)
{
    ExportAssignment assignment(ExportAssignment::Kind::Database);
    Delimiter delimiter = Delimiter::Semicolon;
    bool toDosCodePage = false;
    if (!line.scheme.isEmpty()) {
        const Result<ExportScheme> scheme = ExportScheme::load(line.scheme);
        if (!scheme) {
            terminal.warn(scheme.error());
            return FileFailed;
        }
        scheme->applyTo(assignment);
        delimiter = scheme->delimiter.value_or(delimiter);
        toDosCodePage = scheme->toDosCodePage.value_or(false);
    }
    // The scheme's delimiter is the fallback here, so --delimiter given on the command line
    // overrides it.
    const std::optional<Delimiter> chosen = chosenDelimiter(line, delimiter, terminal);
    if (!chosen)
        return UsageError;
    // Refused before any file is written when the assignment names no column.
    if (!assignment.hasColumnName()) {
        terminal.warn(ExportTexts::AssignmentMissing);
        return UsageError;
    }

    ViewChoice view;
    view.path = line.category.isEmpty() ? CategoryNames::All : line.category;
    view.showAllInNode = settings.showAllInNode();
    // showInView changes the store's own view; the loop below reads the note indices back from it,
    // so rows are written in the view's order.
    store.showInView(NotesOfView(store.notes(), view, Clock::today()));
    std::vector<int> indices;
    for (int position = 0; position < store.view().count(); ++position)
        indices.push_back(store.view().index(position));

    // files.at(1) is the output; parse has made sure export gets exactly two files.
    const Result<ExportReport> report =
        ExportWriter(assignment, {line.files.at(1), *chosen, toDosCodePage}).write(store.notes(), indices);
    if (!report) {
        terminal.warn(report.error());
        return FileFailed;
    }
    terminal.inform(ExportTexts::exported(report->noteCount, report->replacedCharacters));
    return Success;
}

int runImport(NoteStore &store, const CommandLine &line, Interaction &terminal)
{
    const std::optional<Delimiter> delimiter = chosenDelimiter(line, Delimiter::Semicolon, terminal);
    if (!delimiter)
        return UsageError;
    // The second file is the delimited text to read; the first is the notes file saved afterwards.
    const QString &inputFile = line.files.at(1);
    const Result<QString> text = ReadImportText(inputFile, false);
    if (!text) {
        terminal.warn(text.error());
        return FileFailed;
    }
    const ImportSample sample = ImportSample::read(*text, *delimiter);
    ImportAssignment assignment(sample.columnItems);
    if (!applyMap(line.map, assignment, terminal))
        return UsageError;
    if (!assignment.hasAssignment()) {
        terminal.warn(ImportTexts::AssignmentMissing);
        return UsageError;
    }

    ImportOptions options;
    options.delimiter = *delimiter;
    // Without --skip-first or --no-skip-first, the first line is skipped only when its record has
    // no empty field: "Name;Text" is taken as column names, while "a;;b" is imported.
    options.skipFirst = line.skipFirst.value_or(!sample.firstRecordHasEmptyField);
    if (!line.category.isEmpty())
        options.category = line.category;
    const Result<int> imported = ImportNotes(store, *text, assignment, options, inputFile);
    if (!imported) {
        terminal.warn(imported.error());
        return FileFailed;
    }
    // With nothing imported the notes file is left untouched and the count is still reported; a
    // failed save returns its code before that message.
    if (*imported > 0) {
        if (const int saved = saveNotesFile(store, line.files.at(0), terminal); saved != Success)
            return saved;
    }
    terminal.inform(ImportTexts::imported(*imported));
    return Success;
}

} // namespace ExchangeCommands
