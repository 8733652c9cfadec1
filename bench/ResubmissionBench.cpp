// Timing of the resubmission steps that follow loading (and run again when the date changes) on
// 100,000 notes, 5% of them with a resubmission: dates spread over two years around today, four
// in five presenting the note again, the others moving it to the paper bin.
#include "reminders/ResubmissionCheck.h"
#include "store/NoteStore.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int Notes = 100'000;
const QDateTime Now(QDate(2024, 6, 15), QTime(9, 0));

NoteStore &notesWithResubmissions()
{
    static NoteStore store;
    if (store.notes().isEmpty()) {
        std::mt19937 random(20240615);
        for (int i = 0; i < Notes; ++i) {
            TNotiz note;
            note.ID = i + 1;
            note.Stichwort = QStringLiteral("Notiz %1").arg(i);
            if (random() % 20 == 0) {
                const QDate date = Now.date().addDays(int(random() % 730) - 365);
                note.Automation = date.toString(QStringLiteral("dd.MM.yyyy")) + QChar(0x02) +
                                  (random() % 5 == 0 ? u'1' : u'0') + QChar(0x02) + u'0';
            }
            store.notes().append(note);
        }
    }
    return store;
}

void BM_ResubmissionCheckAfterLoading(benchmark::State &state)
{
    NoteStore &store = notesWithResubmissions();
    ResubmissionCheck::Outcome outcome;
    for (auto _ : state) {
        outcome = ResubmissionCheck::run(store, Now);
        // Each round starts from the file as loaded: the notes moved into the paper bin come back.
        state.PauseTiming();
        for (int i = 0; i < store.notes().count(); ++i) {
            if (store.notes()[i].Deleted == ResubmissionCheck::DeletionNumber)
                store.notes()[i].Deleted = 0;
        }
        state.ResumeTiming();
    }
    state.counters["Papierkorb"] = double(outcome.movedToPaperBin);
    state.counters["neu"] = double(outcome.newResubmissions);
}
BENCHMARK(BM_ResubmissionCheckAfterLoading)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
