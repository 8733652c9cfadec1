/*
 * Tests the memos that MemoBoard lays on the desk, working against a live EditorPanel and
 * FileCommands in one shown window. The tests cover laying a note out, typing in both directions
 * between memo and editor, password-protected notes, memo geometry saved and reloaded with the
 * file, deleting with undo, and new short notes. SetUp wires the signals as the main window would.
 * A memo edit refreshes the editor only while it shows that note, editor edits reach the board,
 * and save and load pass through the board. Each test builds notes with addNote, lays them out
 * with layOnDesk, and finds widgets by object name.
 */
#include "memos/MemoBoard.h"
#include "../PanelRig.h"
#include "DirectoriesInTemporaryDir.h"
#include "PinnedClock.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "editing/EditorPanel.h"
#include "editing/NoteText.h"
#include "memos/Tf_OnDesk.h"
#include "store/FileCommands.h"
#include "store/Scrambler.h"
#include "store/StoreTexts.h"
#include "views/PaperBin.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The main editor and the memos over an open file, wired as the main window wires them; saving and
// loading go through the file commands.
class MemoBoardTest : public PanelRig
{
protected:
    void SetUp() override
    {
        // Every path below is built inside this temporary directory, so nothing is written outside
        // it.
        ASSERT_TRUE(dir.isValid());
        directories = DirectoriesIn(dir);
        settings = std::make_unique<AppSettings>(directories.settingsFile);
        commands = std::make_unique<FileCommands>(session, ui, *settings, directories);
        // The file name is set before any save, so commands->save() writes inside the directory
        // and the later load reads the same path.
        session.setCurrentFileName(dir.filePath(QStringLiteral("notizen.dbqbx")));
        place(nullptr, nullptr, editor.notePage());
        // The editor is refreshed only when it shows the memo's note.
        // TypingGoesFromMemoToEditorAndBack depends on this, because it expects the editor to keep
        // another note's "xyz".
        QObject::connect(&board, &MemoBoard::memoTextChanged, [this](int index) {
            if (editor.shownNote() == index)
                editor.showNote(index);
        });
        QObject::connect(&editor, &EditorPanel::noteTextChanged, &board, &MemoBoard::noteTextChanged);
        // Before a save the board writes its memo lines into the file. After a load it rebuilds
        // the memos from them.
        QObject::connect(commands.get(), &FileCommands::aboutToSave, &board, &MemoBoard::storeInFile);
        QObject::connect(commands.get(), &FileCommands::fileLoaded, &board, &MemoBoard::reopenFromFile);
        window.resize(900, 600);
        // The window is shown so that the isVisible checks and the key and mouse events have real
        // widgets to act on.
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Returns the store index, not the note ID. The stored text is given in its stored form, such
    // as with \x02 separators or scrambled, and every note gets the category "Privat".
    int addNote(const QString &title, const QString &stored = {})
    {
        const int index = session.store().createNote();
        TNotiz &note = session.store().notes()[index];
        note.Stichwort = title;
        note.Kategorie = QStringLiteral("Privat");
        note.Notiz = stored;
        return index;
    }

    // The note becomes the current one of the view and of the main editor.
    void makeCurrent(int index)
    {
        ViewList &view = session.store().view();
        view.setCurrentPosition(view.positionOfIndex(index));
        editor.showNote(index);
    }

    // The board's command acts on the current note, so the note is made current first. The result
    // is null when no memo is open for that index, as after a wrong password.
    Tf_OnDesk *layOnDesk(int index)
    {
        makeCurrent(index);
        board.AufWindowsDesktoplegen1Click();
        return board.openMemoOf(index);
    }

    static QPlainTextEdit *textOf(const QWidget *memo)
    {
        return memo->findChild<QPlainTextEdit *>("mOnDesk");
    }

    // Keys typed at the end of an edit of the window that becomes the active one.
    static void type(QPlainTextEdit *edit, const QString &text)
    {
        QApplication::setActiveWindow(edit->window());
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        for (const QChar c : text) {
            // Only a newline gets a key code (Return), so the edit breaks the line. Every other
            // character goes with key 0 and its text. Only press events are sent.
            const int key = c == u'\n' ? int(Qt::Key_Return) : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    // The clock is pinned so that LastTime and the titles of short notes can be compared as
    // literals.
    PinnedClock clock{QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9))};
    Directories directories;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<FileCommands> commands;
    EditorPanel editor{window, session, ui};
    PaperBin bin;
    // Members initialise in declaration order, so editor and bin exist before the board that takes
    // them.
    MemoBoard board{session, ui, bin};
};

TEST_F(MemoBoardTest, TheSameNoteTwiceGivesOneMemo)
{
    const int index = addNote(QStringLiteral("Einkauf"), QStringLiteral("Brot\x02Milch"));
    Tf_OnDesk *memo = layOnDesk(index);
    ASSERT_NE(memo, nullptr);
    // Laying a note on the desk marks the file modified, since the memo becomes part of what is
    // saved.
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(memo->isVisible());
    EXPECT_TRUE(memo->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(memo->windowTitle(), QStringLiteral("Einkauf"));
    EXPECT_EQ(memo->findChild<QLabel *>("lbKat")->text(), QStringLiteral("Privat"));
    // The stored \x02 separator shows as a line break in the memo.
    EXPECT_EQ(textOf(memo)->toPlainText(), QStringLiteral("Brot\nMilch"));
    EXPECT_EQ(textOf(memo)->palette().color(QPalette::Base), QColor(255, 255, 128));
    // While the memo is open, Tag holds the note's ID. Closing or deleting sets it to -1.
    EXPECT_EQ(memo->Tag(), session.store().notes()[index].ID);

    // A right click offers the memo's own menu, not the main editor's.
    QMouseEvent rightClick(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    // The event goes to the viewport, because QPlainTextEdit takes its mouse input there.
    QApplication::sendEvent(textOf(memo)->viewport(), &rightClick);
    auto *popOnDesk = memo->findChild<QMenu *>("PopOnDesk");
    EXPECT_TRUE(popOnDesk->isVisible());
    EXPECT_FALSE(memo->findChild<QMenu *>("rtfPop")->isVisible());
    popOnDesk->hide();

    memo->hide();
    // A hidden memo of the same note is shown again instead of a second one being made.
    EXPECT_EQ(layOnDesk(index), memo);
    EXPECT_EQ(board.memos().size(), 1u);
    EXPECT_TRUE(memo->isVisible());
}

TEST_F(MemoBoardTest, TypingGoesFromMemoToEditorAndBack)
{
    const int other = addNote(QStringLiteral("Andere"), QStringLiteral("xyz"));
    const int index = addNote(QStringLiteral("Liste"), QStringLiteral("Brot"));
    Tf_OnDesk *memo = layOnDesk(index);
    // The flag is cleared so that the later check proves typing alone sets it.
    session.setModified(false);

    // Return then "E", "i" are stored as "Brot", \x02, "Ei". LastTime becomes the pinned clock as
    // digits from year down to seconds.
    type(textOf(memo), QStringLiteral("\nEi"));
    const TNotiz &note = session.store().notes()[index];
    EXPECT_EQ(note.Notiz, QStringLiteral("Brot\x02"
                                         "Ei"));
    EXPECT_EQ(note.LastTime, QStringLiteral("20240307140509"));
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(controls.memo1->toPlainText(), QStringLiteral("Brot\nEi"));

    // Typing in the main editor reaches the memo through the noteTextChanged connection.
    type(controls.memo1, QStringLiteral("er"));
    EXPECT_EQ(textOf(memo)->toPlainText(), QStringLiteral("Brot\nEier"));

    // A memo of a note the editor does not show changes only that note.
    makeCurrent(other);
    type(textOf(memo), QStringLiteral("!"));
    EXPECT_EQ(note.Notiz, QStringLiteral("Brot\x02"
                                         "Eier!"));
    // The editor now shows the other note, so SetUp's index check keeps it from being overwritten.
    EXPECT_EQ(controls.memo1->toPlainText(), QStringLiteral("xyz"));
}

TEST_F(MemoBoardTest, APrivateNoteNeedsThePasswordAndStaysScrambled)
{
    // The encoded password is stored in the file. StoredNoteText then scrambles "1234" with it,
    // and Sichtschutz "-1" marks the note as one that needs the password.
    const QString password = EncodePassword(QStringLiteral("geheim"));
    session.store().setStoredPassword(password);
    const int index =
        addNote(QStringLiteral("Tresor"), StoredNoteText(QStringLiteral("1234"), true, password));
    session.store().notes()[index].Sichtschutz = QStringLiteral("-1");

    // The scripted ui enters this text at the next password prompt. A wrong one leaves no memo and
    // shows WrongPassword.
    ui.enter(QStringLiteral("falsch"));
    EXPECT_EQ(layOnDesk(index), nullptr);
    EXPECT_TRUE(ui.texts().contains(StoreTexts::WrongPassword));
    EXPECT_TRUE(board.memos().empty());

    ui.enter(QStringLiteral("geheim"));
    Tf_OnDesk *memo = layOnDesk(index);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(textOf(memo)->toPlainText(), QStringLiteral("1234"));
    type(textOf(memo), QStringLiteral("5"));
    // After an edit the note is still stored scrambled, and it decodes with the same password to
    // the typed text.
    const QString stored = session.store().notes()[index].Notiz.toString();
    EXPECT_TRUE(stored.startsWith(ScrambledPrefix));
    EXPECT_EQ(EditorNoteText(stored, password), QStringLiteral("12345"));
}

// A closed memo is saved with -1 and stays closed; an open one comes back on the screen, also when
// it was saved left of it. Closing the file frees every memo.
TEST_F(MemoBoardTest, MemosComeBackWithTheFile)
{
    const int kept = addNote(QStringLiteral("Bleibt"));
    const int closed = addNote(QStringLiteral("Zu"));
    Tf_OnDesk *keptMemo = layOnDesk(kept);
    // x = -50 lies left of the screen. It is saved as -50, but the reopened memo comes back at x =
    // 0.
    keptMemo->move(-50, 40);
    // The flag is cleared between moving and resizing, which shows that a resize alone marks the
    // file modified.
    session.setModified(false);
    keptMemo->resize(230, 170);
    EXPECT_TRUE(session.isModified());
    Tf_OnDesk *closedMemo = layOnDesk(closed);
    session.setModified(false);
    closedMemo->close();
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(closedMemo->Tag(), -1);

    ASSERT_TRUE(commands->save().ok());
    QFile file(session.currentFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString keptId = QString::number(session.store().notes()[kept].ID);
    // The section is a "-@Mode:Memos" line followed by one "tag^x^y^width^height" line per memo.
    // The closed memo's line starts with -1, for example "-1^x^y^w^h".
    const QString section = QStringLiteral("-@Mode:Memos\n%1^-50^40^230^170\n-1^%2^%3^%4^%5\n")
                                .arg(keptId)
                                .arg(closedMemo->x())
                                .arg(closedMemo->y())
                                .arg(closedMemo->width())
                                .arg(closedMemo->height());
    // On failure the expected section is printed, to compare it with the file.
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(section)) << section.toStdString();

    ASSERT_TRUE(commands->close());
    EXPECT_TRUE(board.memos().empty());

    // Only the kept memo is rebuilt, because the -1 line stands for a closed one.
    ASSERT_TRUE(commands->load(dir.filePath(QStringLiteral("notizen.dbqbx"))));
    ASSERT_EQ(board.memos().size(), 1u);
    const Tf_OnDesk *reopened = board.memos()[0].get();
    EXPECT_EQ(reopened->windowTitle(), QStringLiteral("Bleibt"));
    EXPECT_EQ(reopened->Tag(), keptId.toInt());
    EXPECT_EQ(QRect(reopened->pos(), reopened->size()), QRect(0, 40, 230, 170));
    EXPECT_TRUE(reopened->isVisible());
    // Rebuilding memos from the loaded file does not count as a change.
    EXPECT_FALSE(session.isModified());
}

TEST_F(MemoBoardTest, DeletingFromTheMemoCanBeUndone)
{
    const int index = addNote(QStringLiteral("Weg damit"));
    Tf_OnDesk *memo = layOnDesk(index);
    int deletions = 0;
    QObject::connect(&board, &MemoBoard::noteDeleted, [&deletions] { ++deletions; });
    // bnMin in the memo is the delete button of its note.
    QToolButton *bnMin = memo->findChild<QToolButton *>("bnMin");

    // With the answer No, the note stays and the memo stays open.
    ui.answer(Interaction::Answer::No);
    bnMin->click();
    EXPECT_EQ(session.store().notes()[index].Deleted, 0);
    EXPECT_TRUE(memo->isVisible());

    session.setModified(false);
    ui.answer(Interaction::Answer::Yes);
    bnMin->click();
    // With Yes, a confirmation was asked first. Its text names the note's title between the \r
    // pairs.
    ASSERT_EQ(ui.shown().back().kind, ScriptedInteraction::Shown::Kind::Ask);
    EXPECT_EQ(ui.shown().back().text,
              QStringLiteral("Wollen Sie die aktuelle Notiz \r\rWeg damit\r\rwirklich löschen?"));
    EXPECT_EQ(ui.shown().back().caption, QStringLiteral("Löschen bestätigen"));
    EXPECT_GT(session.store().notes()[index].Deleted, 0);
    // Deleting puts the paper bin category "@ Papierkorb" first among the categories.
    EXPECT_EQ(session.store().categories().indexOf(u"@ Papierkorb"), 0);
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(session.isModified());
    // The deleted note's memo is hidden and its Tag reset to -1, so it is saved as closed.
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(memo->Tag(), -1);

    ASSERT_TRUE(bin.canUndo());
    // The bin undoes the deletion in the store directly and reports one restored note.
    const std::optional<PaperBin::UndoOutcome> undone = bin.undo(session.store());
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->message, QStringLiteral("Eine Notiz wurde wieder hergestellt."));
    EXPECT_EQ(session.store().notes()[index].Deleted, 0);
}

TEST_F(MemoBoardTest, ShortNotesLieOnTheDeskAtOnce)
{
    session.setCurrentCategory(QStringLiteral("Privat"));
    QStringList events;
    // The event list records the order of the board's signals over both clicks.
    QObject::connect(&board, &MemoBoard::categoriesChanged, [&events] { events << "tree"; });
    // The handler switches the current category as the main window would. After it, the second
    // click finds "Kurznotiz" current and asks for neither a tree update nor a category change.
    QObject::connect(&board, &MemoBoard::categoryRequested, [&events, this](const QString &path) {
        events << path;
        session.setCurrentCategory(path);
    });
    QObject::connect(&board, &MemoBoard::noteAdded, [&events](int) { events << "added"; });

    board.NeueKurznotiz1Click();
    board.NeueKurznotiz1Click();
    // The "tree" and "Kurznotiz" events come only from the first click, and "added" comes from
    // each click.
    EXPECT_EQ(events, QStringList({"tree", "Kurznotiz", "added", "added"}));
    ASSERT_EQ(board.memos().size(), 2u);
    for (const auto &memo : board.memos()) {
        EXPECT_TRUE(memo->isVisible());
        // Each short note is titled with the pinned time as weekday, date and hours:minutes.
        EXPECT_EQ(memo->windowTitle(), QStringLiteral("Do 07.03.2024 14:05"));
    }
    // The two memos belong to two different notes, so their IDs differ.
    EXPECT_NE(board.memos()[0]->Tag(), board.memos()[1]->Tag());
}

} // namespace
