/*
 * Checks how ViewList and its key comparison ViewKeyOrder order entries, both directly and through
 * NoteStore, which fills a view from its notes. Expected orders come either from literal lists or
 * from a case-insensitive QCollator of the same locale, so the view's keys are held to the
 * collator's results. Several cases compare a list filled by one assign call with one filled by
 * add, or a reused list with a fresh one, so any state kept between fills must never change the
 * order. The remaining cases cover find, the current position, incremental title search, row
 * mapping and re-sorting by another field.
 */
#include "store/ViewList.h"
#include "store/NoteStore.h"
#include "store/ViewKeyOrder.h"

#include <QCollator>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// German collation throughout, where the expected lists place Ä and Ö beside A and O rather than
// after Z.
const QLocale German(QLocale::German, QLocale::Germany);

// Keys in display order, from position 0 up to count() - 1.
QStringList keysInOrder(const ViewList &view)
{
    QStringList keys;
    for (int i = 0; i < view.count(); ++i)
        keys << view.key(i);
    return keys;
}

// The note indices behind each position, which show how ties between equal keys were broken where
// keysInOrder cannot.
std::vector<int> indicesInOrder(const ViewList &view)
{
    std::vector<int> indices;
    for (int i = 0; i < view.count(); ++i)
        indices.push_back(view.index(i));
    return indices;
}

// A store with one note per title, in this order.
NoteStore storeWithTitles(const QStringList &titles)
{
    // Each index returned by append is collected so that showInView receives every note, and the
    // view is then read through store.view().
    NoteStore store(German);
    std::vector<int> all;
    for (const QString &title : titles) {
        TNotiz note;
        note.Stichwort = title;
        all.push_back(store.notes().append(note));
    }
    store.showInView(all);
    return store;
}

// The empty title is shown as "-" and sorts before the letters, "apfel" and "Äpfel" stay next to
// each other, and "Zebra" comes last despite its capital because case is ignored.
TEST(ViewList, SortsIgnoringCaseInTheLocaleCollationWithEmptyKeysAsDash)
{
    const NoteStore store = storeWithTitles({"Zebra", "apfel", "", "Äpfel", "birne", "Öl"});
    EXPECT_EQ(keysInOrder(store.view()), QStringList({"-", "apfel", "Äpfel", "birne", "Öl", "Zebra"}));
}

TEST(ViewList, EqualKeysStandInReverseOrderOfAdding)
{
    // Titles that differ only in letter case count as equal: the one read last comes first.
    const NoteStore store = storeWithTitles({"notiz", "Notiz", "NOTIZ", "anderes"});
    // "anderes" (index 3) sorts first alphabetically, followed by NOTIZ, Notiz and notiz (indices
    // 2, 1, 0), the reverse of the order in which they were appended.
    EXPECT_EQ(indicesInOrder(store.view()), std::vector<int>({3, 2, 1, 0}));
}

// With 17 words spread over 6000 entries, each key repeats hundreds of times, so the order of the
// bulk fill must break every tie exactly as successive adds do.
TEST(ViewList, FillingAtOnceGivesTheOrderOfAddingOneByOne)
{
    // Few distinct keys, so that equal keys are common.
    const QStringList words = {
        "Akte",  "akte", "Bericht",  "Ärger",        "ärger", "-",   "zeit",  "Zeit",
        "äRGER", "2023", "20230101", "202301011200", "99",    "100", "00042", "12345678901234567890",
        "1a"};
    // A fixed seed gives the same word sequence on every run, so a failure can be reproduced.
    QRandomGenerator random(42);
    std::vector<ViewEntry> entries;
    ViewList oneByOne(German);
    // Enough entries for the list to be made and sorted on two threads.
    for (int i = 0; i < 6000; ++i) {
        // The index is the loop counter, so indices run from 0 to 5999 and each appears exactly
        // once.
        const ViewEntry entry{words[int(random.bounded(words.size()))], i};
        entries.push_back(entry);
        oneByOne.add(entry);
    }
    ViewList atOnce(German);
    atOnce.assign(entries);
    EXPECT_EQ(indicesInOrder(atOnce), indicesInOrder(oneByOne));
}

// Random strings of digits, including strings with leading zeros and pairs of different length,
// where the sign of the view's comparison must match QCollator::compare.
TEST(ViewList, KeysOfDigitsSortAsTheCollationSortsThem)
{
    QCollator collator(German);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const ViewKeyOrder order(German);
    QRandomGenerator random(7);
    const auto digits = [&random] {
        QString text;
        // bounded(18) yields 0 to 17, so each string has 1 to 18 digits.
        for (int n = 1 + int(random.bounded(18)); n > 0; --n)
            text += QChar(u'0' + int(random.bounded(10)));
        return text;
    };
    for (int i = 0; i < 2000; ++i) {
        // Where i % 3 is nonzero, b is drawn on its own; otherwise b is a prefix of a, from empty
        // up to all of a, so prefixes and equal strings are compared too.
        const QString a = digits(), b = i % 3 ? digits() : a.left(int(random.bounded(a.size() + 1)));
        const int expected = collator.compare(a, b);
        // Only the sign is compared, so both results are reduced to -1, 0 or 1 before the check.
        const int got = order.compare(order.key(a, -1), order.key(b, -1));
        EXPECT_EQ((got > 0) - (got < 0), (expected > 0) - (expected < 0))
            << a.toStdString() << " " << b.toStdString();
    }
}

// Every ordered pair of texts, in five locales, must compare with the same sign as the byte
// comparison of QCollator's sort keys with case ignored, equality included.
TEST(ViewList, KeysCompareAsTheSortKeysOfQCollatorDo)
{
    // Accents, letter case, decomposed letters, ligatures, punctuation, digits and letters outside
    // Latin-1, in locales whose alphabets order them differently.
    const QStringList texts = {"Zebra",  "apfel",  "Äpfel",   "ÄPFEL",   QString::fromUtf8("A\xCC\x88pfel"),
                               "ß",      "ss",     "SS",      "Straße",  "Strasse",
                               "résumé", "resume", "Resume",  "-",       "--",
                               "a b",    "a-b",    "ab",      "1",       "10",
                               "9",      "2a",     "é",       "e",       "E",
                               "ǅ",      "ﬁ",      "fi",      "Øre",     "Ærø",
                               "åsa",    "Zürich", "Ölkanne", "ölkanne", "ĳ",
                               "中文",   "Привет", "😀",       "",        " ",
                               "a\tb",   "0042",   "Ω"};
    const QLocale locales[] = {German, QLocale::c(), QLocale(QLocale::Swedish, QLocale::Sweden),
                               QLocale(QLocale::Danish, QLocale::Denmark),
                               QLocale(QLocale::French, QLocale::France)};
    for (const QLocale &locale : locales) {
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const ViewKeyOrder order(locale);
        for (const QString &a : texts) {
            for (const QString &b : texts) {
                // Comparing the two sort keys gives the expected order for the pair, independent
                // of QCollator::compare.
                const int expected = collator.sortKey(a).compare(collator.sortKey(b));
                const int got = order.compare(order.key(a, -1), order.key(b, -1));
                EXPECT_EQ((got > 0) - (got < 0), (expected > 0) - (expected < 0))
                    << locale.name().toStdString() << ": " << a.toStdString() << " / " << b.toStdString();
            }
        }
    }
}

// One list is reused for 30 refills while a few keys change, and each refill must match a list
// built fresh from the same entries.
TEST(ViewList, RefillsAfterChangedKeysSortLikeAFreshList)
{
    // The remembered collation keys and ranks must never leave a stale order behind.
    QRandomGenerator random(11);
    const QStringList words = {"Akte", "akte", "Bericht", "Ärger", "Zeit", "-", "Notiz", "notiz", "Öl"};
    std::vector<ViewEntry> all;
    for (int i = 0; i < 200; ++i)
        all.push_back({words[int(random.bounded(words.size()))], i});
    ViewList remembering(German);
    remembering.assign(all);
    for (int round = 0; round < 30; ++round) {
        std::vector<bool> changed(all.size());
        // Keys change only when round % 3 == 0; the condition sits in the loop test, so other
        // rounds skip the loop entirely.
        for (int change = 0; round % 3 == 0 && change < 3; ++change) {
            const auto i = std::size_t(random.bounded(int(all.size())));
            all[i].key = words[int(random.bounded(words.size()))];
            changed[i] = true;
        }
        std::vector<ViewEntry> shown;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Changed entries are always shown so their new keys are used; when round % 4 == 3
            // every entry is shown, otherwise about half are picked at random.
            if (changed[i] || round % 4 == 3 || random.bounded(2))
                shown.push_back(all[i]);
        }
        ViewList fresh(German);
        fresh.assign(shown);
        // Assigning the same entries twice in a row checks that a refill with nothing new keeps
        // the order of the first one.
        for (int again = 0; again < 2; ++again) {
            remembering.assign(shown);
            ASSERT_EQ(indicesInOrder(remembering), indicesInOrder(fresh)) << "round " << round;
        }
    }
}

// Each round uses 30000 texts that shift from round to round, so most keys left over from the
// previous round are no longer in use.
TEST(ViewList, KeysOfChangedTextsMakeRoomWithoutDisturbingTheOrder)
{
    // Every refill with new texts leaves the old keys behind until they take more room than the
    // live ones; dropping them must keep each note's key.
    const QStringList words = {"Akte", "Bericht", "Ärger", "Zeit", "Notiz", "Öl", "Übersicht"};
    ViewList remembering(German);
    for (int round = 0; round < 6; ++round) {
        std::vector<ViewEntry> entries;
        for (int i = 0; i < 30000; ++i)
            entries.push_back(
                {words[(i + round) % words.size()] + QString::number((i * 7919 + round) % 30011), i});
        ViewList fresh(German);
        fresh.assign(entries);
        remembering.assign(entries);
        ASSERT_EQ(indicesInOrder(remembering), indicesInOrder(fresh)) << "round " << round;
        // An entry added after the refill must still get a key of its own: finding it by its
        // lowercase text lands on it, and key() returns the text as it was given.
        remembering.add({QStringLiteral("Mitte"), 30000 + round});
        ASSERT_EQ(remembering.key(remembering.find(QStringLiteral("mitte"))), QStringLiteral("Mitte"));
    }
}

// find returns the first position whose key equals the text with case ignored, or -1 when there is
// none.
TEST(ViewList, FindGivesTheFirstOfTheEqualKeys)
{
    ViewList view(German);
    view.assign({{"b", 0}, {"a", 1}, {"B", 2}, {"c", 3}});
    EXPECT_EQ(view.find("b"), 1);
    // Equal keys stand in reverse order of adding, so "B" (index 2) is at position 1, ahead of "b"
    // (index 0).
    EXPECT_EQ(view.index(view.find("b")), 2);
    // A key that only begins with the text does not count as a match.
    EXPECT_EQ(view.find("bb"), -1);
}

// Adding "a" before "d" moves it from position 1 to 2, removing position 0 moves it back to 1, and
// removing "d" itself leaves no current position (-1).
TEST(ViewList, CurrentPositionStaysOnItsEntryWhenOthersComeAndGo)
{
    ViewList view(German);
    view.assign({{"b", 0}, {"d", 1}});
    view.setCurrentPosition(1); // "d"
    view.add({"a", 2});
    EXPECT_EQ(view.key(view.currentPosition()), "d");
    view.removeAt(0);
    EXPECT_EQ(view.key(view.currentPosition()), "d");
    view.removeAt(view.currentPosition());
    EXPECT_EQ(view.currentPosition(), -1);
}

TEST(ViewList, IncrementalSearchFindsTheFirstTitleBeginningWithTheText)
{
    NoteStore store = storeWithTitles({"Zebra", "Übersicht Projekte", "übersicht alt", "Über", "ab", "Übel"});
    ASSERT_EQ(keysInOrder(store.view()),
              QStringList({"ab", "Übel", "Über", "übersicht alt", "Übersicht Projekte", "Zebra"}));
    // Each typed text maps to the first position whose title begins with it, ignoring case; "abc"
    // finds nothing although "ab" is a title, and "ueber" finds nothing, so ü is not matched as
    // "ue".
    const std::pair<const char *, int> cases[] = {
        {"ü", 1},     {"übe", 1},  {"über", 2}, {"übersicht p", 4},
        {"zebra", 5}, {"abc", -1}, {"x", -1},   {"ueber", -1},
    };
    for (const auto &[typed, position] : cases)
        EXPECT_EQ(store.findTitleBeginning(QString::fromUtf8(typed)), position) << typed;

    // A title changed in place is put into the view again, and found under its new beginning.
    TNotiz &zebra = store.notes()[0];
    zebra.Stichwort = "Abenteuer";
    // Changing Stichwort does not move the note, so its entry is removed by position and the note
    // is added again under its new key.
    store.view().removeAt(store.view().positionOfIndex(0));
    store.addToView(0);
    // "ab" stays at position 0 and sorts before "Abenteuer", so the first title beginning with
    // "abe" is at position 1.
    EXPECT_EQ(store.findTitleBeginning(u"abe"), 1);
}

// While text sort runs down, rows map straight to positions; once it is turned off, row 0 is the
// last position and row 4 the first, and RowToIndex follows, giving note "e" at index 4.
TEST(ViewList, RowsFollowTextSortDown)
{
    NoteStore store = storeWithTitles({"a", "b", "c", "d", "e"});
    EXPECT_EQ(store.RowToPosition(0), 0);
    EXPECT_EQ(store.RowToIndex(1), 1);
    store.setTextSortDown(false);
    EXPECT_EQ(store.RowToPosition(0), 4);
    EXPECT_EQ(store.RowToPosition(4), 0);
    EXPECT_EQ(store.RowToIndex(0), 4);
}

TEST(ViewList, ReSortsWhenTheSortFieldChanges)
{
    NoteStore store = storeWithTitles({"b", "a", "c"});
    store.notes()[0].CreateTime = "20200101000000";
    store.notes()[1].CreateTime = "20210101000000";
    // After the view is refilled, the keys are the creation times, and note 2's empty time is
    // shown as "-", which sorts first.
    store.setSortField("Erfasst");
    store.showInView({0, 1, 2});
    EXPECT_EQ(keysInOrder(store.view()), QStringList({"-", "20200101000000", "20210101000000"}));
}

} // namespace
