/*
 * Exercises searching, replacing and the search history. NoteSearch takes a SearchRequest and the
 * scrambling key and returns the indices of the notes it finds; the tests turn those indices back
 * into titles. NoteReplace walks the same kind of hits in a NoteStore and asks a
 * ScriptedInteraction before each change, so the answers a test queues beforehand steer the whole
 * run. The history tests write and read entries through a SettingsFile in a temporary directory.
 * Scrambled texts are built with ScrambleText under one shared key, so search and replace must
 * unscramble them to see any hit.
 */
#include "views/NoteSearch.h"
#include "ScriptedInteraction.h"
#include "app/SettingsFile.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"
#include "store/Scrambler.h"
#include "views/NoteReplace.h"
#include "views/NoteSearchHistory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One key serves both for scrambling the test texts and for the searches and replaces, so hits
// inside scrambled values can be unscrambled.
const QString Key = EncodePassword(QStringLiteral("pw"));

// Builds a live note. The text is stored as given, so a caller passes an already scrambled value
// when it wants one.
TNotiz note(int id, const char16_t *title, const char16_t *category, const QString &text = {},
            const char16_t *keywords = u"")
{
    TNotiz n;
    n.ID = id;
    n.Stichwort = QString::fromUtf16(title);
    n.Kategorie = QString::fromUtf16(category);
    n.Notiz = text;
    n.Schlagwort = QString::fromUtf16(keywords);
    return n;
}

// Titles stand for the notes in the expectations.
class SearchCollection
{
public:
    // Seven notes cover the expected cases: folding of umlauts, a sub-category, a scrambled text
    // with keywords, a note in the paper bin, a removed note, a link list, and a text outside
    // Windows-1252.
    SearchCollection()
    {
        notes.append(note(1, u"Übersicht", u"Arbeit", QStringLiteral("Ü-Notiz")));
        notes.append(note(2, u"übung", u"Arbeit\\Kunden", {}, u"kunde"));
        notes.append(
            note(3, u"Geheim", u"Privat", ScrambleText(QStringLiteral("Passwort ist Blume"), Key), u"q"));
        // Deleted 2 puts this note in the paper bin, and -2 below removes the next one; none of
        // the cases expects either among the hits.
        TNotiz binned = note(4, u"Im Papierkorb", u"Arbeit");
        binned.Deleted = 2;
        notes.append(binned);
        TNotiz shopping = note(5, u"Einkauf", u"Privat");
        // The path comes before the 0x03 separator, and the searches for "liste" match inside it.
        shopping.Dateiliste = QStringLiteral("/tmp/liste.txt") + QChar(0x03) + QStringLiteral("01.01.2024");
        notes.append(shopping);
        TNotiz removed = note(6, u"Entfernt", u"Arbeit");
        removed.Deleted = -2;
        notes.append(removed);
        // A text with characters outside Windows-1252 is held in UTF-16, the others in bytes.
        notes.append(note(7, u"Gruß", u"Sprachen", QStringLiteral("Привет Ämter"), u"sprache"));
    }

    // Maps the found indices back to titles in the order given, so a test checks both which notes
    // were found and their order.
    QStringList titles(const std::vector<int> &indices) const
    {
        QStringList result;
        for (int i : indices)
            result << notes[i].Stichwort;
        return result;
    }

    NoteCollection notes;
};

// One search: the field name as the dialog offers it, the text, the category path, whether
// scrambled values are searched, whether sub-categories count, and the expected titles.
struct SearchCase
{
    const char16_t *field;
    const char16_t *text;
    const char16_t *category;
    bool alsoProtected;
    bool showAllInNode;
    const char16_t *expected; // titles joined by ","
};

// Lets gtest name a failing case by its field, text and category instead of printing raw bytes.
void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.field).toStdString() << " \"" << QString::fromUtf16(c.text).toStdString()
        << "\" in " << QString::fromUtf16(c.category).toStdString() << (c.alsoProtected ? " +protected" : "")
        << (c.showAllInNode ? "" : " -sub");
}

class NoteSearchTest : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(NoteSearchTest, FindsTheLiveNotesWithAHit)
{
    const SearchCase &c = GetParam();
    SearchCollection collection;
    SearchRequest request;
    request.field = QString::fromUtf16(c.field);
    request.text = QString::fromUtf16(c.text);
    request.category = QString::fromUtf16(c.category);
    request.alsoProtected = c.alsoProtected;
    request.showAllInNode = c.showAllInNode;
    const QString expected = QString::fromUtf16(c.expected);
    // An empty expected string means no hits, because splitting it would give a list holding one
    // empty title.
    EXPECT_EQ(collection.titles(NoteSearch(request, Key).find(collection.notes)),
              expected.isEmpty() ? QStringList() : expected.split(QLatin1Char(',')));
}

// Traced examples: "BERSICHT" finds "Übersicht" because ASCII letters fold, while "ü-notiz" misses
// "Ü-Notiz" and "привет" misses "Привет" because those letters do not fold. In all fields without
// the option, "geheim" still hits the title, which comes before the scrambled text, but "q" in the
// keywords after it does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoteSearchTest,
    ::testing::Values(
        // Only ASCII letters are folded.
        SearchCase{u"Stichwort", u"Ü", u"Alle Kategorien", false, true, u"Übersicht"},
        SearchCase{u"Stichwort", u"ü", u"Alle Kategorien", false, true, u"übung"},
        SearchCase{u"Stichwort", u"BERSICHT", u"Alle Kategorien", false, true, u"Übersicht"},
        SearchCase{u"Notiz", u"Ü-NOTIZ", u"Alle Kategorien", false, true, u"Übersicht"},
        SearchCase{u"Notiz", u"ü-notiz", u"Alle Kategorien", false, true, u""},
        SearchCase{u"Notiz", u"ÄMTER", u"Alle Kategorien", false, true, u"Gruß"},
        SearchCase{u"Notiz", u"привет", u"Alle Kategorien", false, true, u""},
        SearchCase{u"Alle Felder", u"Привет", u"Alle Kategorien", false, true, u"Gruß"},
        // An empty text finds empty values; the paper bin and removed notes never take part.
        SearchCase{u"Schlagwort", u"", u"Alle Kategorien", false, true, u"Übersicht,Einkauf"},
        // Scrambled values need the option.
        SearchCase{u"Notiz", u"blume", u"Alle Kategorien", false, true, u""},
        SearchCase{u"Notiz", u"blume", u"Alle Kategorien", true, true, u"Geheim"},
        SearchCase{u"Alle Felder", u"blume", u"Alle Kategorien", true, true, u"Geheim"},
        // In all fields a scrambled text ends the look at the note, fields before it still count.
        SearchCase{u"Alle Felder", u"geheim", u"Alle Kategorien", false, true, u"Geheim"},
        SearchCase{u"Alle Felder", u"q", u"Alle Kategorien", false, true, u""},
        SearchCase{u"Alle Felder", u"q", u"Alle Kategorien", true, true, u"Geheim"},
        // Link lists are part of all fields, and searchable on their own.
        SearchCase{u"Alle Felder", u"liste.TXT", u"Alle Kategorien", false, true, u"Einkauf"},
        SearchCase{u"[Dateiliste]", u"liste", u"Alle Kategorien", false, true, u"Einkauf"},
        SearchCase{u"Notiz", u"liste", u"Alle Kategorien", false, true, u""},
        // The category and its sub-categories.
        SearchCase{u"Kategorie", u"arbeit", u"Arbeit", false, true, u"Übersicht,übung"},
        SearchCase{u"Kategorie", u"arbeit", u"Arbeit", false, false, u"Übersicht"},
        // Any empty field is a hit for an empty text, also one before a scrambled text.
        SearchCase{u"Alle Felder", u"", u"Privat", false, true, u"Geheim,Einkauf"}));

// Characters 1, 2 and 3 each become one blank, so the three in a row leave three blanks between a
// and b.
TEST(NoteSearchTest, SeparatorsInTheSearchTextBecomeBlanks)
{
    EXPECT_EQ(NotesFileFormat::separatorsAsBlanks(QStringLiteral("a") + QChar(1) + QChar(2) + QChar(3) +
                                                  QStringLiteral("b")),
              QStringLiteral("a   b"));
}

// Notes A, B, C, D with the texts below; D is scrambled.
class ReplaceFlow : public ::testing::Test
{
protected:
    // D's text is scrambled with the key the store holds, so NoteReplace can unscramble it both to
    // search and to ask.
    void SetUp() override
    {
        store.setStoredPassword(Key);
        store.notes().append(note(1, u"A", u"K", QStringLiteral("alt und alt")));
        store.notes().append(note(2, u"B", u"K", QStringLiteral("ALT")));
        store.notes().append(note(3, u"C", u"K", QStringLiteral("nichts")));
        store.notes().append(note(4, u"D", u"K", ScrambleText(QStringLiteral("alt geheim"), Key)));
    }

    // Replaces "alt" by "neu" with scrambled values included, using whatever answers the test
    // queued in ui before the call.
    NoteReplace::Outcome run(const QString &field = QStringLiteral("Notiz"),
                             const QString &text = QStringLiteral("alt"))
    {
        SearchRequest request;
        request.field = field;
        request.text = text;
        request.replacement = QStringLiteral("neu");
        request.alsoProtected = true;
        return NoteReplace(store, ui).run(request);
    }

    // Unscrambles every text so the expectations can be written in plain form. The plain texts of
    // A to C are expected back unchanged.
    QStringList plainTexts() const
    {
        QStringList texts;
        for (const TNotiz &n : store.notes())
            texts << UnscrambleText(n.Notiz.toString(), Key);
        return texts;
    }

    NoteStore store;
    ScriptedInteraction ui;
};

// found holds the indices of the notes that were changed, in collection order, and cancelled tells
// whether a Cancel answer stopped the run.
struct ReplaceCase
{
    std::vector<Interaction::Answer> answers;
    QStringList texts;
    std::vector<int> found;
    bool cancelled;
};

class ReplaceAnswers : public ReplaceFlow, public ::testing::WithParamInterface<ReplaceCase>
{
};

// Only the first hit in a field is asked about, so one Yes turns "alt und alt" into "neu und alt".
// B's "ALT" is a hit because ASCII case folds.
TEST_P(ReplaceAnswers, EachAnswerActsOnTheFirstHitOfItsField)
{
    const ReplaceCase &c = GetParam();
    for (Interaction::Answer a : c.answers)
        ui.answer(a);
    const NoteReplace::Outcome outcome = run();
    EXPECT_EQ(plainTexts(), c.texts);
    EXPECT_EQ(outcome.found, c.found);
    EXPECT_EQ(outcome.cancelled, c.cancelled);
    // Every queued answer must be used, and each one answers exactly one shown question.
    EXPECT_TRUE(ui.scriptUsedUp());
    EXPECT_EQ(int(ui.shown().size()), int(c.answers.size()));
    // The store counts as modified exactly when some note was changed.
    EXPECT_EQ(store.isModified(), !c.found.empty());
}

using A = Interaction::Answer;
// Traced: Yes, No, Yes changes A, skips B, passes C, which has no hit, and changes D. YesToAll
// changes all three hits without further questions. Cancel after Yes leaves D scrambled and
// untouched and reports cancelled.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReplaceAnswers,
    ::testing::Values(
        ReplaceCase{{A::Yes, A::No, A::Yes}, {"neu und alt", "ALT", "nichts", "neu geheim"}, {0, 3}, false},
        ReplaceCase{{A::YesToAll}, {"neu und alt", "neu", "nichts", "neu geheim"}, {0, 1, 3}, false},
        ReplaceCase{{A::No, A::YesToAll}, {"alt und alt", "neu", "nichts", "neu geheim"}, {1, 3}, false},
        ReplaceCase{{A::Yes, A::Cancel}, {"neu und alt", "ALT", "nichts", "alt geheim"}, {0}, true}));

// D is the third hit, so the third question is about it. The question shows the unscrambled text,
// while the stored value must still start with ScrambledPrefix after the change.
TEST_F(ReplaceFlow, AScrambledValueIsAskedAboutInPlainAndStaysScrambled)
{
    ui.answer(A::No);
    ui.answer(A::No);
    ui.answer(A::Yes);
    run();
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[2].text,
              QStringLiteral("Soll im Feld \" Notiz \" mit dem Inhalt \r\ralt geheim\r\n...\r\r"
                             "der Begriff \" alt \" durch den Begriff \"neu \" ersetzt werden?"));
    EXPECT_TRUE(store.notes()[3].Notiz.startsWith(ScrambledPrefix));
    EXPECT_EQ(UnscrambleText(store.notes()[3].Notiz.toString(), Key), QStringLiteral("neu geheim"));
}

TEST_F(ReplaceFlow, TheQuestionShowsStoredLineBreaksAsLineBreaksAndTheTextKeepsThem)
{
    // The 0x02 character is the stored line break. The question shows it as a newline, and the
    // replaced text keeps it on both sides of the changed word.
    const QChar lineBreak(0x02);
    store.notes()[0].Notiz = QStringLiteral("Zutaten:") + lineBreak + QStringLiteral("alt") + lineBreak +
                             QStringLiteral("250 g Mehl");
    ui.answer(A::Yes);
    ui.answer(A::Cancel);
    run();
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(
        ui.shown()[0].text,
        QStringLiteral("Soll im Feld \" Notiz \" mit dem Inhalt \r\rZutaten:\nalt\n250 g Mehl\r\n...\r\r"
                       "der Begriff \" alt \" durch den Begriff \"neu \" ersetzt werden?"));
    EXPECT_EQ(store.notes()[0].Notiz, QStringLiteral("Zutaten:") + lineBreak + QStringLiteral("neu") +
                                          lineBreak + QStringLiteral("250 g Mehl"));
}

// In all fields the ID also matches "1", but only the title and the text are asked about. The No
// keeps the title and the Yes changes the text.
TEST_F(ReplaceFlow, AllFieldsOffersEveryHitFieldButNeverTheNumbers)
{
    store.notes()[0].Stichwort = QStringLiteral("Alt 1");
    store.notes()[0].ID = 1;
    store.notes()[0].Notiz = QStringLiteral("1 alt");
    // ID 1 and the title are hits for "1"; only the title and the text are offered.
    ui.answer(A::No);
    ui.answer(A::Yes);
    const NoteReplace::Outcome outcome = run(QStringLiteral("Alle Felder"), QStringLiteral("1"));
    EXPECT_EQ(store.notes()[0].ID, 1);
    EXPECT_EQ(store.notes()[0].Stichwort, QStringLiteral("Alt 1"));
    EXPECT_EQ(store.notes()[0].Notiz, QStringLiteral("neu alt"));
    EXPECT_TRUE(ui.shown()[0].text.startsWith(QStringLiteral("Soll im Feld \" Stichwort \"")));
    EXPECT_TRUE(ui.shown()[1].text.startsWith(QStringLiteral("Soll im Feld \" Notiz \"")));
    EXPECT_EQ(outcome.found, std::vector<int>{0});
}

TEST_F(ReplaceFlow, AnEmptyTextGivesEmptyKeywordsTheReplacementAndSeparatorsNeverArrive)
{
    store.notes()[1].Schlagwort = QStringLiteral("schon");
    SearchRequest request;
    request.field = QStringLiteral("Schlagwort");
    // The request leaves the text empty, so every note with empty keywords is a hit and B, with
    // "schon", is skipped. The 0x02 in the replacement arrives as a blank, which gives "x y".
    request.replacement = QStringLiteral("x") + QChar(0x02) + QStringLiteral("y");
    ui.answer(A::YesToAll);
    const NoteReplace::Outcome outcome = NoteReplace(store, ui).run(request);
    // C and D have empty keywords too, so they join A among the changed notes.
    EXPECT_EQ(outcome.found, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(store.notes()[0].Schlagwort, QStringLiteral("x y"));
    EXPECT_EQ(store.notes()[1].Schlagwort, QStringLiteral("schon"));
    EXPECT_EQ(store.notes()[2].Schlagwort, QStringLiteral("x y"));
}

// Twenty-five entries go in, but only Entry0 to Entry20 are written and only the first nineteen
// are read back.
TEST(NoteSearchHistoryTest, ReadsNineteenWritesTwentyOneNewestFirst)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(QStringLiteral("q.ini")));
    QStringList entries;
    for (int i = 0; i < 25; ++i)
        entries << QStringLiteral("t%1").arg(i);
    ASSERT_TRUE(NoteSearchHistory::write(settings, NoteSearchHistory::FindSection, entries));
    EXPECT_TRUE(settings.hasKey(QStringLiteral("Find"), QStringLiteral("Entry20")));
    EXPECT_FALSE(settings.hasKey(QStringLiteral("Find"), QStringLiteral("Entry21")));

    QStringList read = NoteSearchHistory::read(settings, NoteSearchHistory::FindSection);
    EXPECT_EQ(read, entries.mid(0, 19));

    // promote moves an existing entry to the front without duplicating it, puts a new entry first,
    // and ignores an empty one. The list therefore grows from 19 to 20 and holds "t5" once.
    NoteSearchHistory::promote(read, QStringLiteral("t5"));
    NoteSearchHistory::promote(read, QStringLiteral("neu"));
    NoteSearchHistory::promote(read, QString());
    EXPECT_EQ(read.mid(0, 3), (QStringList{"neu", "t5", "t0"}));
    EXPECT_EQ(read.size(), 20);
    EXPECT_EQ(read.count(QStringLiteral("t5")), 1);

    // Reading stops at the first gap.
    ASSERT_TRUE(
        settings.writeString(QStringLiteral("Replace"), QStringLiteral("Entry0"), QStringLiteral("a")).ok());
    ASSERT_TRUE(
        settings.writeString(QStringLiteral("Replace"), QStringLiteral("Entry2"), QStringLiteral("c")).ok());
    EXPECT_EQ(NoteSearchHistory::read(settings, NoteSearchHistory::ReplaceSection), QStringList{"a"});
}

} // namespace
