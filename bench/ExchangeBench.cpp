// Timings of the exchange with other programs on 100,000 generated notes: the export of the view of
// all notes, and the import of a file of 100,000 lines with the one view rebuild that follows it.
#include "NotesFileGenerator.h"
#include "app/Clock.h"
#include "output/ExportWriter.h"
#include "output/ImportFile.h"
#include "output/ImportNotes.h"
#include "output/ImportSample.h"
#include "store/NoteStore.h"
#include "views/CategoryNames.h"
#include "views/NotesOfView.h"

#include <QDir>

#include <numeric>

#include <benchmark/benchmark.h>

namespace {

// One note per line in the import file, so the import reads 100,000 lines plus a header.
constexpr int ExchangedNotes = 100'000;

// Created on every call, so the writers always find the directory; mkpath also succeeds when it is
// already there.
QString exchangeDir()
{
    const QString dir = QDir::temp().filePath(QStringLiteral("quillbox-bench-v2/exchange"));
    QDir().mkpath(dir);
    return dir;
}

// Used for the generated store and after each import, so every import timing includes one rebuild
// of the view of category All.
void showAll(NoteStore &store)
{
    store.showInView(NotesOfView(store.notes(), {CategoryNames::All}, Clock::today()));
}

// The generated notes with the view of all notes.
NoteStore &generatedStore()
{
    // Built on first use and shared by the export and import benchmarks; the emptiness check makes
    // generation run only once.
    static NoteStore store;
    if (store.notes().isEmpty()) {
        NotesFileGenerator().fill(store, ExchangedNotes);
        showAll(store);
    }
    return store;
}

// Turns view positions into note indices, so the writer gets the notes in the order the view shows
// them.
std::vector<int> viewIndices(const NoteStore &store)
{
    std::vector<int> indices;
    indices.reserve(std::size_t(store.view().count()));
    for (int position = 0; position < store.view().count(); ++position)
        indices.push_back(store.view().index(position));
    return indices;
}

void BM_ExportView(benchmark::State &state, Delimiter delimiter)
{
    // Generation and index copying happen before the loop; only the writes are timed, each one
    // overwriting export.txt.
    const NoteStore &store = generatedStore();
    const std::vector<int> indices = viewIndices(store);
    const ExportWriter writer(ExportAssignment(ExportAssignment::Kind::Database),
                              {exchangeDir() + QStringLiteral("/export.txt"), delimiter, false});
    for (auto _ : state) {
        const Result<ExportReport> report = writer.write(store.notes(), indices);
        if (!report)
            state.SkipWithError(qPrintable(report.error()));
    }
}
// One run per delimiter, measured in wall time since file writing dominates.
BENCHMARK_CAPTURE(BM_ExportView, semicolons, Delimiter::Semicolon)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportView, csv, Delimiter::Csv)->Unit(benchmark::kMillisecond)->UseRealTime();

// A file of a header line and one line per note, exported once.
QString importFile(Delimiter delimiter)
{
    // A separate name per delimiter keeps both files side by side.
    const QString fileName = exchangeDir() + (delimiter == Delimiter::Csv ? QStringLiteral("/import.csv")
                                                                          : QStringLiteral("/import.txt"));
    const NoteStore &store = generatedStore();
    // All indices 0 to count-1 in store order, so deleted notes are written too, not only those in
    // the view.
    std::vector<int> indices(std::size_t(store.notes().count()));
    std::iota(indices.begin(), indices.end(), 0);
    ExportAssignment fields(ExportAssignment::Kind::Individual);
    for (const int row : {3, 4, 6, 10})
        fields.toggleExport(row); // Stichwort, Kategorie, Notiz, CreateTime
    const Result<ExportReport> written =
        ExportWriter(fields, {fileName, delimiter, false}).write(store.notes(), indices);
    // An empty name tells BM_ImportLines that the file could not be written.
    return written ? fileName : QString();
}

void BM_ImportLines(benchmark::State &state, Delimiter delimiter)
{
    // Written once before the timed loop, so only reading and importing are measured.
    const QString fileName = importFile(delimiter);
    if (fileName.isEmpty()) {
        state.SkipWithError("Die Importdatei konnte nicht geschrieben werden");
        return;
    }
    for (auto _ : state) {
        // Creating the empty store is kept out of the timing.
        state.PauseTiming();
        auto store = std::make_unique<NoteStore>();
        state.ResumeTiming();
        // Reading, sampling the columns, assigning them, importing and rebuilding the view are all
        // timed.
        const Result<QString> text = ReadImportText(fileName, false);
        if (!text) {
            state.SkipWithError(qPrintable(text.error()));
            return;
        }
        ImportAssignment assignment(ImportSample::read(*text, delimiter).columnItems);
        assignment.assignAll();
        const Result<int> imported =
            ImportNotes(*store, *text, assignment, {delimiter, true, std::nullopt}, fileName);
        showAll(*store);
        // An empty view after the import counts as a failed run.
        if (!imported || store->view().isEmpty())
            state.SkipWithError("Der Import hat keine Notizen ergeben");
        // Destroying the store and its notes is kept out of the timing.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
// One run per delimiter, in wall time.
BENCHMARK_CAPTURE(BM_ImportLines, semicolons, Delimiter::Semicolon)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ImportLines, csv, Delimiter::Csv)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
