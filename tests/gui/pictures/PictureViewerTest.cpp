/*
 * Drives the picture viewer through PictureViewing with a scripted modal runner. Each dialog the
 * viewing opens goes to runDialog, which hands it to the next queued step of `steps`. Those steps
 * press keys and read labels, the zoom combo box and tool buttons by object name. The fixture
 * writes three pictures into a temporary directory and keeps both the settings file and the zoom
 * memory file there, so every test starts with no remembered zoom. The tests check page turning,
 * the zoom keys, the per-picture zoom written to the zoom file, and the message shown when that
 * file cannot be written.
 */
#include "DialogScript.h"
#include "QStringPrinter.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "attachments/PictureZoom.h"
#include "pictures/PictureCanvas.h"
#include "pictures/PictureViewing.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using Step = std::function<void(QDialog &)>;

// Members are built in declaration order, and later members use earlier ones: settings and
// zoomFile need `dir`, and `viewing` needs settings, ui, steps and zoomFile.
struct PictureViewerTest : testing::Test
{
    QTemporaryDir dir;
    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    ScriptedInteraction ui;
    DialogScript steps;
    QString zoomFile = dir.filePath(QStringLiteral("PicViews.dat"));
    // The lambda routes every modal dialog of the viewing into the scripted steps instead of a
    // real event loop, and its int is taken as the dialog's result.
    PictureViewing viewing{settings, ui, [this](QDialog &dialog) { return runDialog(dialog); }, zoomFile};
    QStringList paths;

    PictureViewerTest()
    {
        // The list is in page order: Foto is picture 1, Scan picture 2 and Logo picture 3, with
        // the pixel sizes the assertions compare against.
        paths << picture("Foto.png", {800, 600}, "PNG") << picture("Scan.png", {200, 100}, "PNG")
              << picture("Logo.ico", {32, 32}, "ICO");
    }

    // Writes a dark green picture of the given size and format and returns its path. EXPECT_TRUE
    // is used here because gtest's fatal ASSERT macros only work in functions returning void.
    QString picture(const char *name, QSize size, const char *format)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, format)) << name;
        return path;
    }

    int runDialog(QDialog &dialog) { return steps.run(dialog); }
};

// Sends a single key press to the dialog itself, synchronously through sendEvent. No release event
// follows.
void press(QDialog &viewer, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&viewer, &event);
}

QString text(QDialog &viewer, const char *label)
{
    // The named label must exist, because the result of findChild is dereferenced directly.
    return viewer.findChild<QLabel *>(QString::fromLatin1(label))->text();
}

QString zoom(QDialog &viewer)
{
    return viewer.findChild<QComboBox *>(QStringLiteral("cbZoom"))->currentText();
}

bool enabled(QDialog &viewer, const char *button)
{
    return viewer.findChild<QToolButton *>(QString::fromLatin1(button))->isEnabled();
}

TEST_F(PictureViewerTest, TurnsPagesAndRemembersTheZoomChosenForAPicture)
{
    steps.push_back([&](QDialog &viewer) {
        EXPECT_EQ(viewer.windowTitle(), "Bild in Originalgröße anzeigen");
        EXPECT_TRUE(viewer.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(text(viewer, "pnPageInfo"), " Bild 2 von 3");
        EXPECT_EQ(text(viewer, "pnPicStatus"), " Name: " + paths[1]);
        EXPECT_TRUE(text(viewer, "pnPicSize").startsWith(" Größe: "))
            << text(viewer, "pnPicSize").toStdString();
        EXPECT_EQ(zoom(viewer), "Ganze Seite");

        press(viewer, Qt::Key_O);
        EXPECT_EQ(zoom(viewer), "100%");
        // At 100% the 200x100 Scan picture is painted at exactly its own pixel size.
        EXPECT_EQ(viewer.findChild<PictureCanvas *>(QStringLiteral("pbZoom"))->paintBox().size(),
                  QSize(200, 100));

        // The icon opens at its own size; the last page has no way further.
        press(viewer, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(text(viewer, "pnPageInfo"), " Bild 3 von 3");
        EXPECT_EQ(zoom(viewer), "100%");
        EXPECT_FALSE(enabled(viewer, "bnIncPage"));
        EXPECT_FALSE(enabled(viewer, "bnLastPage"));
        EXPECT_TRUE(enabled(viewer, "bnFirstPage"));

        press(viewer, Qt::Key_1);
        EXPECT_EQ(zoom(viewer), "Ganze Seite");
        EXPECT_FALSE(enabled(viewer, "bnDecPage"));
        press(viewer, Qt::Key_N);
        EXPECT_EQ(zoom(viewer), "100%");
        press(viewer, Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_EQ(zoom(viewer), "75%");

        // A new standard view counts at once for a picture without a zoom of its own.
        steps.push_back([](QDialog &options) {
            EXPECT_EQ(options.windowTitle(), "Optionen - Bilderansicht");
            options.findChild<QComboBox *>(QStringLiteral("cbStdView"))->setCurrentText("Fensterbreite");
            options.findChild<QAbstractButton *>(QStringLiteral("bnOk"))->click();
        });
        viewer.findChild<QToolButton *>(QStringLiteral("sboptPictures"))->click();
        press(viewer, Qt::Key_A);
        EXPECT_EQ(zoom(viewer), "Fensterbreite");

        press(viewer, Qt::Key_2);
        press(viewer, Qt::Key_Escape);
    });
    // The script started on picture 2 and pressed 2 before Escape, so view returns 2. An empty
    // queue proves the options dialog was really shown.
    EXPECT_EQ(viewing.view(paths, 2, nullptr), 2);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(settings.pictureStandardView(), "Fensterbreite");
    // The zoom file holds one line per remembered picture: the lowercased path, a 0x01 separator,
    // the zoom text and a newline. Here only Scan keeps a zoom of its own.
    EXPECT_EQ(QString::fromUtf8(TestFileBytes(zoomFile)), paths[1].toLower() + QChar(0x01) + "75%\n");

    // Shown again, the picture has its zoom back; the standard view takes its line away.
    steps.push_back([&](QDialog &viewer) {
        EXPECT_EQ(zoom(viewer), "75%");
        press(viewer, Qt::Key_F);
        press(viewer, Qt::Key_Left, Qt::ControlModifier);
    });
    // Started on picture 2, the script ends with Ctrl+Left, so view reports picture 1.
    EXPECT_EQ(viewing.view(paths, 2, nullptr), 1);
    EXPECT_EQ(TestFileBytes(zoomFile), "");
    // Nothing was reported to the user in either run.
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(PictureViewerTest, SaysWhenTheZoomMemoryCannotBeWritten)
{
    // The directory fehlt is never created, so writing the zoom memory file into it fails.
    PictureViewing lost{settings, ui, [this](QDialog &dialog) { return runDialog(dialog); },
                        dir.filePath(QStringLiteral("fehlt/PicViews.dat"))};
    steps.push_back([](QDialog &viewer) { press(viewer, Qt::Key_O); });
    EXPECT_EQ(lost.view(paths, 1, nullptr), 1);
    // This assertion guards the indexing of texts()[0] on the next line.
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith("Die gemerkten Bildansichten konnten nicht gespeichert werden.\n\n"))
        << ui.texts()[0].toStdString();
}

} // namespace
