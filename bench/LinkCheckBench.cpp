// Timings of the link tools on 100,000 notes with one file link each, half of them to files that
// are not there: the search for lost links, the disk space of the linked files, and the file grid
// of one note with 2,000 links.
#include "attachments/FileGrid.h"
#include "attachments/LinkCheck.h"
#include "store/NoteCollection.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int LinkedNotes = 100'000;

QString linkedFilesDir()
{
    return QDir::temp().filePath(QStringLiteral("quillbox-bench-v2/linked-files"));
}

QString linkedPath(int i)
{
    return linkedFilesDir() + QStringLiteral("/%1/datei-%2.txt").arg(i % 100).arg(i);
}

// Every even link's file exists (made once, then kept with the other generated data).
bool makeLinkedFiles()
{
    for (int i = 0; i < LinkedNotes; i += 2) {
        const QString path = linkedPath(i);
        if (QFile::exists(path))
            continue;
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100 + i % 1000, 'x')) < 0)
            return false;
    }
    return true;
}

const NoteCollection &linkedNotes()
{
    static const NoteCollection notes = [] {
        NoteCollection made;
        for (int i = 0; i < LinkedNotes; ++i) {
            TNotiz note;
            note.ID = i + 1;
            note.Dateiliste = linkedPath(i) + QChar(0x03) + QStringLiteral("01.02.2024");
            made.append(note);
        }
        return made;
    }();
    return notes;
}

void BM_FindLostLinks(benchmark::State &state)
{
    if (!makeLinkedFiles())
        state.SkipWithError("Die verknüpften Dateien konnten nicht angelegt werden");
    const NoteCollection &notes = linkedNotes();
    std::size_t lost = 0;
    for (auto _ : state)
        lost = FindLostLinks(notes, [](int, int) {}).size();
    state.counters["verloren"] = double(lost);
}
BENCHMARK(BM_FindLostLinks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MeasureLinkedSpace(benchmark::State &state)
{
    if (!makeLinkedFiles())
        state.SkipWithError("Die verknüpften Dateien konnten nicht angelegt werden");
    const NoteCollection &notes = linkedNotes();
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureLinkedSpace(notes, [](int, int) {}).files);
}
BENCHMARK(BM_MeasureLinkedSpace)->Unit(benchmark::kMillisecond)->UseRealTime();

// One note with 2,000 links shown in the grid, sorted by name and by date.
void BM_FillFileGrid(benchmark::State &state, int column)
{
    LinkList links;
    for (int i = 0; i < 2000; ++i)
        links.links.push_back({linkedPath((i * 7919) % LinkedNotes),
                               QStringLiteral("%1.02.2024").arg(1 + i % 28, 2, 10, QChar(u'0')),
                               {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(FillFileGrid(links, {column, true}).size());
}
BENCHMARK_CAPTURE(BM_FillFileGrid, byName, int(FileGridSort::FileName))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillFileGrid, byDate, int(FileGridSort::Date))->Unit(benchmark::kMillisecond);

} // namespace
