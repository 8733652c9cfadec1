#include "app/FitIntoBox.h"

#include <gtest/gtest.h>

TEST(FitIntoBox, TouchesTheBoxOnOneSide)
{
    EXPECT_EQ(FitIntoBox(100, 100, 400, 200), QSize(100, 50));
    EXPECT_EQ(FitIntoBox(100, 100, 20, 40), QSize(50, 100)); // enlarges too
    EXPECT_EQ(FitIntoBox(300, 100, 150, 100), QSize(150, 100));
    EXPECT_EQ(FitIntoBox(100, 100, 0, 0), QSize(0, 0)); // a picture that failed to load
}
