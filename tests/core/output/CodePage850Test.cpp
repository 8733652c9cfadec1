/*
 * Checks that CodePage850 maps all 256 bytes to characters and back without loss. It also checks
 * that encode turns each character without a code into a question mark and counts it.
 */
#include "output/CodePage850.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage850, EveryByteComesBackAndGermanLettersHaveTheirDosCodes)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    // Starting at -1 proves that encode writes the count rather than leaving the variable
    // untouched.
    int replaced = -1;
    EXPECT_EQ(CodePage850::encode(CodePage850::decode(all), &replaced), all);
    EXPECT_EQ(replaced, 0);

    EXPECT_EQ(CodePage850::decode("\x84\x94\x81\x8E\x99\x9A\xE1"), QStringLiteral("äöüÄÖÜß"));
    EXPECT_EQ(CodePage850::decode("\xC9\xCD\xBB"), QStringLiteral("╔═╗"));
}

TEST(CodePage850, CharactersWithoutACodeBecomeQuestionMarksAndAreCounted)
{
    int replaced = 0;
    // A character outside the basic plane (two UTF-16 units) is one character.
    EXPECT_EQ(CodePage850::encode(QStringLiteral("5 € für ☃ und 😀"), &replaced),
              QByteArray("5 ? f\x81r ? und ?"));
    EXPECT_EQ(replaced, 3);
}

} // namespace
