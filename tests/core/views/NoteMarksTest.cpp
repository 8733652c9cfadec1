#include "views/NoteMarks.h"
#include "FileNodes.h"
#include "QStringPrinter.h"
#include "store/NoteStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Six notes A..F with IDs 10..15; the view shows B, C, D, E (in that order), D is in the paper
// bin and the note F outside the view is marked.
void fill(NoteStore &store)
{
    for (int i = 0; i < 6; ++i) {
        TNotiz note;
        note.ID = 10 + i;
        note.Stichwort = QString(QChar(u'A' + i));
        store.notes().append(note);
    }
    store.notes()[3].Deleted = 1;
    store.notes()[5].Marked = true;
    store.showInView({1, 2, 3, 4});
}

// The marks of all notes, a star for each marked one.
QString marks(const NoteStore &store)
{
    QString text;
    for (const TNotiz &note : store.notes())
        text += note.Marked ? u'*' : u'.';
    return text;
}

const QLocale German(QLocale::German, QLocale::Germany);

class NoteMarksTest : public ::testing::Test
{
protected:
    void SetUp() override { fill(store); }
    QString marks() const { return ::marks(store); }

    NoteStore store{German};
};

TEST(NoteMarksCommandsTest, CommandsChangeOnlyTheNotesOfTheView)

{
    struct Case
    {
        const char *name;
        std::function<void(NoteStore &)> command;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"mark current", [](NoteStore &s) { s.view().setCurrentPosition(1); NoteMarks::setCurrent(s, true); },
         QStringLiteral("..*..*")},
        {"mark all", [](NoteStore &s) { NoteMarks::setAll(s, true); }, QStringLiteral(".*****")},
        {"invert all", [](NoteStore &s) { s.notes()[2].Marked = true; NoteMarks::invertAll(s); },
         QStringLiteral(".*.***")},
        {"one-row range", [](NoteStore &s) { NoteMarks::invertRows(s, 2, 2); }, QStringLiteral("...*.*")},
        {"range upwards", [](NoteStore &s) { NoteMarks::invertRows(s, 3, 1); }, QStringLiteral("..****")},
        {"unmark all", [](NoteStore &s) { NoteMarks::setAll(s, true); NoteMarks::setAll(s, false); },
         QStringLiteral(".....*")},
    };
    for (const Case &c : cases) {
        NoteStore store{German};
        fill(store);
        c.command(store);
        EXPECT_EQ(marks(store), c.expected) << c.name;
    }
}

TEST_F(NoteMarksTest, ARangeFollowsTheRowsInTheReverseDirection)
{
    store.setTextSortDown(false); // rows show E, D, C, B
    NoteMarks::invertRows(store, 0, 0);
    EXPECT_EQ(marks(), QStringLiteral("....**"));
}

TEST_F(NoteMarksTest, NoCurrentNoteMarksNothing)
{
    store.view().setCurrentPosition(-1);
    EXPECT_FALSE(NoteMarks::setCurrent(store, true));
    EXPECT_EQ(marks(), QStringLiteral(".....*"));
}

TEST_F(NoteMarksTest, TheCountTakesLiveNotesOrInThePaperBinTheDeletedOnes)
{
    NoteMarks::setAll(store, true);
    EXPECT_EQ(NoteMarks::countInView(store, false), 3); // B, C, E; F is outside the view
    EXPECT_EQ(NoteMarks::countInView(store, true), 1);  // D
}

TEST_F(NoteMarksTest, SavedMarksAreTheLiveMarkedNotesOfTheWholeCollection)
{
    store.notes()[1].Marked = true;
    store.notes()[3].Marked = true; // in the paper bin: not saved
    EXPECT_EQ(NoteMarks::marksFileText(store.notes()), QStringLiteral("11\n15\n"));
}

TEST_F(NoteMarksTest, RestoringKeepsMarksAndStopsAtTheFirstBadLine)
{
    // A second note with ID 13 is live; the first one with that ID is in the paper bin.
    TNotiz twin;
    twin.ID = 13;
    store.notes().append(twin);

    const Status status = NoteMarks::restoreFromText(store.notes(), QStringLiteral("10\r\n13\n99\nzwölf\n11\n"));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), QStringLiteral("Zeile 4 der Markierungsdatei: \"zwölf\" ist keine gültige Zahl."));
    // 10 and the live 13 are marked, F kept its mark, 11 after the bad line is not.
    EXPECT_EQ(marks(), QStringLiteral("*....**"));
}

TEST_F(NoteMarksTest, MarksSurviveTheRoundTripThroughAFile)
{
    QTemporaryDir dir;
    const QString fileName = NoteMarks::withMarksExtension(dir.filePath(QStringLiteral("auswahl.txt")));
    EXPECT_EQ(fileName, dir.filePath(QStringLiteral("auswahl.MAK")));
    store.notes()[1].Marked = true;
    ASSERT_TRUE(NoteMarks::save(store.notes(), fileName).ok());

    for (int index = 0; index < store.notes().count(); ++index)
        store.notes()[index].Marked = false;
    ASSERT_TRUE(NoteMarks::restore(store.notes(), fileName).ok());
    EXPECT_EQ(marks(), QStringLiteral(".*...*"));
    EXPECT_FALSE(NoteMarks::restore(store.notes(), dir.filePath(QStringLiteral("fehlt.MAK"))).ok());
}

TEST_F(NoteMarksTest, OnlyARegularMarksFileOfSaneSizeIsRead)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.MAK"));
    ASSERT_TRUE(MakePipe(pipe));
    const QString giant = dir.filePath(QStringLiteral("gross.MAK"));
    {
        QFile file(giant);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize((16 << 20) + 1));
    }
    const QString cannotRead = QStringLiteral("Die Datei %1 konnte nicht gelesen werden. %2");
    // A pipe must not block the program; a giant file is no list of ours.
    EXPECT_EQ(NoteMarks::restore(store.notes(), pipe).error(),
              cannotRead.arg(pipe, pipe + QStringLiteral(" ist keine Datei.")));
    EXPECT_EQ(NoteMarks::restore(store.notes(), giant).error(),
              cannotRead.arg(giant, QStringLiteral("Sie ist größer als 16,00 MB.")));
    EXPECT_EQ(marks(), QStringLiteral(".....*"));

    const Status saved = NoteMarks::save(store.notes(), dir.path());
    EXPECT_EQ(saved.error(), QStringLiteral("Die Datei %1 konnte nicht geschrieben werden. %1 ist keine Datei.")
                                 .arg(dir.path()));
}

TEST(MarksExtensionTest, ReplacesOnlyTheLastExtension)
{
    EXPECT_EQ(NoteMarks::withMarksExtension(QStringLiteral("/tmp/a.b/auswahl")), QStringLiteral("/tmp/a.b/auswahl.MAK"));
    EXPECT_EQ(NoteMarks::withMarksExtension(QStringLiteral("/tmp/liste.2024.mak")),
              QStringLiteral("/tmp/liste.2024.MAK"));
}

} // namespace
