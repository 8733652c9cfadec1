/*
 * Tests the helpers that treat a string as a list of fields split by a separator character, where
 * a trailing separator ends the last field instead of starting an empty one, so "a^^" has the two
 * fields "a" and "". A table of cases drives every operation through apply. A second test checks
 * that SplitFields, CountFields and GetField agree on the same strings, and a third covers
 * WithTrailingSlash and ReplaceAll.
 */
#include "app/FieldHelpers.h"

#include <gtest/gtest.h>

namespace {

enum class Op { Get, Count, Set, Delete, Split, Append };

struct FieldCase
{
    Op op;
    const char *text;
    // Field numbers count from 1; Count, Split and Append ignore n.
    int n;
    const char *value;    // Set, Append
    const char *expected; // Count: the number; Split: the fields joined by "|"
};

// "^" is the separator throughout, as in most stored lists.
const FieldCase fieldCases[] = {
    {Op::Get, "a^b^c^", 2, "", "b"},       {Op::Get, "a^b^c", 3, "", "c"},
    {Op::Get, "a^b^c^", 4, "", ""},        {Op::Get, "", 1, "", ""},
    {Op::Get, "abc", 1, "", "abc"},        {Op::Get, "abc^", 2, "", ""},
    {Op::Get, "a^^c", 2, "", ""},          {Op::Get, "a^b", 0, "", ""},
    {Op::Count, "^", 0, "", "1"},          {Op::Count, "a^^", 0, "", "2"},
    {Op::Count, "", 0, "", "0"},           {Op::Count, "a^b", 0, "", "2"},
    {Op::Set, "a^b^c^", 2, "X", "a^X^c"},  {Op::Set, "a^b^c^", 3, "X", "a^b^X"},
    {Op::Set, "a^^", 2, "X", "a^X"},       {Op::Set, "a^b", 4, "X", "a^b^^X"},
    {Op::Set, "a^b^", 3, "X", "a^b^X"},    {Op::Set, "", 1, "X", "X"},
    {Op::Set, "", 3, "X", "^^X"},          {Op::Set, "a^b", 0, "X", "a^b"},
    {Op::Delete, "a^b^c^", 2, "", "a^c^"}, {Op::Delete, "a^b^c^", 1, "", "b^c^"},
    {Op::Delete, "a^b", 2, "", "a"},       {Op::Delete, "abc", 1, "", ""},
    {Op::Delete, "a^^c", 2, "", "a^c"},    {Op::Delete, "a^b^", 3, "", "a^b^"},
    {Op::Split, "a^b^c^", 0, "", "a|b|c"}, {Op::Split, "a^b^c", 0, "", "a|b|c"},
    {Op::Split, "a^^", 0, "", "a|"},       {Op::Append, "", 0, "x", "x"},
    {Op::Append, "a^", 0, "x", "a^x"},     {Op::Append, "a", 0, "x", "a^x"},
};

// Runs one case and turns its result into text, so every operation is compared with its expected
// string.
QString apply(const FieldCase &c)
{
    const QChar separator(u'^');
    QString text = QString::fromUtf8(c.text);
    const QString value = QString::fromUtf8(c.value);
    switch (c.op) {
    case Op::Get:
        // Gives an empty string for field 0 and for any number past the last field.
        return GetField(separator, text, c.n);
    case Op::Count:
        return QString::number(CountFields(separator, text));
    case Op::Set:
        // Setting past the end pads with empty fields, so "a^b" with 4 becomes "a^b^^X"; the
        // result carries no trailing separator.
        SetField(separator, text, value, c.n);
        return text;
    case Op::Delete:
        // Deleting a field past the end leaves the text unchanged; otherwise the remaining fields
        // keep their trailing separator.
        DeleteField(separator, text, c.n);
        return text;
    case Op::Split: {
        QStringList fields;
        SplitFields(separator, text, fields);
        return fields.join(QLatin1Char('|'));
    }
    case Op::Append:
        // A separator is added only between nonempty text that does not already end in one and the
        // new value.
        AppendSeparated(separator, text, value);
        return text;
    }
    // Gives every path out of the function a return value.
    return {};
}

} // namespace

TEST(FieldHelpers, TableOfCases)
{
    for (const FieldCase &c : fieldCases) {
        // The trace names the operation by its enum number.
        SCOPED_TRACE(std::string("text \"") + c.text + "\", n " + std::to_string(c.n) + ", op " +
                     std::to_string(int(c.op)));
        EXPECT_EQ(apply(c).toStdString(), c.expected);
    }
}

TEST(FieldHelpers, SplitCountAndGetAgree)
{
    const QChar separator(u'^');
    for (const char *raw : {"", "^", "^^", "a", "a^", "a^b", "^a^^b^", "ab^^^cd"}) {
        const QString text = QString::fromUtf8(raw);
        // The list starts with "kept" to show that SplitFields appends to what is already there.
        QStringList fields{QStringLiteral("kept")};
        SplitFields(separator, text, fields);
        SCOPED_TRACE(raw);
        // One less than the size, for the "kept" entry.
        ASSERT_EQ(fields.size() - 1, CountFields(separator, text));
        for (int n = 1; n <= CountFields(separator, text); ++n)
            EXPECT_EQ(GetField(separator, text, n), fields.at(n));
        EXPECT_EQ(fields.first(), QStringLiteral("kept")); // appends, never clears
    }
}

TEST(FieldHelpers, PathsAndReplacing)
{
    // An empty path stays empty rather than becoming "/".
    EXPECT_EQ(WithTrailingSlash(QString()), QString());
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/a/")), QStringLiteral("/a/"));

    EXPECT_EQ(ReplaceAll(QStringLiteral("aAaa"), QStringLiteral("a"), QStringLiteral("bb")),
              QStringLiteral("bbAbbbb"));
    // An empty search text replaces nothing.
    EXPECT_EQ(ReplaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}
