/*
 * Tests FileLinkCommands on the "Dateien" page of one note. It covers adding links through the
 * file chooser, removing selected rows after a question, and moving a linked file through the edit
 * dialog. It also covers opening, printing and showing a folder through DesktopOpener, and the
 * note-list menu of a note's files. The launcher records each command instead of running it.
 * Session, ui, dir and requests come from PanelRig. Dialog steps are queued in dialogSteps and
 * each opened dialog runs the next one.
 */
#include "attachments/FileLinkCommands.h"
#include "../PanelRig.h"
#include "DialogScript.h"
#include "RecordingProcessLauncher.h"
#include "app/AppSettings.h"
#include "attachments/FileGridPanel.h"
#include "attachments/LinkList.h"
#include "output/DesktopOpener.h"
#include "output/DesktopTexts.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTableWidget>

#include <deque>

namespace {

// The page "Dateien" with its commands on one note, opening things through a recording launcher.
class FileLinkCommandsTest : public PanelRig
{
protected:
    // Runs after all members exist, so the page can be placed; it creates and shows the note that
    // every command acts on.
    FileLinkCommandsTest()
    {
        place(nullptr, nullptr, nullptr, page.filePage());
        note = session.store().createNote();
        page.showNote(note);
    }

    // Creates missing directories first so nested names like "alt/Brief.txt" work.
    QString makeFile(const QString &name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Inhalt");
        return path;
    }
    // Each path is queued as the chooser's answer before one add, so n paths make n links.
    void link(const QStringList &paths)
    {
        for (const QString &path : paths) {
            ui.enter(path);
            commands.addFromDirectory(dir.path());
        }
    }
    // Reads the stored Dateiliste field, not the grid, so tests check what the note really keeps.
    QStringList linkedPaths() const
    {
        QStringList paths;
        for (const LinkEntry &entry : LinkList::fromField(session.store().notes()[note].Dateiliste).links)
            paths << entry.path;
        return paths;
    }
    QTableWidget &grid() const { return *page.grid(); }
    // The current cell comes first; the selected range then marks the rows the commands act on.
    void selectRows(int first, int last)
    {
        grid().setCurrentCell(first, 0);
        grid().setRangeSelected(QTableWidgetSelectionRange(first, 0, last, grid().columnCount() - 1), true);
    }

    int runDialog(QDialog &dialog) { return dialogSteps.run(dialog); }

    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    // Only these two programs count as installed; a test adds "kate" later.
    RecordingProcessLauncher launcher{{QStringLiteral("xdg-open"), QStringLiteral("lp")}};
    // An empty process environment is handed to the opener for every launch.
    DesktopOpener opener{launcher, [] { return QProcessEnvironment(); }};
    DialogScript dialogSteps;
    FileGridPanel page{session};
    // Members start in declaration order, so page, opener and launcher must come before commands,
    // which takes references to them.
    FileLinkCommands commands{page,   session,  settings, ui, [this](QDialog &d) { return runDialog(d); },
                              opener, launcher, requests};
    int note = -1;
};

TEST_F(FileLinkCommandsTest, AddedFilesAreListedCountedAndRemovedRowByRow)
{
    const QString letter = makeFile(QStringLiteral("a.txt"));
    const QString other = makeFile(QStringLiteral("b.txt"));
    // The same file linked twice counts as two links: 5 rows.
    link({letter, letter, other, makeFile(QStringLiteral("c.txt")), makeFile(QStringLiteral("d.txt"))});
    EXPECT_EQ(grid().rowCount(), 5);
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(page.linkCountLabel()->text(), QStringLiteral("5 Datei(en)"));
    EXPECT_TRUE(page.buttons().remove->isEnabled());
    EXPECT_EQ(ui.lastFileRequest.caption, QStringLiteral("Dateiverknüpfungen hinzufügen..."));

    // "No" keeps everything; rows 2 to 4 go with "Yes", each taking the first link with its path.
    selectRows(1, 3);
    ui.answer(Interaction::Answer::No);
    commands.bnRemoveFileClick();
    EXPECT_EQ(linkedPaths().size(), 5);
    ui.answer(Interaction::Answer::Yes);
    commands.bnRemoveFileClick();
    // From a.txt, a.txt, b.txt, c.txt, d.txt, removing rows 2 to 4 takes the first a.txt, b.txt
    // and c.txt, leaving a.txt and d.txt.
    EXPECT_EQ(linkedPaths(), (QStringList{letter, dir.filePath(QStringLiteral("d.txt"))}));
    EXPECT_EQ(ui.shown().back().text,
              QStringLiteral("Wollen Sie die Dateiverknüpfung(en) wirklich entfernen?"));
    // Removing a link never deletes the file itself.
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(grid().rowCount(), 2);
}

TEST_F(FileLinkCommandsTest, EditingMovesTheFileWhereTheFieldsPointOrKeepsTheLinkWhenItCannot)
{
    const QString old = makeFile(QStringLiteral("alt/Brief.txt"));
    link({old});
    const std::optional<QString> date =
        LinkList::fromField(session.store().notes()[note].Dateiliste).links.front().date;
    const QString target = dir.filePath(QStringLiteral("neu/tief/Antwort.txt"));
    dialogSteps.push_back([&](QDialog &dialog) {
        // Directory and name make the new path; the new path splits into them again.
        dialog.findChild<QComboBox *>(QStringLiteral("edPath"))
            ->setEditText(dir.filePath(QStringLiteral("neu/tief")));
        dialog.findChild<QLineEdit *>(QStringLiteral("edFName"))->setText(QStringLiteral("Antwort.txt"));
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("edNew"))->text(), target);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("edOld"))->text(), old);
        dialog.accept();
    });
    commands.bnEditFileClick();
    EXPECT_EQ(linkedPaths(), QStringList{target});
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(old));
    // The move keeps the link's date.
    EXPECT_EQ(LinkList::fromField(session.store().notes()[note].Dateiliste).links.front().date, date);

    // A file already at the new place stops the move: the user hears why, the link stays.
    const QString taken = makeFile(QStringLiteral("besetzt.txt"));
    // Setting edNew directly points the move at an existing file.
    dialogSteps.push_back([&](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("edNew"))->setText(taken);
        dialog.accept();
    });
    commands.bnEditFileClick();
    EXPECT_EQ(linkedPaths(), QStringList{target});
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().kind, ScriptedInteraction::Shown::Kind::Warn);
    // The warning names the link's current path.
    EXPECT_TRUE(ui.shown().back().text.contains(target));
}

TEST_F(FileLinkCommandsTest, FilesOpenPrintAndShowTheirFolderThroughTheDesktop)
{
    // The blank in the directory checks that the path reaches the launcher as one argument.
    const QString path = makeFile(QStringLiteral("Ordner mit Blank/Bericht.pdf"));
    link({path});
    commands.openSelected();
    commands.showSelectedFolder();
    commands.bnPrintFileClick();
    launcher.installed.insert(QStringLiteral("kate"));
    commands.openSelectedInEditor();
    EXPECT_EQ(launcher.started,
              (std::vector<LaunchCommand>{{"xdg-open", {path}},
                                          {"xdg-open", {dir.filePath(QStringLiteral("Ordner mit Blank"))}},
                                          {"lp", {path}},
                                          {"kate", {path}}}));

    launcher.installed.remove(QStringLiteral("lp"));
    commands.bnPrintFileClick();
    // Without "lp" nothing is launched; the user gets the missing-print-command text.
    EXPECT_EQ(ui.texts().back(), DesktopTexts::PrintCommandMissing);
}

TEST_F(FileLinkCommandsTest, TheNoteListMenuOpensOneFileOrAllInNameOrder)
{
    const QString second = makeFile(QStringLiteral("Zebra.txt"));
    const QString first = makeFile(QStringLiteral("affe.txt"));
    link({second, first});
    QMenu menu;
    commands.AddMenuDoclist(note, menu);
    QStringList captions;
    for (const QAction *entry : menu.actions())
        captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    // "affe" comes before "Zebra", so names are compared without regard to case.
    EXPECT_EQ(captions, (QStringList{"Alle Dateien öffnen", "-", first, second}));
    EXPECT_TRUE(menu.menuAction()->isEnabled());

    // The first entry opens every file in the menu's order.
    menu.actions().front()->trigger();
    EXPECT_EQ(launcher.started, (std::vector<LaunchCommand>{{"xdg-open", {first}}, {"xdg-open", {second}}}));

    // With no note the menu is emptied and disabled.
    commands.AddMenuDoclist(-1, menu);
    EXPECT_FALSE(menu.menuAction()->isEnabled());
    EXPECT_TRUE(menu.actions().isEmpty());
}

} // namespace
