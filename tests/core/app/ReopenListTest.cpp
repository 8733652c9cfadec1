/*
 * Tests ReopenList, which keeps at most nine paths newest first, gives captions an accelerator
 * prefix from &1 to &9 that pathOfCaption strips again, moves a path added again to the top when
 * it matches ignoring letter case, and round-trips through AppSettings.
 */
#include "app/ReopenList.h"
#include "app/AppSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString file(int n)
{
    return QStringLiteral("/daten/Datei%1.dbqbx").arg(n);
}

} // namespace

TEST(ReopenList, KeepsTheNineMostRecent)
{
    ReopenList list;
    for (int n = 1; n <= 11; ++n)
        list.add(file(n));
    ASSERT_EQ(list.paths().size(), 9);
    EXPECT_EQ(list.paths().first(), file(11));
    EXPECT_EQ(list.paths().last(), file(3));
    EXPECT_EQ(list.captions().first(), QStringLiteral("&1 ") + file(11));
    EXPECT_EQ(list.captions().last(), QStringLiteral("&9 ") + file(3));
    // Caption index 4 belongs to file 7, since index 0 holds file 11.
    EXPECT_EQ(ReopenList::pathOfCaption(list.captions().at(4)), file(7));
}

TEST(ReopenList, ReopeningMovesToTheTopIgnoringCase)
{
    ReopenList list;
    for (int n = 1; n <= 9; ++n)
        list.add(file(n));
    list.add(file(4).toUpper());
    ASSERT_EQ(list.paths().size(), 9);
    EXPECT_EQ(list.paths().first(), file(4).toUpper());
    EXPECT_EQ(list.paths().count(file(4)), 0);
    // The duplicate was removed instead of the oldest entry, so file 1 is still last.
    EXPECT_EQ(list.paths().last(), file(1)); // nothing else fell out
}

TEST(ReopenList, SurvivesSavingAndLoading)
{
    QTemporaryDir dir;
    AppSettings settings(dir.filePath(QStringLiteral("quillbox.cfg")));
    ReopenList saved;
    for (int n = 1; n <= 4; ++n)
        saved.add(file(n));
    ASSERT_TRUE(saved.save(settings));

    ReopenList loaded;
    loaded.load(settings);
    EXPECT_EQ(loaded.paths(), saved.paths());
}
