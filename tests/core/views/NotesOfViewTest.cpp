/*
 * Checks which notes a view lists. NoteInCategory decides whether a note's category lies at a
 * path, with or without its sub-categories. NotesOfView applies that test, plus the special views
 * for all notes, for resubmissions and for the paper bin, to a collection on a given day, and
 * returns indices in collection order. The fixture builds one collection whose notes differ in
 * category, deletion state, mark and resubmission data; the tests read the results back as titles.
 */
#include "views/NotesOfView.h"
#include "store/NoteCollection.h"
#include "views/NoteInCategory.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One membership question: a note's category, the path asked for, whether sub-categories count,
// and the expected answer.
struct MembershipCase
{
    const char16_t *category;
    const char16_t *path;
    bool withSubCategories;
    bool expected;
};

void PrintTo(const MembershipCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.category).toStdString() << " in " << QString::fromUtf16(c.path).toStdString()
        << (c.withSubCategories ? " (with sub-categories)" : "");
}

class MembershipTest : public ::testing::TestWithParam<MembershipCase>
{
};

// A matching prefix counts only when the category continues with the backslash, so "Arbeitsplatz"
// is not under "Arbeit". The comparison is case-sensitive, as "arbeit\Kunden" shows.
TEST_P(MembershipTest, ALevelEndsOnlyAtTheSeparator)
{
    const MembershipCase &c = GetParam();
    TNotiz note;
    note.Kategorie = QString::fromUtf16(c.category);
    EXPECT_EQ(NoteInCategory(note, QString::fromUtf16(c.path), c.withSubCategories), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Categories, MembershipTest,
                         ::testing::Values(MembershipCase{u"Arbeit", u"Arbeit", true, true},
                                           MembershipCase{u"Arbeit\\Kunden", u"Arbeit", true, true},
                                           MembershipCase{u"Arbeit\\Kunden\\2024", u"Arbeit", true, true},
                                           MembershipCase{u"Arbeit\\Kunden", u"Arbeit\\Kunden", true, true},
                                           MembershipCase{u"Arbeitsplatz", u"Arbeit", true, false},
                                           MembershipCase{u"Arbeitsplatz\\Tisch", u"Arbeit", true, false},
                                           MembershipCase{u"Arbeit\\Kunden", u"Arb", true, false},
                                           MembershipCase{u"Arbeit", u"Arbeit\\Kunden", true, false},
                                           MembershipCase{u"arbeit\\Kunden", u"Arbeit", true, false},
                                           MembershipCase{u"Arbeit", u"Arbeit", false, true},
                                           MembershipCase{u"Arbeit\\Kunden", u"Arbeit", false, false},
                                           MembershipCase{u"Arbeit\\Kunden", u"Arbeit\\Kunden", false, true},
                                           MembershipCase{u"Arbeitsplatz", u"Arbeit", false, false},
                                           MembershipCase{u"", u"", false, true}));

// A fixed day, so which resubmissions are due does not depend on when the tests run.
const QDate Today(2024, 3, 15);

// Builds resubmission data from three parts joined by the 0x02 character, in the order of the
// parameters.
QString automation(const char *date, const char *action, const char *read)
{
    return QString::fromUtf8(date) + QChar(0x02) + QString::fromUtf8(action) + QChar(0x02) +
           QString::fromUtf8(read);
}

// One small file with a note of every kind that a view must tell apart.
class NotesOfViewTest : public ::testing::Test
{
protected:
    // Each title names the note's role. Deleted values 4, 5 and -1 put a note in the paper bin, -2
    // removes it from every view, and "im-korb-abgelegt" is live but filed under the bin's name.
    void SetUp() override
    {
        add("arbeit", "Arbeit");
        add("kunde", "Arbeit\\Kunden");
        add("platz", "Arbeitsplatz");
        add("markiert", "Arbeit\\Kunden", 0, true);
        add("faellig", "Privat", 0, false, automation("15.03.2024", "0", "0"));
        add("gelesen", "Privat", 0, false, automation("10.03.2024", "0", "1"));
        add("morgen", "Privat", 0, false, automation("16.03.2024", "0", "0"));
        add("wegwerfen", "Privat", 0, false, automation("01.03.2024", "1", "0"));
        add("abgelegt", "@ Wiedervorlagen", 0, false, automation("15.03.2024", "0", "0"));
        add("geloescht", "Arbeit", 4, false, automation("15.03.2024", "0", "0"));
        add("geloescht-markiert", "Arbeit", 5, true);
        add("beschaedigt", "Arbeit", -1);
        add("entfernt", "Arbeit", -2, true, automation("15.03.2024", "0", "0"));
        add("im-korb-abgelegt", "@ Papierkorb");
    }

    void add(const char *title, const char *category, qint32 deleted = 0, bool marked = false,
             const QString &resubmission = {})
    {
        TNotiz note;
        note.Stichwort = QString::fromUtf8(title);
        note.Kategorie = QString::fromUtf8(category);
        note.Deleted = deleted;
        note.Marked = marked;
        note.Automation = resubmission;
        notes.append(note);
    }

    // Runs the view for the fixed day and lists the titles in the returned order.
    QStringList titles(const ViewChoice &choice) const
    {
        QStringList shown;
        for (const int index : NotesOfView(notes, choice, Today))
            shown.append(notes[index].Stichwort);
        return shown;
    }

    NoteCollection notes;
};

TEST_F(NotesOfViewTest, EachViewShowsItsNotesInCollectionOrder)
{
    const struct
    {
        ViewChoice choice;
        QStringList expected;
    } cases[] = {
        {{"*.* Alle"},
         {"arbeit", "kunde", "platz", "markiert", "faellig", "gelesen", "morgen", "wegwerfen", "abgelegt",
          "im-korb-abgelegt"}},
        {{"Arbeit"}, {"arbeit", "kunde", "markiert"}},
        {{"Arbeit", false}, {"arbeit"}},
        {{"Arbeit\\Kunden"}, {"kunde", "markiert"}},
        {{"Privat"}, {"faellig", "gelesen", "morgen", "wegwerfen"}},
        {{"@ Wiedervorlagen"}, {"faellig", "gelesen", "abgelegt"}},
        {{"@ Papierkorb"}, {"geloescht", "geloescht-markiert", "beschaedigt", "im-korb-abgelegt"}},
        {{"Unbekannt"}, {}},
    };
    // The all-notes view drops every deleted note but keeps "im-korb-abgelegt", which also appears
    // in the bin. The resubmission view takes "faellig", "gelesen" and the note filed in its
    // category. It leaves out "morgen", which is a day late, "wegwerfen", which differs in its
    // action flag, and "geloescht", which is deleted.
    for (const auto &c : cases)
        EXPECT_EQ(titles(c.choice), c.expected) << c.choice.path.toStdString();
}

TEST_F(NotesOfViewTest, MarkedOnlyNarrowsEveryViewButThePaperBin)
{
    const struct
    {
        ViewChoice choice;
        QStringList expected;
    } cases[] = {
        {{"*.* Alle", true, true}, {"markiert"}},
        {{"Arbeit", true, true}, {"markiert"}},
        {{"Arbeit", false, true}, {}},
        // Due resubmissions are not marked notes of the category.
        {{"@ Wiedervorlagen", true, true}, {}},
        {{"@ Papierkorb", true, true}, {"geloescht", "geloescht-markiert", "beschaedigt"}},
    };
    // In the bin the mark is not required: all three deleted notes stay, while the live, unmarked
    // "im-korb-abgelegt" drops out.
    for (const auto &c : cases)
        EXPECT_EQ(titles(c.choice), c.expected) << c.choice.path.toStdString();
}

TEST_F(NotesOfViewTest, ResubmissionsFollowTheDay)
{
    // One day later "morgen" is due as well.
    EXPECT_EQ(NotesOfView(notes, {"@ Wiedervorlagen"}, Today.addDays(1)).size(), 4u); // "morgen" too
    // One day earlier "faellig" is not yet due, leaving the read note and the note filed in the
    // resubmission category.
    EXPECT_EQ(NotesOfView(notes, {"@ Wiedervorlagen"}, Today.addDays(-1)).size(),
              2u); // "gelesen", "abgelegt"
}

} // namespace
