/*
 * Checks the two keyword helpers: clean turns typed text into the single line that is stored, and
 * labelAfterEdit builds the label text from a stored value.
 */
#include "views/KeywordText.h"

#include <gtest/gtest.h>

namespace {

TEST(KeywordTextTest, StoresOneLineWithoutOuterBlanksOrControlCharacters)
{
    // Inner line breaks become one blank and inner runs of blanks stay as typed. A text made only
    // of blanks is stored as a null string.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Haus\nGarten"), QStringLiteral("Haus Garten")},
        {QStringLiteral("  \t Haus, Garten \r\n"), QStringLiteral("Haus, Garten")},
        {QStringLiteral("a   b"), QStringLiteral("a   b")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\nHaus\n\n"), QStringLiteral("Haus")},
        {QStringLiteral("x") + QChar(0x02), QStringLiteral("x")},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(KeywordText::clean(typed), stored) << typed.toStdString();
}

TEST(KeywordTextTest, TheLabelShowsTwoBlanksBeforeTheKeywords)
{
    EXPECT_EQ(KeywordText::labelAfterEdit(QString()), QStringLiteral("  "));
    EXPECT_EQ(KeywordText::labelAfterEdit(QStringLiteral("Haus")), QStringLiteral("  Haus"));
}

} // namespace
