// Timings of the list printout on generated notes: the layout pass over 10,000 notes on A4, one
// preview page drawn, and the PDF of 1,000 notes (its size reported beside the time).
#include "NotesFileGenerator.h"
#include "output/PrintList.h"
#include "output/PrintListPrintout.h"
#include "output/PrintPages.h"
#include "output/PrintTexts.h"
#include "store/NoteStore.h"

#include <QBuffer>
#include <QDateTime>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

// A generated store of `count` notes, all of them in the view in title order.
const NoteStore &GeneratedStore(int count)
{
    // One store per note count, built on first request and kept for the whole process; unique_ptr
    // in the map keeps a returned reference valid when later counts are added.
    static std::map<int, std::unique_ptr<NoteStore>> stores;
    std::unique_ptr<NoteStore> &store = stores[count];
    if (!store) {
        store = std::make_unique<NoteStore>();
        NotesFileGenerator().fill(*store, count);
        // Only notes with Deleted equal to 0 go into the view, in store order.
        std::vector<int> all;
        for (int index = 0; index < store->notes().count(); ++index) {
            if (store->notes()[index].Deleted == 0)
                all.push_back(index);
        }
        store->showInView(all);
    }
    return *store;
}

PrintSettings A4List()
{
    PrintSettings settings;
    settings.headline = PrintTexts::ListHeadlineA4;
    return settings;
}

PrintListPrintout LaidOut(const NoteStore &store, const QPageLayout &page)
{
    // Each layout stamps the current time, so every call builds a fresh printout.
    PrintListPrintout printout(PrintPageGeometry::of(page), A4List(), PrintTexts::stamp(QDateTime::currentDateTime()));
    printout.layOut(store.notes(), BuildPrintList(store, PrintScope::AllNotes), store.storedPassword());
    return printout;
}

void BM_PrintLayoutPass(benchmark::State &state)
{
    const NoteStore &store = GeneratedStore(int(state.range(0)));
    int pages = 0;
    // The whole layout runs in every iteration; the page count of the last one is reported.
    for (auto _ : state)
        pages = LaidOut(store, PdfPageLayout(PrintTexts::PaperA4)).pageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintLayoutPass)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintPreviewPage(benchmark::State &state)
{
    // Laid out once before the loop, so only drawing a page is timed.
    const PrintListPrintout printout = LaidOut(GeneratedStore(10000), PdfPageLayout(PrintTexts::PaperA4));
    int page = 1;
    for (auto _ : state) {
        const QImage image = DrawPageImage(printout.geometry(), page,
                                           [&printout](QPainter &painter, int p) { printout.drawPage(painter, p); });
        benchmark::DoNotOptimize(image.constBits());
        // Walks the pages round: with 3 pages, 1, 2, 3, 1 and so on.
        page = page % printout.pageCount() + 1;
    }
}
BENCHMARK(BM_PrintPreviewPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintPdf(benchmark::State &state)
{
    const NoteStore &store = GeneratedStore(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        // The PDF goes into memory, and the layout is redone in each iteration for the writer's
        // page layout, so both layout and drawing are timed.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageLayout(PdfPageLayout(PrintTexts::PaperA4));
        const PrintListPrintout printout = LaidOut(store, writer.pageLayout());
        const Status printed =
            PrintPages(writer, printout.geometry(), 1, printout.pageCount(),
                       [&printout](QPainter &painter, int page) { printout.drawPage(painter, page); });
        if (!printed)
            state.SkipWithError("PDF not written");
        bytes = pdf.size();
    }
    // Size of the last PDF in millions of bytes.
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_PrintPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
