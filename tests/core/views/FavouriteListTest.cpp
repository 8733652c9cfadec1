/*
 * Tests FavouriteList over a Session's store: adding favourites, resolving them to note indices by
 * id, showing favourites whose note is gone, removing rows and copying a private note's text. The
 * fixture adds notes through the session's store, and captions() reads the items in the order the
 * list offers them. ScriptedInteraction answers password questions and records messages and
 * prompts.
 */
#include "views/FavouriteList.h"
#include "QStringPrinter.h"
#include "ScriptedInteraction.h"
#include "app/Session.h"
#include "store/Scrambler.h"
#include "store/StoreTexts.h"
#include "views/FavouriteTexts.h"

#include <gtest/gtest.h>

namespace {

class Favourites : public ::testing::Test
{
protected:
    int addNote(qint32 id, const QString &title, const QString &text = {}, bool isPrivate = false)
    {
        TNotiz note;
        note.ID = id;
        note.Stichwort = title;
        note.Kategorie = QStringLiteral("Privat");
        note.Notiz = text;
        note.Sichtschutz = isPrivate ? QStringLiteral("-1") : QStringLiteral("0");
        // Returns the note's store index, which the list's addNote takes.
        return session.store().notes().append(note);
    }
    QStringList captions() const
    {
        QStringList result;
        for (const FavouriteList::Item &item : favourites.items())
            result << item.caption;
        return result;
    }

    Session session;
    ScriptedInteraction ui;
    FavouriteList favourites{session};
};

TEST_F(Favourites, LeadToTheirNoteByIdWhateverItsTitleBecame)
{
    const int index = addNote(7, QStringLiteral("Einkauf"));
    ASSERT_TRUE(favourites.addNote(index, ui));
    // Adding the same note twice is accepted and yields two items.
    ASSERT_TRUE(favourites.addNote(index, ui));
    EXPECT_TRUE(session.isModified());
    // After the rename, the caption stays 'Einkauf' because it comes from the stored favourite
    // line. noteIndex still finds the note by its id, 7.
    session.store().notes()[index].Stichwort = QStringLiteral("Wocheneinkauf");

    EXPECT_EQ(captions(), QStringList({"Einkauf", "Einkauf"}));
    for (const FavouriteList::Item &item : favourites.items())
        EXPECT_EQ(favourites.noteIndex(item.noteId), index);
    EXPECT_EQ(session.store().favourites().at(0), QStringLiteral("Einkauf\x02"
                                                                 "7"));
}

TEST_F(Favourites, WhoseNoteIsGoneAreKeptAndShownAsSuchForRemoval)
{
    addNote(1, QStringLiteral("Da"));
    session.store().notes()[addNote(2, QStringLiteral("Im Papierkorb"))].Deleted = 3;
    // Each line is a title, 0x02 and an id. The four cover a live note, a note with deleted value
    // 3, an id no note has, and an id that is not a number.
    for (const char *line : {"Da\x02"
                             "1",
                             "Gelöscht\x02"
                             "2",
                             "Nie da\x02"
                             "99",
                             "Kaputt\x02x"})
        session.store().favourites().add(QString::fromUtf8(line));

    const std::vector<FavouriteList::Item> items = favourites.items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(favourites.noteIndex(items[0].noteId), 0);
    // Only the live note resolves. The note with deleted value 3 counts as gone, like the missing
    // id and the unreadable one.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(favourites.noteIndex(items[i].noteId), -1) << i;
    EXPECT_FALSE(favourites.clipboardText(items[2].noteId, ui));
    const QString gone = FavouriteTexts::MissingNoteMark;
    // Removal captions come sorted, with the missing mark appended to gone ones, while the stored
    // list keeps all four lines.
    EXPECT_EQ(favourites.removalCaptions(),
              QStringList({"Da", "Gelöscht" + gone, "Kaputt" + gone, "Nie da" + gone}));
    EXPECT_EQ(session.store().favourites().count(), 4);
}

TEST_F(Favourites, RemovingTwoOfThreeLeavesOneAndMarksTheFileChanged)
{
    for (const char *title : {"A", "B", "C"})
        favourites.addNote(addNote(session.store().notes().count() + 1, QString::fromLatin1(title)), ui);
    session.setModified(false);

    // Rows are given out of order. Removing rows 2 and 0 leaves only 'B' and sets the modified
    // flag.
    favourites.removeRows({2, 0});
    EXPECT_EQ(captions(), QStringList({"B"}));
    EXPECT_TRUE(session.isModified());
}

TEST_F(Favourites, OfAPrivateNoteNeedThePasswordToBeAddedOrCopied)
{
    const QString password = EncodePassword(QStringLiteral("geheim"));
    session.store().setStoredPassword(password);
    const int index =
        addNote(4, QStringLiteral("Konto"), ScrambleText(QStringLiteral("PIN\x02"
                                                                        "1234"),
                                                         password),
                true);

    // A wrong password makes addNote fail, add nothing and report WrongPassword. The right
    // password lets it succeed.
    ui.enter(QStringLiteral("falsch"));
    EXPECT_FALSE(favourites.addNote(index, ui));
    EXPECT_TRUE(session.store().favourites().isEmpty());
    EXPECT_EQ(ui.texts().last(), StoreTexts::WrongPassword);

    ui.enter(QStringLiteral("geheim"));
    ASSERT_TRUE(favourites.addNote(index, ui));
    const std::optional<qint32> id = favourites.items().front().noteId;

    ui.clear();
    // Cancelling the password question makes clipboardText fail. The right answer yields the text
    // with LF between lines, where FavouriteFile copies use CRLF.
    ui.cancelInput();
    EXPECT_FALSE(favourites.clipboardText(id, ui));
    ui.enter(QStringLiteral("geheim"));
    EXPECT_EQ(favourites.clipboardText(id, ui), QStringLiteral("PIN\n1234"));
    EXPECT_EQ(ui.shown().front().kind, ScriptedInteraction::Shown::Kind::Password);

    // Released privacy screen: no question.
    session.setReleaseToken(QStringLiteral("geheim"));
    // With the release token set to the typed password, copying asks no question.
    ui.clear();
    EXPECT_EQ(favourites.clipboardText(id, ui), QStringLiteral("PIN\n1234"));
    EXPECT_TRUE(ui.shown().empty());
}

} // namespace
