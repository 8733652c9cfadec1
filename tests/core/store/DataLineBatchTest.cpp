// Data lines are turned into notes on two threads in batches. Wherever a batch or its halves end, the
// notes, their IDs and shared texts, the refused lines with their numbers and the counts must come
// out as when every line is read on its own.
#include "PinnedClock.h"
#include "StoreTestSupport.h"
#include "store/NotesFileLineReader.h"
#include "store/NotesFileReader.h"
#include "store/RecordReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace StoreTest;

namespace {

QString note(const QString &id, const QString &deleted, const QString &title, const QString &category = {},
             const QString &privacy = "0", const QString &text = {})
{
    return fields(
        {id, deleted, "", title, category, privacy, text, "", "", "", "20240101120000", "20240102120000"});
}

// What a read leaves behind, compared as a whole.
struct ReadResult
{
    QList<QStringList> notes;    // ID, Deleted and every text field
    std::vector<int> sharedWith; // per note: the first note whose category text is the same copy
    std::vector<std::pair<qint64, std::optional<QString>>> refused;
    int refusedCount = 0;
    int unplacedCount = 0;
    int highestId = 0;
    std::vector<int> view;

    bool operator==(const ReadResult &) const = default;
};

struct Fixture
{
    const char *name;
    bool numbered; // a file without header: every line a data line, new IDs
    QList<NoteField> fields;
    QStringList lines;
    qint64 firstRefusedLine;
};

const QList<NoteField> CurrentFields = {NoteField::ID,          NoteField::Deleted,    NoteField::Automation,
                                        NoteField::Stichwort,   NoteField::Kategorie,  NoteField::Sichtschutz,
                                        NoteField::Notiz,       NoteField::Schlagwort, NoteField::Dateiliste,
                                        NoteField::PicturePath, NoteField::CreateTime, NoteField::LastTime};
const QList<NoteField> Version1Fields = {NoteField::ID, NoteField::Stichwort, NoteField::Kategorie,
                                         NoteField::Sichtschutz, NoteField::Notiz};

ReadResult read(const Fixture &fixture, const QString &path, qsizetype batchBytes)
{
    NotesFileLineReader lines;
    EXPECT_TRUE(lines.open(path).ok());
    const std::optional<int> version = fixture.numbered ? std::nullopt : std::optional<int>(40);
    const std::unique_ptr<RecordReader> records =
        RecordReaderForVersion(version, fixture.numbered ? "1.0" : "40", {fixture.fields, "geheim", false});
    NoteStore store(QLocale(QLocale::German, QLocale::Germany));
    NotesFileReader reader(lines, store, {fixture.fields, false, {}}, batchBytes);
    if (fixture.numbered)
        reader.readNumberedNotes(*records);
    else
        reader.readSections(*records);

    ReadResult result;
    for (int i = 0; i < store.notes().count(); ++i) {
        const TNotiz &n = store.notes()[i];
        result.notes.append({QString::number(n.ID), QString::number(n.Deleted), n.Automation, n.Stichwort,
                             n.Kategorie, n.Sichtschutz, n.Notiz.toString(), n.Schlagwort, n.Dateiliste, n.PicturePath,
                             n.CreateTime, n.LastTime});
        int first = i;
        for (int j = 0; j < i; ++j) {
            if (store.notes()[j].Kategorie.constData() == n.Kategorie.constData() && !n.Kategorie.isEmpty()) {
                first = j;
                break;
            }
        }
        result.sharedWith.push_back(first);
    }
    for (const NotesFileReader::RefusedLine &line : reader.firstRefusedLines())
        result.refused.emplace_back(line.number, line.content);
    result.refusedCount = reader.refusedCount();
    result.unplacedCount = reader.unplacedCount();
    result.highestId = store.highestId();
    for (int position = 0; position < store.view().count(); ++position)
        result.view.push_back(store.view().index(position));
    return result;
}

TEST(DataLineBatches, WhereverABatchEndsTheReadIsTheSameAsLineByLine)
{
    const QString bad = fields({"kaputt", "0", "", "Ungültig"});
    const Fixture fixtures[] = {
        {"sections",
         false,
         CurrentFields,
         {"-@Mode:Kategorien",
          "Arbeit\x02"
          "1\x02"
          "0",
          "-@Mode:Datensatz", note("7", "0", "Sieben", "Arbeit"), bad, note("3", "0", "Drei", "Privat"), "",
          note("7", "0", "Sieben doppelt", "Arbeit"),
          note("9", "0", "Geheim", "Privat", "-1", "nur für mich"),
          fields({"x", "0", "", "Verborgen", "", "-1", "Geheimes"}),
          note("12", "-2", "Weg für immer", "Arbeit"), note("4", "2", "Papierkorb", "Arbeit"),
          fields({"5", "nein"}), note("30", "0", "Übergabe", "Privat"),
          note("3", "0", "Drei wieder", "Arbeit"), bad, bad, bad, note("8", "0", "Letzte", "Privat")},
         7},
        {"numbered",
         true,
         Version1Fields,
         {fields({"5", "Erste", "Arbeit", "0", "Text##mit Umbruch"}), fields({"x", "Kaputt"}),
          fields({"5", "Zweite", "Privat", "0", "Notiz"}), "",
          fields({"2", "Dritte", "Arbeit", "-1", "privat"})},
         2},
    };
    // Notes of old versions without a creation time are stamped with the time of reading.
    const PinnedClock clock(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
    QTemporaryDir dir;
    for (const Fixture &fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const QString path = dir.filePath(fixture.name);
        QStringList lines = fixture.lines;
        if (!fixture.numbered)
            lines.prepend(FieldNames), lines.prepend(header("40", "geheim"));
        const QByteArray bytes = cp1252Lines(lines);
        ASSERT_TRUE(WriteTestFile(path, bytes));

        // One byte makes every line a batch of its own, read alone.
        const ReadResult lineByLine = read(fixture, path, 1);
        ASSERT_FALSE(lineByLine.notes.isEmpty());
        ASSERT_FALSE(lineByLine.refused.empty());
        EXPECT_EQ(lineByLine.refused.front().first, fixture.firstRefusedLine);
        for (qsizetype batchBytes = 2; batchBytes <= bytes.size() + 1; ++batchBytes)
            ASSERT_EQ(read(fixture, path, batchBytes), lineByLine) << "batch of " << batchBytes << " bytes";
    }
}

} // namespace
