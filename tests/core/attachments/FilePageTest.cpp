/*
 * Checks the state of the file page for one note. This covers the text counting file and picture
 * links, whether the note has files, and the status line for the selected row with its position,
 * whether the file exists and its size in kb.
 */
#include "attachments/FilePage.h"
#include "LinkTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(FilePageTest, CountsTheLinksOfTheNote)
{
    struct CountCase
    {
        const char *files;
        const char *pictures;
        const char *text;
    };
    const CountCase cases[] = {
        {"/a^|/b^|/c^", "", "3 Datei(en)"},
        {"/a^", "/1.jpg|/2.jpg", "1 Datei(en), 2 Bild(er)"},
        {"", "/1.jpg", "1 Bild(er)"},
        {"", "", ""},
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(c.files);
        TNotiz note;
        note.Dateiliste = stored(c.files);
        note.PicturePath = stored(c.pictures);
        const FilePageState state = CheckFiles(note, {});
        EXPECT_EQ(state.linkCountText, c.text);
        // hasFiles follows only the file links: a note with pictures alone has none.
        EXPECT_EQ(state.hasFiles(), *c.files != 0);
    }
}

TEST(FilePageTest, TheStatusLineTellsPositionPresenceAndSize)
{
    LinkRig rig;
    // 2048 bytes are shown as "2 kb".
    rig.file("da.txt", 2048);
    TNotiz note;
    note.Dateiliste = rig.inDir("@/da.txt^|@/fehlt.txt^");
    // The rows come from two links in the rig directory, one to an existing file and one to a
    // missing file.
    const std::vector<FileGridRow> rows = CheckFiles(note, {}).rows;

    const FileRowStatus present = SelectedFileStatus(rows, 0);
    EXPECT_EQ(present.count, "( Datei: 1 von 2 )");
    EXPECT_EQ(present.status, " ");
    EXPECT_EQ(present.size, "2 kb");

    const FileRowStatus missing = SelectedFileStatus(rows, 1);
    EXPECT_EQ(missing.count, "( Datei: 2 von 2 )");
    EXPECT_EQ(missing.status, " Datei nicht gefunden! ");
    EXPECT_EQ(missing.size, "");

    // With no rows, the count reads zero files and the other parts stay blank.
    const FileRowStatus none = SelectedFileStatus({}, 0);
    EXPECT_EQ(none.count, "( Dateien: 0 )");
    EXPECT_EQ(none.status, " ");
    EXPECT_EQ(none.size, "");
}

} // namespace
