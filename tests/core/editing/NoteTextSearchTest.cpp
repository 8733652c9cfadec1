/*
 * Tests NoteTextSearch::find, which returns the index of the first match at or after the start, or
 * nothing. Case folding applies to ASCII letters only. startAfter gives the position from which
 * the next search begins.
 */
#include "editing/NoteTextSearch.h"

#include <gtest/gtest.h>

namespace {

struct SearchCase
{
    const char *name;
    QString text;
    QString needle;
    int start;
    bool matchCase;
    // std::nullopt means no match is expected.
    std::optional<int> found;
};

class NoteTextSearchTest : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(NoteTextSearchTest, FindsTheFirstOccurrenceFromTheStart)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(NoteTextSearch::find(c.text, c.needle, c.start, c.matchCase), c.found);
}

// The last argument names each case after its `name` field, so every name must be a valid gtest
// parameter name made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoteTextSearchTest,
    ::testing::Values(
        SearchCase{"IgnoringCaseFoldsAsciiLetters", QStringLiteral("kein arger Text"), QStringLiteral("ARGER"), 0, false, 5},
        SearchCase{"IgnoringCaseLeavesUmlautsAlone", QStringLiteral("kein ärger"), QStringLiteral("ÄRGER"), 0, false, std::nullopt},
        SearchCase{"MatchCaseIsExact", QStringLiteral("Arger arger"), QStringLiteral("arger"), 0, true, 6},
        SearchCase{"ContinuesFromTheStart", QStringLiteral("ab ab ab"), QStringLiteral("ab"), 1, false, 3},
        SearchCase{"NothingAfterTheLastHit", QStringLiteral("ab ab"), QStringLiteral("ab"), 4, false, std::nullopt},
        SearchCase{"StartAtTheEnd", QStringLiteral("ab"), QStringLiteral("b"), 2, false, std::nullopt},
        SearchCase{"EmptyNeedleFindsNothing", QStringLiteral("ab"), QString(), 0, false, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NoteTextSearchStartTest, OnlyTheReplaceDialogSkipsTheFirstCharacter)
{
    using D = NoteTextSearch::Dialog;
    EXPECT_EQ(NoteTextSearch::startAfter(0, 0, D::Find), 0);
    // With both arguments zero, only the Replace dialog moves on by one.
    EXPECT_EQ(NoteTextSearch::startAfter(0, 0, D::Replace), 1);
    // After a hit both go on behind it.
    EXPECT_EQ(NoteTextSearch::startAfter(4, 3, D::Find), 7);
    EXPECT_EQ(NoteTextSearch::startAfter(4, 3, D::Replace), 7);
    // 0 and 2 give 2, with no extra skip for Replace.
    EXPECT_EQ(NoteTextSearch::startAfter(0, 2, D::Replace), 2);
}

} // namespace
