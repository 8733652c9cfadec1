// Two writers of one notes file: another window of the program that has it open, and another
// program (a sync tool, an editor) that changes it behind the open window's back.
#include "FileCommandsRig.h"
#include "FileNodes.h"
#include "PinnedClock.h"
#include "RuntimeDirectoryForTest.h"
#include "store/FileCommandTexts.h"
#include "store/NotesFileLock.h"
#include "store/NotesFileSaver.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace StoreTest;
using Answer = Interaction::Answer;
using Kind = ScriptedInteraction::Shown::Kind;

namespace {

const QDateTime Today(QDate(2024, 5, 10), QTime(12, 0));
const QDateTime Yesterday(QDate(2024, 5, 9), QTime(12, 0));

const QByteArray NotesFile =
    cp1252Lines({header("40"), FieldNames, "-@Mode:Datensatz", fields({"1", "0", "", "Alt"})});

QString openElsewhereQuestion(const QString &file)
{
    return "Die Datei " + file +
           " ist bereits in einem anderen Fenster von Quillbox geöffnet.\r\r"
           "Möchten Sie die Datei trotzdem öffnen?";
}

QString changedQuestion(const QString &file)
{
    return "Die Datei " + file +
           " wurde seit dem Laden von einem anderen Programm geändert. Möchten Sie "
           "die Datei trotzdem überschreiben?";
}

// What another program does that is hardest to notice: a change that keeps the file's size and
// modification time.
void changeKeepingSizeAndTime(const QString &path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    QByteArray bytes = TestFileBytes(path);
    const qsizetype at = bytes.indexOf("Alt");
    ASSERT_GE(at, 0);
    bytes[at + 2] = 'x';
    ASSERT_TRUE(WriteTestFile(path, bytes));
    ASSERT_TRUE(SetModificationTime(path, modified));
}

// A lock file as a program leaves it that ended without releasing it: a real lock's content with
// the number of a process that is gone.
void leaveStaleLock(const QString &lockFileName)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockFileName).absolutePath()));
    QByteArray content;
    {
        QLockFile live(lockFileName);
        ASSERT_TRUE(live.tryLock(0));
        content = TestFileBytes(lockFileName);
    }
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    content = QByteArray::number(gone) + content.mid(content.indexOf('\n'));
    ASSERT_TRUE(WriteTestFile(lockFileName, content));
}

class TwoWriters : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(WriteTestFile(file, NotesFile)); }

    RuntimeDirectoryForTest runtime;
    FileCommandsRig here;
    const QString file = here.path("notes.dbqbx");
};

TEST_F(TwoWriters, AFileOpenInAnotherWindowIsOpenedThereOnlyWhenTheUserWants)
{
    // The other window opened the file through a link; it is the same file all the same.
    FileCommandsRig there;
    const QString link = there.path("verknuepft.dbqbx");
    ASSERT_TRUE(MakeSymlink(file, link));
    ASSERT_TRUE(there.commands.load(link));
    EXPECT_TRUE(there.ui.shown().empty());
    // The lock is kept in the runtime directory, nothing appears beside the notes file.
    EXPECT_TRUE(QFileInfo::exists(NotesFileLock::lockFileName(file)));
    EXPECT_TRUE(NotesFileLock::lockFileName(file).startsWith(runtime.path() + u'/'));
    EXPECT_EQ(QDir(here.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.dbqbx"});

    // Refused, the file open here stays open, without a question about its changes.
    const QString other = here.path("andere.dbqbx");
    ASSERT_TRUE(WriteTestFile(other, NotesFile));
    ASSERT_TRUE(here.commands.load(other));
    here.addNote("Ungesichert");
    here.ui.answer(Answer::No);
    EXPECT_FALSE(here.commands.reopen(file));
    EXPECT_EQ(here.ui.texts(), QStringList{openElsewhereQuestion(file)});
    EXPECT_EQ(here.session.currentFileName(), other);
    EXPECT_TRUE(here.session.isModified());

    here.ui.clear();
    here.ui.answer(Answer::Yes); // open it all the same
    here.ui.answer(Answer::No);  // and drop the changes of the other file
    ASSERT_TRUE(here.commands.reopen(file));
    EXPECT_EQ(here.ui.texts().value(0), openElsewhereQuestion(file));
    EXPECT_EQ(here.session.currentFileName(), file);
    ASSERT_EQ(here.store().notes().count(), 1);
    EXPECT_EQ(here.store().notes()[0].Stichwort, "Alt");

    // The window that holds the lock opens its own file again without asking.
    there.ui.clear();
    ASSERT_TRUE(there.commands.reopen(link));
    EXPECT_TRUE(there.ui.shown().empty());
}

TEST_F(TwoWriters, ALockLeftByAProgramThatIsGoneIsTakenOverSilently)
{
    leaveStaleLock(NotesFileLock::lockFileName(file));
    ASSERT_TRUE(here.commands.load(file));
    EXPECT_TRUE(here.ui.shown().empty());
    NotesFileLock another(file);
    EXPECT_EQ(another.tryLock(), NotesFileLock::State::HeldElsewhere);

    // Closing the file frees it for others.
    ASSERT_TRUE(here.commands.close());
    EXPECT_EQ(another.tryLock(), NotesFileLock::State::Held);
}

// The answers to a file changed behind the window's back. The backup is due for its daily refresh,
// so writing anything too early would show in it as well as in the file.
struct ChangedOnDiskCase
{
    const char *name;
    Answer answer;
};

class ChangedOnDisk : public TwoWriters, public ::testing::WithParamInterface<ChangedOnDiskCase>
{
protected:
    PinnedClock clock{Today};
    const QString backup = here.path("notes.bak");
    const QString copy = here.path("kopie.dbqbx");
};

TEST_P(ChangedOnDisk, NothingIsWrittenBeforeTheUserAnswers)
{
    ASSERT_TRUE(WriteTestFile(backup, "gestern"));
    ASSERT_TRUE(SetModificationTime(backup, Yesterday));
    ASSERT_TRUE(here.commands.load(file));
    here.addNote("Hier");
    changeKeepingSizeAndTime(file);
    const QByteArray theirs = TestFileBytes(file);

    here.ui.answer(GetParam().answer);
    if (GetParam().answer == Answer::No)
        here.ui.enter(copy);
    const Status saved = here.commands.save();
    ASSERT_EQ(here.ui.texts().value(0), changedQuestion(file));

    switch (GetParam().answer) {
    case Answer::Yes:
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        EXPECT_TRUE(TestFileBytes(file).contains("Hier"));
        EXPECT_EQ(TestFileBytes(backup), theirs); // their version is the day's backup
        EXPECT_FALSE(here.session.isModified());
        break;
    case Answer::No:
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_EQ(here.ui.shown().size(), 2u);
        EXPECT_EQ(here.ui.shown()[1].kind, Kind::SaveFile);
        EXPECT_EQ(here.ui.shown()[1].text, "Speichern unter");
        EXPECT_EQ(TestFileBytes(file), theirs);
        EXPECT_EQ(TestFileBytes(backup), QByteArray("gestern"));
        EXPECT_TRUE(TestFileBytes(copy).contains("Hier"));
        EXPECT_EQ(here.session.currentFileName(), copy);
        EXPECT_FALSE(here.session.isModified());
        break;
    default:
        EXPECT_TRUE(saved.isCancelled());
        EXPECT_EQ(here.ui.shown().size(), 1u);
        EXPECT_EQ(TestFileBytes(file), theirs);
        EXPECT_EQ(TestFileBytes(backup), QByteArray("gestern"));
        EXPECT_TRUE(here.session.isModified());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedOnDisk,
                         ::testing::Values(ChangedOnDiskCase{"Ja", Answer::Yes},
                                           ChangedOnDiskCase{"Nein", Answer::No},
                                           ChangedOnDiskCase{"Abbrechen", Answer::Cancel}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TwoWriters, TheAutomaticSaveAtExitAsksTheSame)
{
    ASSERT_TRUE(here.commands.load(file));
    here.commands.setAutoSave(true);
    here.addNote("Hier");
    changeKeepingSizeAndTime(file);

    here.ui.answer(Answer::Yes);
    EXPECT_TRUE(here.commands.saveIfWanted(QStringLiteral("Jetzt sichern?")));
    EXPECT_EQ(here.ui.texts(), QStringList{changedQuestion(file)});
    EXPECT_TRUE(TestFileBytes(file).contains("Hier"));
}

TEST_F(TwoWriters, SavesOverNothingButTheirOwnWorkWithoutAsking)
{
    // A text longer than the checksum's blocks, so that the written bytes and those read back are
    // handed to it in different pieces.
    const QString longText(200'000, u'x');
    const std::function<void(const QString &)> meanwhile[] = {
        [](const QString &) {},
        // A sync tool that fetched the file back: the same bytes, a new time.
        [](const QString &path) {
            const QByteArray same = TestFileBytes(path);
            ASSERT_TRUE(WriteTestFile(path, same));
            ASSERT_TRUE(SetModificationTime(path, QDateTime::currentDateTime().addSecs(60)));
        },
        // Deleted: writing it anew overwrites nobody's work.
        [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); },
    };
    for (std::size_t i = 0; i < std::size(meanwhile); ++i) {
        SCOPED_TRACE(i);
        FileCommandsRig rig;
        const QString real = rig.path("echt.dbqbx");
        const QString link = rig.path("notes.dbqbx");
        ASSERT_TRUE(WriteTestFile(real, NotesFile));
        ASSERT_TRUE(MakeSymlink(real, link));
        ASSERT_TRUE(rig.commands.load(link));
        for (const char *title : {"Erste", "Zweite"}) {
            rig.addNote(title, longText);
            meanwhile[i](real);
            const Status saved = rig.commands.save();
            ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        }
        EXPECT_TRUE(rig.ui.shown().empty()) << rig.ui.texts().join(" | ").toStdString();
        EXPECT_TRUE(S_ISLNK(NodeStatus(link).st_mode));
        EXPECT_TRUE(TestFileBytes(real).contains("Zweite"));
    }
}

} // namespace
