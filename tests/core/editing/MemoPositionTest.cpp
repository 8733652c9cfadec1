/*
 * Checks that MemoPosition shows line, column and caret counted from one, and adds the selection
 * count in the case with seven selected characters.
 */
#include "editing/MemoPosition.h"

#include <gtest/gtest.h>

TEST(MemoPositionTest, ShowsCaretAndSelectionCountedFromOne)
{
    EXPECT_EQ(MemoPosition(0, 0, 0, 0, 0), QStringLiteral("Zeile 1 / Spalte 1 ( 1 von 0 Zeichen )"));
    EXPECT_EQ(MemoPosition(2, 4, 41, 120, 7),
              QStringLiteral("Zeile 3 / Spalte 5 ( 42 von 120 Zeichen, [ 7 ] markiert )"));
}
