// Timings of loading, saving, view building and searching on a generated collection
// (100,000 notes by default, about 100 MB), and of loading and saving 200,000 categories. Run with
// `make bench`; `--generate FILE N [--password]` only writes a generated file, `--open-program FILE`
// only times the whole program's start on a file.
#include "NotesFileGenerator.h"
#include "ProcessStatus.h"
#include "ProgramStart.h"
#include "SilentInteraction.h"
#include "app/AppSettings.h"
#include "app/Clock.h"
#include "store/NoteStore.h"
#include "store/NotesFileLoader.h"
#include "store/NotesFileWriter.h"
#include "views/CategoryNames.h"
#include "views/CategoryTree.h"
#include "views/Filter.h"
#include "views/FilterLine.h"
#include "views/NoteSearch.h"
#include "views/NotesOfView.h"
#include "views/StatusPanelTexts.h"
#include "views/TypeAhead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct DataSet
{
    QString plainFile;
    QString passwordFile;
    QString categoriesFile;
    QString scratchDir;
};

DataSet dataSet;

int noteCount()
{
    const int fromEnvironment = qEnvironmentVariableIntValue("QUILLBOX_BENCH_NOTES");
    return fromEnvironment > 0 ? fromEnvironment : 100'000;
}

int categoryCount()
{
    const int fromEnvironment = qEnvironmentVariableIntValue("QUILLBOX_BENCH_CATEGORIES");
    return fromEnvironment > 0 ? fromEnvironment : 200'000;
}

// Generating builds a whole collection in memory; a child process does it, so that the memory
// figures of this process show loading alone.
bool generateInChild(const QString &fileName, const std::function<Status()> &generate)
{
    if (QFileInfo::exists(fileName))
        return true;
    std::printf("Erzeuge %s ...\n", qPrintable(fileName));
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0)
        _exit(generate().ok() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Collections loaded once and kept for the benchmarks that work on them: the generated notes
// (`store()`) or any other of the generated files.
class Loaded
{
public:
    static NoteStore &store() { return of(dataSet.plainFile); }
    static NoteStore &of(const QString &fileName)
    {
        static std::map<QString, std::unique_ptr<NoteStore>> loaded;
        std::unique_ptr<NoteStore> &store = loaded[fileName];
        if (!store) {
            store = std::make_unique<NoteStore>();
            SilentInteraction silent;
            AppSettings settings(dataSet.scratchDir + QStringLiteral("/none.cfg"));
            NotesFileLoader(*store, silent, settings, dataSet.scratchDir).load(fileName);
        }
        return *store;
    }
};

// The notes the tree's node `path` shows, as the category tree asks for them.
std::vector<int> notesOf(const NoteStore &store, const QString &path = CategoryNames::All)
{
    return NotesOfView(store.notes(), ViewChoice{path}, Clock::today());
}

void BM_LoadWithFirstView(benchmark::State &state, const QString *fileName)
{
    SilentInteraction silent;
    AppSettings settings(dataSet.scratchDir + QStringLiteral("/none.cfg"));
    for (auto _ : state) {
        NoteStore store;
        const LoadOutcome outcome =
            NotesFileLoader(store, silent, settings, dataSet.scratchDir).load(*fileName);
        if (!outcome.loaded || store.view().count() != store.notes().count())
            state.SkipWithError("Laden fehlgeschlagen");
        benchmark::DoNotOptimize(store.view().count());
        state.PauseTiming(); // releasing the collection is closing, not loading
        store.clear();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(QFileInfo(*fileName).size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_LoadWithFirstView, plain, &dataSet.plainFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadWithFirstView, password, &dataSet.passwordFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadWithFirstView, categories, &dataSet.categoriesFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Save(benchmark::State &state, const QString *fileName)
{
    const NoteStore &store = Loaded::of(*fileName);
    const QString target = dataSet.scratchDir + QStringLiteral("/saved.dbqbx");
    for (auto _ : state) {
        if (!NotesFileWriter(store).save(target).ok())
            state.SkipWithError("Speichern fehlgeschlagen");
    }
}
BENCHMARK_CAPTURE(BM_Save, notes, &dataSet.plainFile)->Unit(benchmark::kMillisecond)->UseRealTime();
// 200,000 categories in no order, a quarter of them expanded.
BENCHMARK_CAPTURE(BM_Save, categories, &dataSet.categoriesFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tree the category panel builds from a file of many categories (see
// NotesFileGenerator::writeCategories) after loading it and after every edit of a category.
void BM_CategoryTreeRebuild(benchmark::State &state)
{
    NoteStore &store = Loaded::of(dataSet.categoriesFile);
    CategoryTree tree;
    tree.BuildCategoryTree(store.categories(), store.notes());
    tree.RestoreExpandedCategories(store.expandedCategories());
    for (auto _ : state)
        tree.RebuildCategoryTree(store);
    state.counters["Kategorien"] = double(store.categories().count());
}
BENCHMARK(BM_CategoryTreeRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole collection, shown sorted by the other field first; timed is the rebuild after the
// sort field changed to the field given.
void BM_RebuildViewAfterSortFieldChange(benchmark::State &state, const char *field, const char *other)
{
    NoteStore &store = Loaded::store();
    const std::vector<int> all = notesOf(store);
    for (auto _ : state) {
        state.PauseTiming();
        store.setSortField(QString::fromUtf8(other));
        store.showInView(all);
        state.ResumeTiming();
        store.setSortField(QString::fromUtf8(field));
        store.showInView(all);
    }
    store.setSortField(QStringLiteral("Stichwort"));
    state.counters["Einträge"] = double(all.size());
}
BENCHMARK_CAPTURE(BM_RebuildViewAfterSortFieldChange, toTitle, "Stichwort", "Erfasst")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RebuildViewAfterSortFieldChange, toCreationTime, "Erfasst", "Stichwort")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Another node chosen in the tree: pick its notes and show them sorted.
void BM_RebuildViewForNode(benchmark::State &state, const char *path)
{
    NoteStore &store = Loaded::store();
    const QString node = QString::fromUtf8(path);
    for (auto _ : state) {
        store.showInView(notesOf(store, node));
        benchmark::DoNotOptimize(store.view().count());
    }
}
BENCHMARK_CAPTURE(BM_RebuildViewForNode, all, "*.* Alle")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RebuildViewForNode, mainCategory, "Arbeit")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RebuildViewForNode, resubmissions, "@ Wiedervorlagen")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One keystroke of the incremental search: the first title in view order that begins with the
// typed text in lower case. "zzz" is found nowhere, so the whole view is walked.
void BM_IncrementalSearchKeystroke(benchmark::State &state, const char *typed)
{
    NoteStore &store = Loaded::store();
    store.showInView(notesOf(store));
    const QString wanted = QLocale().toLower(QString::fromUtf8(typed));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.findTitleBeginning(wanted));
}
BENCHMARK_CAPTURE(BM_IncrementalSearchKeystroke, found, "übergabe s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IncrementalSearchKeystroke, notFound, "zzz")->Unit(benchmark::kMillisecond);

// "Suchen oder ersetzen..." over all fields of all live notes, as the search dialog runs it.
void BM_SearchAllFields(benchmark::State &state, const char *needle)
{
    const NoteStore &store = Loaded::store();
    SearchRequest request;
    request.text = QString::fromUtf8(needle);
    const NoteSearch search(request, store.storedPassword());
    for (auto _ : state)
        benchmark::DoNotOptimize(search.find(store.notes()).size());
}
BENCHMARK_CAPTURE(BM_SearchAllFields, frequent, "öffnungszeiten")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SearchAllFields, absent, "Quittungsblock")->Unit(benchmark::kMillisecond)->UseRealTime();

// A stored filter applied to the whole collection: three conditions, and each of them alone.
void BM_Filter(benchmark::State &state, const char *line)
{
    const NoteStore &store = Loaded::store();
    const Filter filter(FilterLine::parse(QString::fromUtf8(line)));
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.ApplyFilter(store.notes()).size());
}
BENCHMARK_CAPTURE(BM_Filter, threeConditions,
                  "Bench|Kategorie|enthält|Arbeit|AND|Notiz|enthält|Termin|OR|[Erfasst]|>=|01.01.2020|")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Filter, category, "Bench|Kategorie|enthält|Arbeit|")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Filter, text, "Bench|Notiz|enthält|Termin|")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Filter, created, "Bench|[Erfasst]|>=|01.01.2020|")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One letter typed into the note list: the next title with that initial, from the current row on.
// "q" begins no title, so the whole view is looked at.
void BM_TypeAheadKeystroke(benchmark::State &state, char typed)
{
    NoteStore &store = Loaded::store();
    store.showInView(notesOf(store));
    store.view().setCurrentPosition(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(TypeAhead::nextPosition(store.view(), QLatin1Char(typed)));
}
BENCHMARK_CAPTURE(BM_TypeAheadKeystroke, commonInitial, 'r')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypeAheadKeystroke, absentInitial, 'q')->Unit(benchmark::kMicrosecond);

// The record count of the status bar after a move in the list: the live-note count is remembered.
void BM_StatusPanelRecordCount(benchmark::State &state)
{
    NoteStore &store = Loaded::store();
    store.showInView(notesOf(store));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            StatusPanelTexts::idText(false, 1, store.view().count(), store.LiveNoteCount()));
}
BENCHMARK(BM_StatusPanelRecordCount)->Unit(benchmark::kMicrosecond);

// The whole program: a new process until the note list of the opened file is painted.
void BM_OpenProgram(benchmark::State &state)
{
    double peakMb = 0;
    for (auto _ : state) {
        const ProgramStart::Measurement started = ProgramStart::measure(dataSet.plainFile);
        if (!started.ok)
            state.SkipWithError("Programmstart fehlgeschlagen");
        state.SetIterationTime(started.seconds);
        peakMb = std::max(peakMb, started.peakMb);
    }
    const double fileMb = double(QFileInfo(dataSet.plainFile).size()) / 1e6;
    state.counters["SpitzeMB"] = peakMb;
    state.counters["xDatei"] = peakMb / fileMb;
}
BENCHMARK(BM_OpenProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Memory of one loaded collection, against the file's size.
void reportMemory()
{
    const qint64 before = procStatusKb("VmRSS:");
    Loaded::store();
    const qint64 after = procStatusKb("VmRSS:");
    const qint64 peak = procStatusKb("VmHWM:");
    const double fileMb = double(QFileInfo(dataSet.plainFile).size()) / 1e6;
    std::printf("Speicher: Datei %.1f MB; geladen %.1f MB (%.2f x Datei); Spitze des Prozesses %.1f MB (%.2f "
                "x Datei)\n",
                fileMb, double(after - before) / 1e3, double(after - before) / 1e3 / fileMb,
                double(peak) / 1e3, double(peak) / 1e3 / fileMb);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // The child of BM_OpenProgram plays the program, which makes its own application.
    if (argc == 4 && qstrcmp(argv[1], ProgramStart::ChildOption) == 0)
        return ProgramStart::runChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                                      QString::fromLocal8Bit(argv[3]));
    // The print timings measure and draw text, which needs the fonts of a GUI application.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 4 && arguments[1] == u"--generate") {
        const Status written =
            NotesFileGenerator(arguments.contains(u"--password")).write(arguments[2], arguments[3].toInt());
        if (!written)
            std::fprintf(stderr, "%s\n", qPrintable(written.error()));
        return written ? 0 : 1;
    }
    if (arguments.size() >= 3 && arguments[1] == u"--open-program") {
        const ProgramStart::Measurement started = ProgramStart::measure(arguments[2]);
        std::printf("Programmstart bis zur gezeichneten Notizliste: %.2f s, Spitze %.1f MB (%.2f x Datei)\n",
                    started.seconds, started.peakMb,
                    started.peakMb / (double(QFileInfo(arguments[2]).size()) / 1e6));
        return started.ok ? 0 : 1;
    }

    const QString dir = QDir::temp().filePath(QStringLiteral("quillbox-bench-v2"));
    QDir().mkpath(dir);
    dataSet.plainFile = dir + QStringLiteral("/notes-%1.dbqbx").arg(noteCount());
    dataSet.passwordFile = dir + QStringLiteral("/notes-%1-password.dbqbx").arg(noteCount());
    dataSet.categoriesFile = dir + QStringLiteral("/categories-%1.dbqbx").arg(categoryCount());
    dataSet.scratchDir = dir;
    const auto notes = [](const QString &fileName, bool withPassword) {
        return [fileName, withPassword] {
            return NotesFileGenerator(withPassword).write(fileName, noteCount());
        };
    };
    if (!generateInChild(dataSet.plainFile, notes(dataSet.plainFile, false)) ||
        !generateInChild(dataSet.passwordFile, notes(dataSet.passwordFile, true)) ||
        !generateInChild(dataSet.categoriesFile, [] {
            return NotesFileGenerator().writeCategories(dataSet.categoriesFile, categoryCount());
        })) {
        std::fprintf(stderr, "Die Testdaten konnten nicht erzeugt werden.\n");
        return 1;
    }
    reportMemory();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
