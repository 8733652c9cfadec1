/*
 * Tests how Filter evaluates conditions on notes and how filter lines give AND precedence over OR.
 * It also tests FilterQuery composing a line from dialog rows and FilterList's helpers for stored
 * filter lines. A filter line holds a name, then field, operator and value triples joined by AND
 * or OR, with each part closed by '|'. Parameterised suites pair each input with its expected
 * result.
 */
#include "views/Filter.h"
#include "app/AppSettings.h"
#include "store/NoteCollection.h"
#include "views/FilterList.h"
#include "views/FilterQuery.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Sets only the title and the two 14-digit time stamps.
TNotiz dated(const char16_t *title, const char *created, const char *changed)
{
    TNotiz n;
    n.Stichwort = QString::fromUtf16(title);
    n.CreateTime = QString::fromLatin1(created);
    n.LastTime = QString::fromLatin1(changed);
    return n;
}

// Einkauf: created and changed on 15.03.2024; Verein: created 31.12.2023, changed later;
// Auto: created 01.01.2024, changed 15.03.2024.
const TNotiz Notes[] = {dated(u"Einkauf", "20240315101010", "20240315120000"),
                        dated(u"Verein", "20231231090000", "20240110080000"),
                        dated(u"Auto", "20240101000000", "20240315000000")};

struct ConditionCase
{
    const char16_t *field;
    const char16_t *op;
    const char16_t *value;
    std::array<bool, 3> expected; // Einkauf, Verein, Auto
};

// Prints a case as field, operator and quoted value, so a failing parameter names itself.
void PrintTo(const ConditionCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.field).toStdString() << ' ' << QString::fromUtf16(c.op).toStdString() << " \""
        << QString::fromUtf16(c.value).toStdString() << '"';
}

class ConditionTest : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(ConditionTest, EvaluatesUpperCasedDatesAndTexts)
{
    const ConditionCase &c = GetParam();
    FilterLine line;
    line.conditions[0] = {QString::fromUtf16(c.field), QString::fromUtf16(c.op), QString::fromUtf16(c.value)};
    const Filter filter(line);
    // Each failure also prints the note title, which shows the failing column.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(filter.EvaluateCondition(Notes[i], 1), c.expected[i]) << Notes[i].Stichwort.toStdString();
}

// Traced: with 'enthält' and 'ein', both sides are upper-cased, so EINKAUF and VEREIN hold and
// AUTO fails; field names ignore case. For '[Erfasst] >= 01.01.2024', Verein's 31.12.2023 fails
// although the text '31.12.2023' sorts after '01.01.2024'. Einkauf was changed on its creation
// day, so it fails every '[Geändert]' case. An unknown operator fails everywhere, and an empty
// field holds everywhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    ::testing::Values(ConditionCase{u"Stichwort", u"enthält", u"ein", {true, true, false}},
                      ConditionCase{u"stichwort", u"enthält nicht", u"EIN", {false, false, true}},
                      // An empty value is contained in no text.
                      ConditionCase{u"Stichwort", u"enthält", u"", {false, false, false}},
                      ConditionCase{u"Stichwort", u"enthält nicht", u"", {true, true, true}},
                      ConditionCase{u"Stichwort", u"=", u"auto", {false, false, true}},
                      ConditionCase{u"Stichwort", u"<>", u"auto", {true, true, false}},
                      // Texts compare by character codes, a prefix is smaller.
                      ConditionCase{u"Stichwort", u"<", u"B", {false, false, true}},
                      ConditionCase{u"Stichwort", u">=", u"EINKAUF", {true, true, false}},
                      ConditionCase{u"Stichwort", u">", u"EIN", {true, true, false}},
                      // Days of the time stamps compare as dates, not as "dd.mm.yyyy" texts.
                      ConditionCase{u"[Erfasst]", u">=", u"01.01.2024", {true, false, true}},
                      ConditionCase{u"[Erfasst]", u"=", u"15.03.2024", {true, false, false}},
                      ConditionCase{u"[Erfasst]", u"<", u"31.12.2023", {false, false, false}},
                      ConditionCase{u"[Erfasst]", u"<=", u"31.12.2023", {false, true, false}},
                      // A note never changed after its creation day fails every "[Geändert]" condition.
                      ConditionCase{u"[Geändert]", u"<>", u"irgendwas", {false, true, true}},
                      ConditionCase{u"[Geändert]", u">=", u"01.01.2024", {false, true, true}},
                      ConditionCase{u"[Geändert]", u"=", u"15.03.2024", {false, false, true}},
                      ConditionCase{u"Stichwort", u"ungefähr", u"Auto", {false, false, false}},
                      ConditionCase{u"", u"=", u"", {true, true, true}}));

TEST(ConditionTest, TextsAreUpperCasedByTheFullMapping)
{
    TNotiz n;
    // The full mapping turns 'ß' into 'SS' and 'ŉ' into 'ʼN', so 'strasse' and 'ʼN' are found.
    // 'straße,' fails because the text has ' –' after 'STRASSE', not a comma.
    n.Notiz = QStringLiteral("Straße – „Maße“ größer, ŉ");
    const auto holds = [&n](const QString &op, const QString &value) {
        FilterLine line;
        line.conditions[0] = {QStringLiteral("Notiz"), op, value};
        return Filter(line).EvaluateCondition(n, 1);
    };
    EXPECT_TRUE(holds(QStringLiteral("enthält"), QStringLiteral("strasse")));
    EXPECT_TRUE(holds(QStringLiteral("enthält"), QStringLiteral("„masse“ grö")));
    EXPECT_TRUE(holds(QStringLiteral("enthält"), QStringLiteral("ʼN")));
    EXPECT_TRUE(holds(QStringLiteral("="), QStringLiteral("STRASSE – „MASSE“ GRÖSSER, ʼN")));
    EXPECT_FALSE(holds(QStringLiteral("enthält"), QStringLiteral("straße,")));
}

TEST(ConditionTest, OlderFieldNamesReadTheLinkLists)
{
    TNotiz n;
    n.PicturePath = QStringLiteral("/bilder/Urlaub.png");
    n.Dateiliste = QStringLiteral("/doc/brief.odt");
    // The stored names PicturePath and Dateiliste still read the picture and file lists. '[Bild]'
    // reads the picture path, so 'brief', which only the file list holds, fails.
    FilterLine line =
        FilterLine::parse(QStringLiteral("x|PicturePath|enthält|urlaub|AND|Dateiliste|enthält|BRIEF|"));
    EXPECT_TRUE(Filter(line).matches(n));
    line = FilterLine::parse(QStringLiteral("x|[Bild]|enthält|brief|"));
    EXPECT_FALSE(Filter(line).matches(n));
}

// Condition 1: title contains "a"; 2: text contains "b"; 3: keywords contain "c".
class Combination : public ::testing::TestWithParam<std::pair<const char *, const char *>>
{
protected:
    static NoteCollection notes()
    {
        NoteCollection notes;
        // n6 and n7 match all three conditions but carry deleted values 3 and -2, and ApplyFilter
        // returns neither of them.
        const auto add = [&notes](const char *name, bool c1, bool c2, bool c3, qint32 deleted = 0) {
            TNotiz n;
            n.Stichwort = QString::fromLatin1(name) + (c1 ? QStringLiteral(" a") : QString());
            n.Notiz = c2 ? QStringLiteral("b") : QString();
            n.Schlagwort = c3 ? QStringLiteral("c") : QString();
            n.Deleted = deleted;
            notes.append(n);
        };
        add("n0", false, false, true);
        add("n1", true, false, false);
        add("n2", true, true, false);
        add("n3", false, true, true);
        add("n4", false, false, false);
        add("n5", true, true, true);
        add("n6", true, true, true, 3);  // paper bin
        add("n7", true, true, true, -2); // removed for good
        return notes;
    }
};

TEST_P(Combination, AndBindsMoreStronglyThanOr)
{
    const QString line = QString::fromUtf8(GetParam().first);
    const NoteCollection collection = notes();
    QStringList found;
    for (int i : Filter(FilterLine::parse(line)).ApplyFilter(collection))
        found << collection[i].Stichwort.left(2);
    EXPECT_EQ(found.join(QLatin1Char(',')), QString::fromLatin1(GetParam().second));
}

// Traced with AND binding first: 'A AND B OR C' is (A and B) or C. That gives n0 and n3 by C, n2
// and n5 by A and B, but not n1 with A alone. 'A OR B AND C' is A or (B and C), giving n1, n2 and
// n5 by A, and n3 by B and C.
INSTANTIATE_TEST_SUITE_P(
    Lines, Combination,
    ::testing::Values(
        std::pair{"f|Stichwort|enthält|A|", "n1,n2,n5"},
        std::pair{"f|Stichwort|enthält|A|AND|Notiz|enthält|B|", "n2,n5"},
        std::pair{"f|Stichwort|enthält|A|OR|Notiz|enthält|B|", "n1,n2,n3,n5"},
        std::pair{"f|Stichwort|enthält|A|AND|Notiz|enthält|B|AND|Schlagwort|enthält|C|", "n5"},
        std::pair{"f|Stichwort|enthält|A|OR|Notiz|enthält|B|OR|Schlagwort|enthält|C|", "n0,n1,n2,n3,n5"},
        std::pair{"f|Stichwort|enthält|A|AND|Notiz|enthält|B|OR|Schlagwort|enthält|C|", "n0,n2,n3,n5"},
        std::pair{"f|Stichwort|enthält|A|OR|Notiz|enthält|B|AND|Schlagwort|enthält|C|", "n1,n2,n3,n5"},
        std::pair{"f|Stichwort|enthält|zzz|", ""}));

TEST(FilterTest, DescriptionNamesTheFilter)
{
    // The name before the first '|' becomes the description.
    EXPECT_EQ(Filter::Description(QStringLiteral("Offen|Notiz|enthält|x|")),
              QStringLiteral("Filter = Offen"));
}

// A row set holds the description, three conditions and two connector flags. Traced from the
// cases: true joins by AND and false by OR. The first flag joins rows one and two, the second rows
// two and three.
struct QueryCase
{
    FilterQueryRows rows;
    const char16_t *line;
};

class QueryTest : public ::testing::TestWithParam<QueryCase>
{
};

TEST_P(QueryTest, ComposesTheLineFromTheRowsWithFields)
{
    // compose returns a Result that may carry an error, so ok() is checked before dereferencing.
    const Result<QString> line = FilterQuery::compose(GetParam().rows);
    ASSERT_TRUE(line.ok());
    EXPECT_EQ(*line, QString::fromUtf16(GetParam().line));
}

// The value of two apostrophes composes as an empty value, as 'Stichwort|=||' in the expectations
// shows.
const FilterCondition Title{QStringLiteral("Stichwort"), QStringLiteral("="), QStringLiteral("''")};
const FilterCondition Text{QStringLiteral("Notiz"), QStringLiteral("enthält"), QStringLiteral("x")};
// A default condition has no field, so its row is left out of the line.
const FilterCondition NoField{};

// Rows with no field at all leave just the name and its '|'.
INSTANTIATE_TEST_SUITE_P(
    Rows, QueryTest,
    ::testing::Values(QueryCase{{QStringLiteral("Leer"), {Title, NoField, NoField}}, u"Leer|Stichwort|=||"},
                      QueryCase{{QStringLiteral("Zwei"), {Title, Text, NoField}, true},
                                u"Zwei|Stichwort|=||AND|Notiz|enthält|x|"},
                      QueryCase{{QStringLiteral("Drei"), {Title, Text, Text}, false, true},
                                u"Drei|Stichwort|=||OR|Notiz|enthält|x|AND|Notiz|enthält|x|"},
                      // A query that starts in the second row keeps its condition first.
                      QueryCase{{QStringLiteral("Später"), {NoField, Text, Title}, true, false},
                                u"Später|Notiz|enthält|x|OR|Stichwort|=||"},
                      QueryCase{{QStringLiteral("Nichts"), {NoField, NoField, NoField}}, u"Nichts|"}));

TEST(QueryTest, AnEmptyDescriptionYieldsNothing)
{
    // Without a description, compose fails with this error text.
    const Result<QString> line = FilterQuery::compose({QString(), {Title, NoField, NoField}});
    ASSERT_FALSE(line.ok());
    EXPECT_EQ(line.error(), QStringLiteral("Abfrage muß eine Beschreibung haben!"));
}

TEST(FilterListTest, ReadsOlderFiltersFromTheSettingsSkippingEmptyOnes)
{
    QTemporaryDir dir;
    AppSettings app(dir.filePath(QStringLiteral("q.ini")));
    SettingsFile &settings = app.file();
    // A fresh settings file holds no older filters.
    EXPECT_TRUE(app.legacyFilters().isEmpty());
    // NrOf is 3, Fil2 is missing and Fil4 lies beyond the count, so only Fil1 and Fil3 are read.
    ASSERT_TRUE(settings.writeInt(QStringLiteral("Filter"), QStringLiteral("NrOf"), 3).ok());
    ASSERT_TRUE(
        settings.writeString(QStringLiteral("Filter"), QStringLiteral("Fil1"), QStringLiteral("a|")).ok());
    ASSERT_TRUE(
        settings.writeString(QStringLiteral("Filter"), QStringLiteral("Fil3"), QStringLiteral("c|")).ok());
    ASSERT_TRUE(
        settings.writeString(QStringLiteral("Filter"), QStringLiteral("Fil4"), QStringLiteral("d|")).ok());
    EXPECT_EQ(app.legacyFilters(), (QStringList{"a|", "c|"}));
}

TEST(FilterListTest, EditingRewritesOlderFieldNames)
{
    // Only field positions are rewritten: PicturePath becomes '[Bild]' and Dateiliste becomes
    // '[Dateiliste]'. The value 'Dateiliste' in the second line stays as it is.
    EXPECT_EQ(FilterList::forEditing(QStringLiteral("f|PicturePath|=|x|OR|Dateiliste|=|y|")),
              QStringLiteral("f|[Bild]|=|x|OR|[Dateiliste]|=|y|"));
    EXPECT_EQ(FilterList::forEditing(QStringLiteral("f|[Dateiliste]|=|Dateiliste|")),
              QStringLiteral("f|[Dateiliste]|=|Dateiliste|"));
}

TEST(FilterListTest, KeepsNameOrderFindsNamesAndListsTheMenuLastFirst)
{
    QStringList lines{"Alpha|", "gamma|"};
    // insertSorted returns the index it inserted at: 'Beta' lands at 1 between 'Alpha' and
    // 'gamma', and 'zeta' at the end, 3. indexOfName ignores case but needs the whole name.
    EXPECT_EQ(FilterList::insertSorted(lines, QStringLiteral("Beta|")), 1);
    EXPECT_EQ(FilterList::insertSorted(lines, QStringLiteral("zeta|")), 3);
    EXPECT_EQ(FilterList::indexOfName(lines, QStringLiteral("GAMMA")), 2);
    EXPECT_EQ(FilterList::indexOfName(lines, QStringLiteral("Gam")), -1);
    lines.insert(1, QString());
    // menuOrder reverses the lines and leaves out the empty line inserted just before.
    EXPECT_EQ(FilterList::menuOrder(lines), (QStringList{"zeta|", "gamma|", "Beta|", "Alpha|"}));
}

} // namespace
