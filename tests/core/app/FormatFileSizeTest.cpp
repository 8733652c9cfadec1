#include "app/FormatFileSize.h"

#include <gtest/gtest.h>

TEST(FormatFileSize, TableOfSizes)
{
    const struct
    {
        qint64 bytes;
        const char *expected;
    } cases[] = {
        {0, "0,00 kb"},          {3, "0,01 kb"}, // never shown as empty
        {512, "0,50 kb"},        {1023, "1,00 kb"},       {1024, "1 kb"},       {1536, "2 kb"},
        {2560, "2 kb"}, // halves to even
        {3584, "4 kb"},          {1048576, "1024 kb"},    {1048577, "1,00 MB"}, {1073741824, "1024,00 MB"},
        {1073741825, "1,00 GB"}, {5368709120, "5,00 GB"}, {-1, "0,00 kb"}, // the size query of a missing file
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFileSize(c.bytes).toStdString(), c.expected) << c.bytes << " bytes";
}
