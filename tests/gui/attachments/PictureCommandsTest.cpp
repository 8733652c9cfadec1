/*
 * Drives the picture commands against a real picture page placed in the program's frame, with
 * pictures written as files into the rig's directory and linked to a fresh note. Each link is made
 * by queueing a path as the entered answer and then calling the add command. The note's picture
 * field is read back as file names to check order and content. Dialogs the commands open go to
 * queued steps instead of being shown, and questions are answered from the scripted interaction.
 */
#include "attachments/PictureCommands.h"
#include "../PanelRig.h"
#include "DialogScript.h"
#include "RecordingProcessLauncher.h"
#include "app/AppSettings.h"
#include "attachments/LinkList.h"
#include "attachments/PictureBox.h"
#include "attachments/PicturePanel.h"
#include "output/DesktopOpener.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

#include <deque>

namespace {

// The page "Bilder" in front, with its commands on one note.
class PictureCommandsTest : public PanelRig
{
protected:
    PictureCommandsTest()
    {
        // Only the sixth argument is the page under test; the other five are empty widgets filling
        // the frame's remaining places.
        frame.place(new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, page.picturePage());
        window.resize(900, 600);
        window.show();
        // The pages take the window's room, as in the program.
        frame.Splitter1->setSizes({20, 880});
        frame.Splitter2->setSizes({20, 860});
        page.readSettings(settings);
        controls.pc1->setCurrentWidget(page.picturePage());
        // Runs pending events after the show, resize and splitter changes, so the picture box has
        // its final size before the first picture is fitted to it.
        QApplication::processEvents();
        note = session.store().createNote();
        page.showNote(note);
    }

    QString picture(const QString &name, QSize size, QImage::Format format = QImage::Format_RGB32)
    {
        QImage image(size, format);
        image.fill(Qt::darkGreen);
        const QString path = dir.filePath(name);
        // A failed save is reported but the path is still returned, so the checks that follow fail
        // rather than the fixture stopping.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    void link(const QStringList &paths)
    {
        for (const QString &path : paths) {
            // Each path is queued as the entered answer just before its own add call, so the calls
            // link the pictures in list order.
            ui.enter(path);
            commands.addFromDirectory(dir.path());
        }
    }
    QStringList linked() const
    {
        QStringList paths;
        // Reads the note's stored field, not the page's list, so the checks see what is kept with
        // the note.
        for (const LinkEntry &entry : LinkList::fromField(session.store().notes()[note].PicturePath).links)
            paths << QFileInfo(entry.path).fileName();
        return paths;
    }
    QString label(const char *name) const
    {
        // Looks the label up by object name; a missing label gives a null pointer here.
        return window.findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    int runDialog(QDialog &dialog) { return dialogSteps.run(dialog); }

    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    RecordingProcessLauncher launcher{{QStringLiteral("xdg-open")}};
    DesktopOpener opener{launcher, [] { return QProcessEnvironment(); }};
    DialogScript dialogSteps;
    PicturePanel page{session};
    PictureCommands commands{page,
                             session,
                             settings,
                             ui,
                             [this](QDialog &d) { return runDialog(d); },
                             opener,
                             requests,
                             dir.filePath(QStringLiteral("PicViews.dat"))};
    int note = -1;
};

TEST_F(PictureCommandsTest, LinkedPicturesAreShownFittedCountedAndReordered)
{
    link({picture("klein.png", {100, 50}), picture("gross.png", {1600, 1200})});
    EXPECT_EQ(linked(), (QStringList{"klein.png", "gross.png"}));
    EXPECT_EQ(page.currentPath(), dir.filePath("gross.png")) << "the last added picture is shown";
    EXPECT_EQ(label("lbPicCount"), QStringLiteral("( Bilder: 2 )"));
    EXPECT_TRUE(page.buttons().zoom->isEnabled());
    EXPECT_TRUE(session.isModified());
    // Read only as large as the box shows it.
    const QSize box = page.pictureBox().size();
    // The 1600 by 1200 picture must be scaled down to the box, whose size follows from the 900 by
    // 600 window laid out in the constructor.
    EXPECT_LE(page.pictureBox().image().width(), box.width());
    EXPECT_LE(page.pictureBox().image().height(), box.height());

    page.list()->setCurrentRow(0);
    EXPECT_EQ(label("lbPicCount"), QStringLiteral("( Bild: 1 von 2 )"));
    // The 100 by 50 picture is smaller than the box and must not be enlarged.
    EXPECT_EQ(page.pictureBox().image().size(), QSize(100, 50)) << "a small picture keeps its size";

    // The chosen picture goes to the top: it is the one printed on an index card.
    page.list()->setCurrentRow(1);
    // Runs inside changeOrder: moving row 1 up and accepting makes the large picture the first
    // link.
    dialogSteps.push_back([](QDialog &dialog) {
        dialog.findChild<QToolButton *>(QStringLiteral("sbUp"))->click();
        dialog.accept();
    });
    commands.changeOrder();
    EXPECT_EQ(linked(), (QStringList{"gross.png", "klein.png"}));
    // The shown picture follows the moved entry, not the row it left.
    EXPECT_EQ(page.currentPath(), dir.filePath("gross.png"));
}

TEST_F(PictureCommandsTest, AMissingPictureIsNamedInRedAndRemovingTheOnlyLinkDisablesTheButtons)
{
    const QString gone = dir.filePath(QStringLiteral("weg.jpg"));
    // Set directly so the link points at a file that was never written.
    session.store().notes()[note].PicturePath = gone;
    page.showNote(note);
    EXPECT_EQ(label("lbPicPath"), QStringLiteral("Nicht gefunden: ") + gone);
    EXPECT_TRUE(page.pictureBox().image().isNull());
    EXPECT_FALSE(page.buttons().zoom->isEnabled());
    EXPECT_TRUE(page.buttons().remove->isEnabled()) << "a lost link can still be taken away";

    ui.answer(Interaction::Answer::No);
    commands.sbRemovePicClick();
    // Answering No leaves the link in place.
    EXPECT_EQ(linked(), QStringList{"weg.jpg"});
    ui.answer(Interaction::Answer::Yes);
    commands.sbRemovePicClick();
    // Each \r\r pair separates the path from the surrounding question text.
    EXPECT_EQ(ui.shown().back().text, QStringLiteral("Wollen Sie die Verknüpfung zum Bild \r\r") + gone +
                                          QStringLiteral("\r\rwirklich entfernen?"));
    EXPECT_TRUE(linked().isEmpty());
    for (QToolButton *button :
         {page.buttons().zoom, page.buttons().open, page.buttons().edit, page.buttons().remove})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(PictureCommandsTest, OnlyABitmapIsOfferedAsJpegAndTheJpegIsWrittenAtOnce)
{
    link({picture("scan.bmp", {40, 30})});
    const QString target = dir.filePath(QStringLiteral("ziel"));
    ui.enter(target);
    // Consumes the entered target; the .jpg suffix is appended to it.
    commands.saveAsJpeg();
    EXPECT_EQ(QImage(target + QStringLiteral(".jpg")).size(), QSize(40, 30));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp"}, QDir::Files), QStringList{"scan.bmp"})
        << "no temporary bitmap";

    // A PNG is no JPEG: saving it as a bitmap does nothing.
    link({picture("bild.png", {10, 10})});
    commands.saveAsBitmap();
    // The only entered answer after saving was taken by linking the PNG, so an empty script shows
    // that saveAsBitmap asked for no target.
    EXPECT_TRUE(ui.scriptUsedUp());
}

} // namespace
