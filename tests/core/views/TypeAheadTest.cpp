/*
 * Tests TypeAhead::nextPosition, which gives the next view position whose title begins with the
 * pressed key, or -1. The fixture appends six notes to a NoteStore with a German locale and shows
 * them all in its view. press() then moves the current position only on a result of 0 or more. The
 * tests cover repeated presses cycling through the matches, umlauts, keys with no match, entries
 * added or removed after setup, and an empty view.
 */
#include "views/TypeAhead.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

class TypeAheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char16_t *title : {u"Birne", u"apfel", u"Banane", u"Äpfel", u"Aprikose", u"Kiwi"}) {
            TNotiz note;
            note.Stichwort = QString::fromUtf16(title);
            indices.push_back(store.notes().append(note));
        }
        store.showInView(indices);
    }

    QString currentTitle() const
    {
        return store.notes()[store.view().index(store.view().currentPosition())].Stichwort;
    }

    // Presses a key the way the list does: a position that changes becomes current.
    void press(QChar key)
    {
        if (const int position = TypeAhead::nextPosition(store.view(), key); position >= 0)
            store.view().setCurrentPosition(position);
    }

    NoteStore store{QLocale(QLocale::German, QLocale::Germany)};
    std::vector<int> indices;
};

TEST_F(TypeAheadTest, RepeatedPressesCycleThroughTheTitlesWithThatInitial)
{
    // Starting at Kiwi, the first press of 'a' has to come round to the a-titles, so the search
    // wraps past the end of the view.
    store.view().setCurrentPosition(store.view().find(QStringLiteral("Kiwi")));
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        press(u'a');
        seen << currentTitle();
    }
    // "Äpfel" sorts among the a's but does not begin with "a".
    EXPECT_EQ(seen, (QStringList{u"apfel"_qs, u"Aprikose"_qs, u"apfel"_qs, u"Aprikose"_qs}));
    press(u'B');
    EXPECT_EQ(currentTitle(), u"Banane"_qs);
}

TEST_F(TypeAheadTest, UmlautsAndMissingInitialsBehave)
{
    store.view().setCurrentPosition(0);
    press(u'ä');
    EXPECT_EQ(currentTitle(), u"Äpfel"_qs);
    // Nothing begins with "z": the current note stays, and so does a lone match.
    EXPECT_EQ(TypeAhead::nextPosition(store.view(), u'z'), -1);
    // "Äpfel" is already current and is the only title with that initial, so there is no other
    // position to move to.
    EXPECT_EQ(TypeAhead::nextPosition(store.view(), u'Ä'), -1);
}

TEST_F(TypeAheadTest, AddedAndRemovedEntriesAreFoundAtOnce)
{
    store.view().setCurrentPosition(0);
    EXPECT_EQ(TypeAhead::nextPosition(store.view(), u'z'), -1);
    // add returns the new entry's position, and the very next lookup has to return it.
    const int zebra = store.view().add({QStringLiteral("Zebra"), 99});
    EXPECT_EQ(TypeAhead::nextPosition(store.view(), u'z'), zebra);
    store.view().removeAt(store.view().find(QStringLiteral("Kiwi")));
    store.view().setCurrentPosition(0);
    // After Kiwi is removed, no title begins with 'k', so the result is -1.
    EXPECT_EQ(TypeAhead::nextPosition(store.view(), u'k'), -1);
}

TEST(TypeAheadEmptyTest, AnEmptyViewHasNoPosition)
{
    ViewList view;
    EXPECT_EQ(TypeAhead::nextPosition(view, u'a'), -1);
}

} // namespace
