/*
 * Tests how FileGridPanel shows a note's file links. The note's Dateiliste field holds entries
 * split by ListSeparator, each a path and a date joined by LinkFieldSeparator. The grid "sgFiles"
 * shows name, lower-cased extension, lower-cased directory and date, first sorted by name. A click
 * on a column title sorts by that column and toggles the direction on a second click. The file
 * page labels show the position, the status of the selected file and the link count; showNote(-1)
 * empties them all.
 */
#include "attachments/FileGridPanel.h"
#include "app/Session.h"
#include "store/NotesFileFormat.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The grid's rows as "name|type|directory|date".
QStringList rowsOf(const QTableWidget &grid)
{
    // Reads every cell as text, so each cell must hold an item.
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.item(row, column)->text();
        rows << cells.join(u'|');
    }
    return rows;
}

TEST(FileGridPanel, ListsTheShownNotesLinksInTheOrderTheTitlesChoose)
{
    Session session;
    const int index = session.store().createNote();
    const QChar next = NotesFileFormat::ListSeparator;
    const QChar date = NotesFileFormat::LinkFieldSeparator;
    // Three links: one with mixed case, one missing file with an extension and one without.
    session.store().notes()[index].Dateiliste = QStringLiteral("/Home/Briefe/b.TXT") + date + "02.03.2024" +
                                                next + QStringLiteral("/home/a.pdf") + date + "01.01.2020" +
                                                next + QStringLiteral("/tmp/ohne") + date + "05.05.2025";
    FileGridPanel panel(session);
    auto *grid = panel.filePage()->findChild<QTableWidget *>(QStringLiteral("sgFiles"));
    ASSERT_NE(grid, nullptr);

    panel.showNote(index);
    // Sorted by name; directory and extension turn lower case while the name keeps its case, and
    // "ohne" has no extension, so its type is empty.
    EXPECT_EQ(rowsOf(*grid), (QStringList{"a.pdf|.pdf|/home/|01.01.2020",
                                          "b.TXT|.txt|/home/briefe/|02.03.2024", "ohne||/tmp/|05.05.2025"}));
    EXPECT_TRUE(grid->horizontalHeaderItem(0)->font().bold());
    // The first row is selected: its file is gone, so it has no size. The note page counts the links.
    const auto label = [&panel](const char *name) {
        return panel.filePage()->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    // "1 von 3": the first of three rows is selected.
    EXPECT_EQ(label("lbFileCount"), QStringLiteral("( Datei: 1 von 3 )"));
    EXPECT_EQ(label("lbFileStatusInfo"), QStringLiteral(" Datei nicht gefunden! "));
    EXPECT_EQ(label("lbFileSize"), QString());
    EXPECT_EQ(panel.linkCountLabel()->text(), QStringLiteral("3 Datei(en)"));

    // The date title sorts by date, a second click the other way round; its title turns bold.
    emit grid->horizontalHeader()->sectionClicked(3);
    emit grid->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(rowsOf(*grid).first(), QStringLiteral("ohne||/tmp/|05.05.2025"));
    EXPECT_EQ(rowsOf(*grid).last(), QStringLiteral("a.pdf|.pdf|/home/|01.01.2020"));
    EXPECT_TRUE(grid->horizontalHeaderItem(3)->font().bold());
    EXPECT_FALSE(grid->horizontalHeaderItem(0)->font().bold());

    // -1 means no note: no rows, hidden count label and a disabled edit button.
    panel.showNote(-1);
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(label("lbFileCount"), QStringLiteral("( Dateien: 0 )"));
    EXPECT_TRUE(panel.linkCountLabel()->isHidden());
    EXPECT_FALSE(panel.buttons().edit->isEnabled());
}

} // namespace
