/*
 * Drives the paper bin through a Session's NoteStore. PaperBin::deleteNotes moves the current or
 * the marked notes of the view into the bin, asking through a ScriptedInteraction or a scope
 * callback, and numbers each deletion so that undo can bring one batch back; inside the bin it
 * removes notes for good. restoreCurrent and restoreMarked take notes out of the bin, and
 * PaperBinEmptying removes every binned note and may delete the files they link. The fixture
 * refills the view with NotesOfView whenever a test switches category, then reads back Deleted
 * values and row titles.
 */
#include "views/PaperBin.h"
#include "ScriptedInteraction.h"
#include "app/Session.h"
#include "store/NoteStore.h"
#include "views/CategoryNames.h"
#include "views/NotesOfView.h"
#include "views/PaperBinEmptying.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using A = Interaction::Answer;
using Scope = PaperBin::Scope;

// Five notes "N0" … "N4" in category "K"; the view shows category "K" or the paper bin.
class PaperBinFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Five live notes with IDs 1 to 5, all in category "K".
        for (int i = 0; i < 5; ++i) {
            TNotiz n;
            n.ID = i + 1;
            n.Stichwort = QStringLiteral("N%1").arg(i);
            n.Kategorie = QStringLiteral("K");
            store.notes().append(n);
        }
        show(QStringLiteral("K"));
    }

    // Lists the notes of the path with sub-categories and without marked-only narrowing, then
    // makes the first row current, or no row if the view is empty.
    void show(const QString &path)
    {
        store.showInView(NotesOfView(store.notes(), {path, true, false}, QDate(2024, 3, 15)));
        store.view().setCurrentPosition(store.view().isEmpty() ? -1 : 0);
    }
    void showBin() { show(CategoryNames::PaperBin); }

    QStringList viewTitles() const
    {
        QStringList titles;
        for (int p = 0; p < store.view().count(); ++p)
            titles << store.notes()[store.view().index(p)].Stichwort;
        return titles;
    }
    // The Deleted value of each note in collection order: 0 for live notes, the deletion's number
    // inside the bin, and -2 once a note is removed for good.
    std::vector<qint32> states() const
    {
        std::vector<qint32> result;
        for (const TNotiz &n : store.notes())
            result.push_back(n.Deleted);
        return result;
    }
    void mark(std::initializer_list<int> indices)
    {
        for (int i : indices)
            store.notes()[i].Marked = true;
    }
    // Makes the row current and deletes. The scope callback records the count it is given and
    // answers with the chosen scope, which defaults to Cancel.
    PaperBin::DeleteOutcome deleteAt(int position, bool inBin, Scope scope = Scope::Cancel)
    {
        store.view().setCurrentPosition(position);
        return bin.deleteNotes(store, ui, inBin, [this, scope](int count) {
            askedCount = count;
            return scope;
        });
    }

    Session session;
    // The store belongs to the session, so session.setModified acts on the same store that the bin
    // changes.
    NoteStore &store = session.store();
    ScriptedInteraction ui;
    PaperBin bin;
    // Stays -1 unless the scope callback runs.
    int askedCount = -1;
};

TEST_F(PaperBinFlow, EachDeletionTakesTheNextNumberAfterAQuestion)
{
    EXPECT_EQ(bin.deletionCounter(), 1);
    EXPECT_FALSE(bin.canUndo());
    ui.answer(A::Yes);
    // The first deletion gives N1 the number 2 and adds the paper-bin category.
    const PaperBin::DeleteOutcome first = deleteAt(1, false);
    EXPECT_TRUE(first.changed);
    EXPECT_TRUE(first.categoryAdded);
    EXPECT_GE(store.categories().indexOf(CategoryNames::PaperBin), 0);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text,
              QStringLiteral("Wollen Sie die aktuelle Notiz \r\rN1\r\rwirklich in den Papierkorb legen?"));
    EXPECT_EQ(ui.shown()[0].caption, QStringLiteral("Löschen bestätigen"));

    ui.hold(Qt::ShiftModifier); // no question
    // Shift skips the question. Row 3 is now N4 because N1 has left the view, and N4 takes the
    // number 3.
    const PaperBin::DeleteOutcome second = deleteAt(3, false);
    EXPECT_FALSE(second.categoryAdded);
    EXPECT_EQ(states(), (std::vector<qint32>{0, 2, 0, 0, 3}));
    EXPECT_EQ(viewTitles(), (QStringList{"N0", "N2", "N3"}));
    // The last row was deleted: the new last row is current.
    EXPECT_EQ(store.view().currentPosition(), 2);
    EXPECT_TRUE(bin.canUndo());
    EXPECT_TRUE(store.isModified());
}

TEST_F(PaperBinFlow, NoToTheQuestionChangesNothingAndAnEmptyViewDoesNothing)
{
    ui.answer(A::No);
    EXPECT_FALSE(deleteAt(0, false).changed);
    EXPECT_EQ(states(), (std::vector<qint32>{0, 0, 0, 0, 0}));
    EXPECT_EQ(bin.deletionCounter(), 1);
    EXPECT_EQ(store.view().currentPosition(), 0);

    // With nothing in the view neither the callback nor a question is used, so only the earlier
    // question is counted.
    store.showInView({});
    EXPECT_FALSE(bin.deleteNotes(store, ui, false, [](int) { return Scope::Marked; }).changed);
    EXPECT_EQ(ui.shown().size(), 1u);
}

TEST_F(PaperBinFlow, ThreeMarkedNotesShareOneNumberAndComeBackMarkedTogether)
{
    mark({0, 2, 4});
    // With marked notes the scope callback decides instead of a question. It is told three, and
    // all three notes share the number 2.
    deleteAt(1, false, Scope::Marked);
    EXPECT_EQ(askedCount, 3);
    EXPECT_EQ(states(), (std::vector<qint32>{2, 0, 2, 0, 2}));
    EXPECT_EQ(viewTitles(), (QStringList{"N1", "N3"}));
    EXPECT_TRUE(ui.shown().empty());

    const std::optional<PaperBin::UndoOutcome> undone = bin.undo(store);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->message, QStringLiteral("3 Notiz(en) wurde(n) wieder hergestellt."));
    // Index 4, the last of the restored notes, is the one to select.
    EXPECT_EQ(undone->indexToSelect, 4);
    EXPECT_EQ(states(), (std::vector<qint32>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(store.notes()[0].Marked && store.notes()[2].Marked && store.notes()[4].Marked);
    EXPECT_FALSE(bin.canUndo());
    EXPECT_FALSE(bin.undo(store));
}

TEST_F(PaperBinFlow, WithMarksTheCurrentNoteAloneGoesWithoutAQuestion)
{
    mark({0, 2});
    // Choosing Current while marks exist deletes only the current row, N1, and asks nothing.
    deleteAt(1, false, Scope::Current);
    EXPECT_EQ(states(), (std::vector<qint32>{0, 2, 0, 0, 0}));
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(PaperBinFlow, InsideTheBinNotesAreRemovedForGoodAndNeverListedAgain)
{
    ui.hold(Qt::ShiftModifier);
    mark({0, 1, 2});
    deleteAt(0, false, Scope::Marked); // N0, N1, N2 into the bin with number 2
    showBin();
    EXPECT_EQ(viewTitles(), (QStringList{"N0", "N1", "N2"}));

    ui.hold(Qt::NoModifier);
    store.notes()[0].Marked = false;
    store.notes()[1].Marked = false;
    store.notes()[2].Marked = false;
    ui.answer(A::Yes);
    // Inside the bin a single note gets the final-deletion question and goes to -2 without taking
    // a new number, so the counter stays at 2.
    deleteAt(0, true);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].caption, QStringLiteral("Endgültiges Löschen bestätigen"));
    EXPECT_TRUE(ui.shown()[0].text.endsWith(
        QStringLiteral("wirklich ENDGÜLTIG aus dem Papierkorb löschen?\r\rLöschen kann NICHT rückgängig "
                       "gemacht werden!!!")));
    EXPECT_EQ(store.notes()[0].Deleted, -2);
    EXPECT_EQ(bin.deletionCounter(), 2);

    mark({1});
    // A marked deletion inside the bin does take a number, 3, which the later undo finds on no
    // note.
    deleteAt(0, true, Scope::Marked);
    EXPECT_EQ(bin.deletionCounter(), 3);
    EXPECT_EQ(states(), (std::vector<qint32>{-2, -2, 2, 0, 0}));
    showBin();
    EXPECT_EQ(viewTitles(), QStringList{"N2"});
    // N2 was not marked and stays in the bin; the all-notes view lists only N3 and N4.
    show(CategoryNames::All);
    EXPECT_EQ(viewTitles(), (QStringList{"N3", "N4"}));

    // The marked deletion inside the bin enables the undo, which finds nothing of its number.
    const std::optional<PaperBin::UndoOutcome> undone = bin.undo(store);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->message, QStringLiteral("0 Notiz(en) wurde(n) wieder hergestellt."));
    EXPECT_EQ(states(), (std::vector<qint32>{-2, -2, 2, 0, 0}));
}

TEST_F(PaperBinFlow, UndoOfANoteThatLeftTheBinDoesNothingAndSaysSo)
{
    ui.hold(Qt::ShiftModifier);
    deleteAt(2, false);
    showBin();
    // N2, the only binned note, is the current row and is restored, so the recorded deletion no
    // longer has a note in the bin.
    ASSERT_TRUE(PaperBin::restoreCurrent(store));
    // Clearing the flag shows that the undo that finds nothing leaves the store unmodified.
    session.setModified(false);
    const std::optional<PaperBin::UndoOutcome> undone = bin.undo(store);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->message, PaperBinTexts::NotInBinAnyMore);
    EXPECT_FALSE(undone->changed);
    EXPECT_FALSE(store.isModified());

    // A single undo that still finds its note.
    show(QStringLiteral("K"));
    deleteAt(0, false);
    ASSERT_TRUE(bin.canUndo());
    EXPECT_EQ(bin.undo(store)->message, QStringLiteral("Eine Notiz wurde wieder hergestellt."));
    EXPECT_EQ(store.notes()[0].Deleted, 0);

    // Closing the file forgets what there was to undo.
    show(QStringLiteral("K"));
    deleteAt(0, false);
    bin.fileClosed();
    EXPECT_FALSE(bin.canUndo());
    EXPECT_FALSE(bin.undo(store));
}

TEST_F(PaperBinFlow, RestoringTheCurrentNoteDropsItsResubmissionRestoringMarkedKeepsIt)
{
    const QString automation =
        QStringLiteral("01.03.2024") + QChar(2) + QStringLiteral("0") + QChar(2) + QStringLiteral("0");
    for (int i = 0; i < store.notes().count(); ++i) {
        store.notes()[i].Deleted = 1;
        store.notes()[i].Automation = automation;
    }
    showBin();
    // With all five in the bin, restoring the last row, N4, makes the new last row, 3, current.
    store.view().setCurrentPosition(4);
    ASSERT_TRUE(PaperBin::restoreCurrent(store));
    EXPECT_EQ(store.notes()[4].Deleted, 0);
    EXPECT_TRUE(store.notes()[4].Automation.isEmpty());
    EXPECT_EQ(store.view().currentPosition(), 3);

    mark({1, 3});
    // restoreMarked brings back N1 and N3, clears their marks and, unlike restoreCurrent, keeps
    // their resubmission data.
    ASSERT_TRUE(PaperBin::restoreMarked(store));
    EXPECT_EQ(states(), (std::vector<qint32>{1, 0, 1, 0, 0}));
    EXPECT_EQ(store.notes()[1].Automation, automation);
    EXPECT_FALSE(store.notes()[1].Marked);

    // A live note shown elsewhere is left alone.
    show(QStringLiteral("K"));
    EXPECT_FALSE(PaperBin::restoreCurrent(store));
}

// The status bar's count of live notes is remembered between views; every move into or out of the
// bin must make it count again, without the view being filled anew.
TEST_F(PaperBinFlow, TheLiveNoteCountFollowsEveryMoveIntoAndOutOfTheBin)
{
    // Whoever hears of a change may count the live notes at once, as the status bar does: every
    // change is reported when it is complete.
    store.setChangeListener([this] { store.LiveNoteCount(); });
    EXPECT_EQ(store.LiveNoteCount(), 5);
    ui.answer(A::Yes);
    deleteAt(0, false);
    EXPECT_EQ(store.LiveNoteCount(), 4);
    mark({1, 2});
    deleteAt(0, false, Scope::Marked);
    // N0 is already gone, so the marked deletion takes N1 and N2 and leaves two live notes; the
    // undo brings both back.
    EXPECT_EQ(store.LiveNoteCount(), 2);
    ASSERT_TRUE(bin.undo(store));
    EXPECT_EQ(store.LiveNoteCount(), 4);

    showBin(); // N0
    EXPECT_EQ(store.LiveNoteCount(), 4);
    ASSERT_TRUE(PaperBin::restoreCurrent(store));
    EXPECT_EQ(store.LiveNoteCount(), 5);

    show(QStringLiteral("K"));
    // Undo left N1 and N2 marked, so the marked deletion takes them again.
    deleteAt(0, false, Scope::Marked); // N1 and N2, still marked
    EXPECT_EQ(store.LiveNoteCount(), 3);
    showBin();
    EXPECT_EQ(store.LiveNoteCount(), 3);
    ASSERT_TRUE(PaperBin::restoreMarked(store));
    EXPECT_EQ(store.LiveNoteCount(), 5);

    // moveToBin moves the note at index 4 without using the view or any interaction, and the count
    // still follows.
    bin.moveToBin(store, 4);
    EXPECT_EQ(store.LiveNoteCount(), 4);
}

class Emptying : public PaperBinFlow
{
protected:
    // Creates an empty file so that a link points at something that exists.
    QString file(const char *name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    // Builds a link entry from the path, the 0x03 separator and a second value.
    static QString link(const QString &path) { return path + QChar(3) + QStringLiteral("01.01.2024"); }

    void SetUp() override
    {
        PaperBinFlow::SetUp();
        const QString sep(QChar(2));
        // N0 links an existing and a missing file plus a picture. N1 links a file that the live N3
        // also links. Only N0 and N1 go into the bin.
        store.notes()[0].Dateiliste =
            link(file("a.txt")) + sep + link(dir.filePath(QStringLiteral("fehlt.txt")));
        store.notes()[0].PicturePath = link(file("b.png"));
        store.notes()[1].Dateiliste = link(file("geteilt.txt"));
        store.notes()[3].Dateiliste = link(dir.filePath(QStringLiteral("geteilt.txt"))); // stays live
        store.notes()[0].Deleted = 2;
        store.notes()[1].Deleted = 2;
        showBin();
    }

    QTemporaryDir dir;
};

TEST_F(Emptying, CountsTheLinksAndKeepsTheFilesUnlessAsked)
{
    PaperBinEmptying emptying(store);
    EXPECT_EQ(emptying.infoText(),
              QStringLiteral("Wollen Sie alle (2) im Papierkorb liegenden Notizen wirklich "
                             "ENDGÜLTIG löschen?\r\rLöschen kann NICHT rückgängig gemacht werden!!!"));
    // Only binned notes count: N0's two list entries and N1's one give 3 general files, and N0's
    // picture gives 1, the missing file included.
    EXPECT_EQ(PaperBinEmptying::filesInfoText(emptying.linkCounts()),
              QStringLiteral("(Allg. Dateien: 3, Bilddateien: 1)"));
    // Declining file deletion returns no paths and leaves the files on disk, but both binned notes
    // still go to -2.
    EXPECT_TRUE(emptying.empty(false).isEmpty());
    EXPECT_EQ(states(), (std::vector<qint32>{-2, -2, 0, 0, 0}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.txt"))));
    EXPECT_TRUE(store.isModified());
}

TEST_F(Emptying, DeletesTheLinkedFilesThatExistButNotThoseALiveNoteStillLinks)
{
    // "fehlt.txt" does not exist and "geteilt.txt" is still linked by the live N3, so only a.txt
    // and b.png are deleted, in that order.
    const QStringList deleted = PaperBinEmptying(store).empty(true);
    EXPECT_EQ(deleted,
              (QStringList{dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.png"))}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("geteilt.txt"))));
    EXPECT_EQ(states(), (std::vector<qint32>{-2, -2, 0, 0, 0}));
}

} // namespace
