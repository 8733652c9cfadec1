/*
 * Checks the edits made to one note's file links through NoteFileLinks, which is bound to a store
 * and a note index. The edits are appending files with their modification date, removing links by
 * row path, relinking with or without moving the file, and deleting files through a disposer
 * passed in. It also checks the real disposer, which moves files to the trash, and the collection
 * of link directories across all notes. Each test builds its own LinkRig and compares links in the
 * readable "@", "|", "^" form.
 */
#include "attachments/NoteFileLinks.h"
#include "LinkTestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(NoteFileLinksTest, AddingAppendsEveryFileWithItsDateEvenTwice)
{
    LinkRig rig;
    const QString brief = rig.file("Brief.odt");
    QFile file(brief);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The modification time is pinned so that the link date, written as dd.MM.yyyy, is known.
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2023, 12, 24), QTime(18, 0)), QFileDevice::FileModificationTime));
    file.close();
    const int index = rig.note("/alt.pdf^01.01.2020");

    // Duplicates are appended as often as given. The missing file gets an empty date after its
    // separator.
    NoteFileLinks(rig.store, index).addFiles({brief, brief, rig.path("fehlt.txt")});

    EXPECT_EQ(rig.links(index),
              "/alt.pdf^01.01.2020|@/Brief.odt^24.12.2023|@/Brief.odt^24.12.2023|@/fehlt.txt^");
    EXPECT_TRUE(rig.store.isModified());
}

struct RemoveCase
{
    // links is the note's field before, rows the paths of the selected rows, left the expected
    // field after, and removed the count returned.
    const char *links;
    QStringList rows;
    const char *left;
    int removed;
};

TEST(NoteFileLinksTest, RemovingTakesTheFirstLinkWithEachRowsPath)
{
    const RemoveCase cases[] = {
        // The same file linked twice: one row removes one link, two rows both.
        {"/a^1|/b^2|/a^3", {"/a"}, "/b^2|/a^3", 1},
        {"/a^1|/b^2|/a^3", {"/a", "/a"}, "/b^2", 2},
        // Rows 2 to 4.
        {"/1^|/2^|/3^|/4^|/5^", {"/2", "/3", "/4"}, "/1^|/5^", 3},
        // Empty links left in the list go with the removal.
        {"/a^1||/b^2|", {"/b"}, "/a^1", 1},
        {"/a^1", {"/x"}, "/a^1", 0},
    };
    for (const RemoveCase &c : cases) {
        SCOPED_TRACE(c.links);
        LinkRig rig;
        const int index = rig.note(c.links);
        EXPECT_EQ(NoteFileLinks(rig.store, index).removeLinks(c.rows), c.removed);
        EXPECT_EQ(rig.links(index), c.left);
        // The store is marked only when the field changed, so the last case leaves it unmarked.
        EXPECT_EQ(rig.store.isModified(), rig.links(index) != c.links);
    }
}

TEST(NoteFileLinksTest, RelinkingMovesTheFileIntoANewDirectoryAndKeepsTheDate)
{
    LinkRig rig;
    const QString old = rig.file("Brief.odt", 5);
    // Brief.odt is linked twice, and only the first link is re-pointed, keeping its 24.12.2023
    // date.
    const int index = rig.note("@/x^01.01.2020|@/Brief.odt^24.12.2023|@/Brief.odt^25.12.2023");

    // true asks for the file to be moved; the missing directories are made on the way.
    const Status status = NoteFileLinks(rig.store, index).relink(old, rig.path("neu/tief/Antwort.odt"), true);

    ASSERT_TRUE(status.ok()) << status.error().toStdString();
    EXPECT_EQ(rig.links(index), "@/x^01.01.2020|@/neu/tief/Antwort.odt^24.12.2023|@/Brief.odt^25.12.2023");
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(QFileInfo(rig.path("neu/tief/Antwort.odt")).size(), 5);
    EXPECT_TRUE(rig.store.isModified());
}

TEST(NoteFileLinksTest, AFailedMoveKeepsTheLinkAndSaysWhy)
{
    struct FailCase
    {
        const char *what;
        bool sourceThere;
        const char *inTheWay; // a file of 7 bytes there beforehand
    };
    // The target is occupied, the source is gone, or a file stands where the target directory
    // should be.
    const FailCase cases[] = {
        {"target taken", true, "neu/neu.txt"},
        {"source gone", false, nullptr},
        {"target directory is a file", true, "neu"},
    };
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        const QString old = c.sourceThere ? rig.file("alt.txt", 3) : rig.path("alt.txt");
        const QString target = rig.path("neu/neu.txt");
        if (c.inTheWay)
            rig.file(c.inTheWay, 7);
        const int index = rig.note("@/alt.txt^01.01.2020");

        const Status status = NoteFileLinks(rig.store, index).relink(old, target, true);

        EXPECT_FALSE(status.ok());
        // The message names both paths first and ends by saying the link is left unchanged.
        // Neither the store nor the file system is changed.
        EXPECT_TRUE(status.error().startsWith(
            QStringLiteral("Die Datei %1 konnte nicht nach %2 verschoben werden.").arg(old, target)))
            << status.error().toStdString();
        EXPECT_TRUE(status.error().endsWith(QStringLiteral("Die Verknüpfung bleibt unverändert.")));
        EXPECT_EQ(rig.links(index), "@/alt.txt^01.01.2020");
        EXPECT_FALSE(rig.store.isModified());
        EXPECT_EQ(QFileInfo::exists(old), c.sourceThere);
        if (c.inTheWay)
            EXPECT_EQ(QFileInfo(rig.path(c.inTheWay)).size(), 7) << "what was in the way is untouched";
        else
            EXPECT_FALSE(QFileInfo::exists(rig.path("neu"))) << "no directory made for nothing";
    }
}

TEST(NoteFileLinksTest, RelinkingWithoutMovingChangesOnlyTheLink)
{
    LinkRig rig;
    const QString old = rig.file("alt.txt");
    const int index = rig.note("@/alt.txt^01.01.2020");
    // Without moving, only the path changes. The date stays and the old file remains.
    ASSERT_TRUE(NoteFileLinks(rig.store, index).relink(old, "/anderswo/alt.txt", false).ok());
    EXPECT_EQ(rig.links(index), "/anderswo/alt.txt^01.01.2020");
    EXPECT_TRUE(QFileInfo::exists(old));
}

TEST(NoteFileLinksTest, DeletingReportsTheFilesThatStayAndKeepsTheirLinks)
{
    LinkRig rig;
    const QString gone = rig.file("weg.txt");
    const QString stuck = rig.file("fest.txt");
    // fest.txt is linked twice, and the link to bleibt.txt is not among the rows to delete.
    const int index = rig.note("@/weg.txt^1|@/fest.txt^2|@/fehlt.txt^3|@/fest.txt^4|@/bleibt.txt^5");
    QStringList disposed;
    // Records every path it is asked for and fails only for the stuck file.
    const FileDisposer dispose = [&](const QString &path) {
        disposed << path;
        if (path == stuck)
            return Status::failure(QStringLiteral("Keine Berechtigung."));
        return QFile::remove(path) ? Status() : Status::failure(QStringLiteral("?"));
    };

    const Status status =
        NoteFileLinks(rig.store, index).deleteFiles({gone, stuck, rig.path("fehlt.txt"), stuck}, dispose);

    // Each file that could not be deleted is listed once with its reason, after a heading and two
    // "\r".
    EXPECT_EQ(status.error(), "Diese Dateien konnten nicht gelöscht werden; ihre Verknüpfungen bleiben "
                              "erhalten:\r\r" +
                                  stuck + ": Keine Berechtigung.");
    // Both links to the stuck file stay. The links to the deleted file and the missing file go.
    EXPECT_EQ(rig.links(index), "@/fest.txt^2|@/fest.txt^4|@/bleibt.txt^5");
    EXPECT_EQ(disposed, QStringList({gone, stuck})) << "a missing file is not asked for, a failed one once";
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(rig.store.isModified());
}

TEST(NoteFileLinksTest, DisposingTakesFilesAwayButRefusesDirectories)
{
    LinkRig rig;
    // The trash of this test lives in its own directory.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    // The trash location follows XDG_DATA_HOME, so the file lands under data/Trash/files inside
    // the rig.
    qputenv("XDG_DATA_HOME", rig.path("data").toLocal8Bit());
    const QString file = rig.file("weg.txt");
    EXPECT_TRUE(DisposeOfFile(file).ok());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(rig.path("data/Trash/files/weg.txt"))) << "into the trash, not deleted";
    // A relative path, checked so that nothing is created in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("files/weg.txt"))) << "not beside the program";

    ASSERT_TRUE(QDir().mkpath(rig.path("ordner")));
    const Status refused = DisposeOfFile(rig.path("ordner"));
    // A directory is refused with this message and left in place.
    EXPECT_EQ(refused.error(), rig.path("ordner") + " ist keine Datei.");
    EXPECT_TRUE(QFileInfo(rig.path("ordner")).isDir());
    // The earlier environment is restored, including the case where the variable was unset.
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST(NoteFileLinksTest, DirectoriesOfAllFileLinksInOrderOfFirstAppearance)
{
    LinkRig rig;
    rig.note("/b/1^|/a/2^|/b/3^");
    rig.note("/c/4^", "/bilder/5.jpg");
    rig.note("/a/6^|ohne");
    // Only the file-link field is read. Directories keep their trailing slash, appear once in
    // order of first sight, and a link without a directory, such as "ohne", adds none.
    EXPECT_EQ(LinkDirectories(rig.store.notes(), &TNotiz::Dateiliste), QStringList({"/b/", "/a/", "/c/"}));
}

} // namespace
