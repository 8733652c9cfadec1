/*
 * Tests the screen capture flow with fakes. Starting a capture shows a notice, minimizes the
 * window and arms a single-shot timer. The timer's tick grabs the screen, opens the capture window
 * for a dragged area and then the save dialog. Both dialogs are run by queued steps in the order
 * they open, and the recording window keeps the notices and the minimize and restore calls. The
 * fake grabber returns a generated screen or a failure and counts its calls, and each pictureSaved
 * signal is logged. The last test checks the save dialog's controls on their own.
 */
#include "capture/ScreenCapture.h"
#include "DialogScript.h"
#include "QStringPrinter.h"
#include "RecordingProcessLauncher.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "attachments/CaptureTexts.h"
#include "capture/ScreenGrabber.h"
#include "capture/Tf_GetScan.h"
#include "output/DesktopOpener.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace {

// What the capture asks of the window, in order.
struct RecordingWindow : WindowRequests
{
    explicit RecordingWindow(QWidget &window) : window(window) {}
    // Requests the capture is not checked for are empty; only notices and window state changes are
    // recorded.
    void focusNoteList() override {}
    void showNotePage() override {}
    void editNoteText() override {}
    void restartSearch(bool, bool) override {}
    void searchFor(const QString &) override {}
    QWidget &dialogParent() override { return window; }
    // Text and key are logged as two entries, so one notice adds two items to calls.
    void showNotice(const QString &text, const QString &key) override { calls << text << key; }
    void minimizeWindow() override { calls << QStringLiteral("minimize"); }
    void restoreWindow() override { calls << QStringLiteral("restore"); }
    void showProgress(const QString &) override {}

    QWidget &window;
    QStringList calls;
};

struct FakeGrabber : ScreenGrabber
{
    // Counts every grab, so tests can see whether a timer tick reached the grabber.
    Result<QImage> grabScreen() override
    {
        ++grabs;
        return screen;
    }
    // Starts as an empty image; each test that captures sets the generated screen or a failure.
    Result<QImage> screen = QImage();
    int grabs = 0;
};

// A screen copy in which every pixel differs from its neighbours.
QImage generatedScreen()
{
    QImage screen(400, 300, QImage::Format_RGB32);
    // Red and green follow the coordinates, wrapping at 256 across the 400 pixel width, and blue
    // mixes both; at (100,5) the pixel is qRgb(100, 5, 203), since (100*7 + 5*3) % 256 is 715 -
    // 512.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    return screen;
}

template <typename T> T *control(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void mouse(QWidget *box, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The global position is derived from the widget, so handlers reading either local or global
    // coordinates see the same point.
    QMouseEvent event(type, QPointF(at), QPointF(box->mapToGlobal(at)), button, held, modifiers);
    QCoreApplication::sendEvent(box, &event);
}

// A drag over the capture window's copy, released with these keys held.
void drag(QDialog &window, QPoint from, QPoint to, Qt::KeyboardModifiers onRelease = Qt::NoModifier)
{
    QWidget *box = control<QWidget>(window, "PaintBox1");
    mouse(box, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Two moves with the left button held, one halfway, reach handlers that track the drag as it
    // goes.
    mouse(box, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(box, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Only the release carries the modifiers; tests pass Shift here to start the selection over.
    mouse(box, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, onRelease);
}

// A note "Rechnung 12/2024" shown in the list of an open file, a storage directory "ablage" and a
// help page; our own dialogs go to the scripted steps in order instead of being shown.
class ScreenCaptureTest : public ::testing::Test
{
protected:
    using Step = std::function<void(QDialog &)>;

    ScreenCaptureTest()
    {
        // Both directories lie in the temporary directory; the help page is expected under
        // resourceDir/html.
        directories.programDataDir = dir.filePath(QStringLiteral("programmdaten"));
        directories.resourceDir = dir.filePath(QStringLiteral("hilfe"));
        EXPECT_TRUE(QDir().mkpath(directories.programDataDir) && QDir().mkpath(storage) &&
                    QDir().mkpath(directories.resourceDir + QStringLiteral("/html")));
        // The help button is expected to open this file through the launcher.
        EXPECT_TRUE(WriteTestFile(helpPage));
        session.setCurrentFileName(dir.filePath(QStringLiteral("notizen.dbqbx")));
        TNotiz note = NoteStore::newNote();
        note.Stichwort = QStringLiteral("Rechnung 12/2024");
        // The note is added and made current at position 0, since capturing starts only with a
        // shown note.
        noteIndex = session.store().addNewNote(note);
        session.store().view().setCurrentPosition(0);
        grabber.screen = generatedScreen();
        // Records each save so tests can check which note was linked and at which place in its
        // list.
        QObject::connect(&capture, &ScreenCapture::pictureSaved, [this](int index, int place) {
            saved.push_back({index, place});
        });
    }

    int runDialog(QDialog &dialog)
    {
        // Counted so a failed grab can be shown to open no dialog.
        ++dialogsRun;
        return steps.run(dialog);
    }

    // Fills the save dialog and presses "Speichern".
    static void saveAs(QDialog &dialog, const QString &name, const QString &directory)
    {
        control<QLineEdit>(dialog, "edScan_Name")->setText(name);
        control<QComboBox>(dialog, "edLaydownDir")->setEditText(directory);
        // bnStart saves; each press either saves or brings a message followed by another run of
        // the dialog.
        control<QPushButton>(dialog, "bnStart")->click();
    }

    // The capture window takes a valid drag at once.
    void chooseArea()
    {
        // From (20,10) to (120,60), top left to bottom right, which the capture accepts at once.
        steps.push_back([](QDialog &window) { drag(window, {20, 10}, {120, 60}); });
    }

    QString linkedPictures() const { return session.store().notes()[noteIndex].PicturePath; }

    QTemporaryDir dir;
    const QString storage = dir.filePath(QStringLiteral("ablage"));
    const QString helpPage = dir.filePath(QStringLiteral("hilfe/html/Scannen_Digitalkamera.htm"));
    Directories directories;
    Session session;
    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    ScriptedInteraction ui;
    QWidget window;
    RecordingWindow requests{window};
    FakeGrabber grabber;
    RecordingProcessLauncher launcher{{QStringLiteral("xdg-open")}};
    DesktopOpener opener{launcher, [] { return QProcessEnvironment(); }};
    DialogScript steps;
    int dialogsRun = 0;
    int noteIndex = -1;
    std::vector<std::pair<int, int>> saved; // note index, link place
    // Declared last, so every member it refers to is built before it and destroyed after it.
    ScreenCapture capture{session, settings, directories,
                          ui,      requests, [this](QDialog &d) { return runDialog(d); },
                          grabber, opener};
};

TEST_F(ScreenCaptureTest, DraggedAreaIsSavedAsJpegIntoANewStorageDirectoryAndLinked)
{
    capture.sbCatchFotoClick();
    // Starting records the notice text and key, then the minimize request, in that order.
    EXPECT_EQ(requests.calls, QStringList({CaptureTexts::Notice, CaptureTexts::NoticeKey, "minimize"}));
    EXPECT_TRUE(capture.isCapturing());
    const QTimer *timer = capture.findChild<QTimer *>(QStringLiteral("ScreenshotTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive() && timer->isSingleShot());
    // The tick is expected once, after 3000 ms.
    EXPECT_EQ(timer->interval(), 3000);

    steps.push_back([this](QDialog &window) {
        EXPECT_EQ(window.windowTitle(), CaptureTexts::CaptureWindowCaption);
        EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
        // One capture window at a time, however often the timer fires.
        capture.ScreenshotTimerTimer();
        // Bottom right to top left is rejected with the invalid-area message and the window stays
        // open.
        drag(window, {120, 60}, {20, 10});
        EXPECT_EQ(ui.texts(), QStringList({CaptureTexts::InvalidArea}));
        // Released with Shift: the user drags again.
        drag(window, {5, 5}, {300, 250}, Qt::ShiftModifier);
        EXPECT_EQ(window.result(), QDialog::Rejected);
        // The frame inverts the copy under it and leaves the inside alone.
        const QImage shown = control<QWidget>(window, "PaintBox1")->grab().toImage();
        const QImage screen = generatedScreen();
        // (100,5) lies on the top edge of the frame from (5,5) to (300,250); only the low 24 bits
        // are compared, so alpha is ignored.
        EXPECT_EQ(shown.pixel(100, 5) & 0xffffff, ~screen.pixel(100, 5) & 0xffffff);
        // (150,150) is inside the frame and must keep the screen's colour.
        EXPECT_EQ(shown.pixel(150, 150), screen.pixel(150, 150));
        drag(window, {20, 10}, {120, 60});
    });
    steps.push_back([this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), CaptureTexts::SaveDialogCaption);
        // The proposal is the note's keyword with its slash made a space.
        EXPECT_EQ(control<QLineEdit>(dialog, "edScan_Name")->text(), "Rechnung 12 2024");
        // With an empty storage list the proposed directory is the program data directory.
        EXPECT_EQ(control<QComboBox>(dialog, "edLaydownDir")->currentText(), directories.programDataDir);
        EXPECT_TRUE(control<QRadioButton>(dialog, "rbJpeg")->isChecked());
        // Help opens the page through the launcher and leaves the dialog running, so the save
        // still follows.
        control<QPushButton>(dialog, "bnHelp")->click();
        saveAs(dialog, QStringLiteral("Rechnung 12 2024"), storage);
    });
    // Cleared so that the restore after saving can be checked as the last entry.
    requests.calls.clear();
    capture.ScreenshotTimerTimer();

    EXPECT_EQ(grabber.grabs, 1);
    EXPECT_EQ(dialogsRun, 2);
    EXPECT_TRUE(steps.empty());
    const QString path = storage + QStringLiteral("/Rechnung 12 2024.jpg");
    EXPECT_EQ(QDir(storage).entryList(QDir::Files | QDir::Hidden), QStringList({"Rechnung 12 2024.jpg"}));
    QImageReader written(path);
    EXPECT_EQ(written.format(), "jpeg");
    // The drag spanned 100 by 50 pixels; the written picture is expected two pixels smaller each
    // way.
    EXPECT_EQ(written.size(), QSize(98, 48));
    EXPECT_EQ(linkedPictures(), path);
    // Place 0: the note had no links, so the new picture is its first.
    EXPECT_EQ(saved, (std::vector<std::pair<int, int>>{{noteIndex, 0}}));
    // The storage directory did not exist before; after saving it is present and listed.
    EXPECT_EQ(session.store().storageList(), QStringList({storage}));
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(settings.lastScanName(), "Rechnung 12 2024");
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].arguments, QStringList({helpPage}));
    EXPECT_FALSE(capture.isCapturing());
    EXPECT_FALSE(requests.calls.isEmpty());
    EXPECT_EQ(requests.calls.last(), "restore");
}

TEST_F(ScreenCaptureTest, EveryMessageBringsTheDialogBackAndTheSameFileIsLinkedOnce)
{
    const QString path = storage + QStringLiteral("/Rechnung 12 2024.jpg");
    // A file already at the target path, which is also the note's second link.
    ASSERT_TRUE(WriteTestFile(path, "kein Bild"));
    // Two links joined by character 0x02, with the target second.
    const QString links = QStringLiteral("/anderswo/erstes.png") + QChar(0x02) + path;
    session.store().notes()[noteIndex].PicturePath = links;
    session.store().storageList() = {QStringLiteral("/anderswo"), storage};

    capture.sbCatchFotoClick();
    chooseArea();
    steps.push_back([this](QDialog &dialog) {
        // Before the first save of this run the name is free as a bitmap.
        EXPECT_EQ(control<QLineEdit>(dialog, "edScan_Name")->text(), "Rechnung 12 2024");
        // With a non-empty storage list the proposed directory is its first entry.
        EXPECT_EQ(control<QComboBox>(dialog, "edLaydownDir")->currentText(), "/anderswo");
        saveAs(dialog, QStringLiteral("Rechnung 12 2024"), storage);
    });
    // The first Overwrite question gets No, which returns to the dialog; the Yes queued later
    // answers the second one.
    ui.answer(Interaction::Answer::No);
    steps.push_back([this](QDialog &dialog) {
        // The directory used went to the top of the list.
        EXPECT_EQ(control<QComboBox>(dialog, "edLaydownDir")->itemText(0), storage);
        // An empty name gives the NoName message and another run of the dialog.
        saveAs(dialog, QString(), storage);
    });
    // A directory of only spaces counts as none and gives NoDirectory.
    steps.push_back(
        [](QDialog &dialog) { saveAs(dialog, QStringLiteral("Rechnung 12 2024"), QStringLiteral("  ")); });
    steps.push_back([this](QDialog &dialog) { saveAs(dialog, QStringLiteral("Rechnung 12 2024"), storage); });
    ui.answer(Interaction::Answer::Yes);
    capture.ScreenshotTimerTimer();

    EXPECT_EQ(ui.texts(), QStringList({CaptureTexts::Overwrite, CaptureTexts::NoName,
                                       CaptureTexts::NoDirectory, CaptureTexts::Overwrite}));
    EXPECT_TRUE(ui.scriptUsedUp());
    EXPECT_EQ(QImageReader(path).format(), "jpeg");
    // Saving over a file that is already linked leaves the link field unchanged, and the signal
    // reports its existing place 1.
    EXPECT_EQ(linkedPictures(), links);
    EXPECT_EQ(saved, (std::vector<std::pair<int, int>>{{noteIndex, 1}}));
    // The directory used moves to the top of the storage list.
    EXPECT_EQ(session.store().storageList(), QStringList({storage, QStringLiteral("/anderswo")}));

    // After a JPEG was saved, the next proposal counts on from the taken JPEG name.
    capture.sbCatchFotoClick();
    chooseArea();
    steps.push_back([](QDialog &dialog) {
        // A 1 is appended to the name already taken.
        EXPECT_EQ(control<QLineEdit>(dialog, "edScan_Name")->text(), "Rechnung 12 20241");
        // Cancelling the save dialog writes nothing.
        control<QPushButton>(dialog, "bnEsc")->click();
    });
    capture.ScreenshotTimerTimer();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(QDir(storage).entryList(QDir::Files), QStringList({"Rechnung 12 2024.jpg"}));
}

TEST_F(ScreenCaptureTest, FailedGrabIsReportedInsteadOfACaptureWindow)
{
    // The failure's text is expected as the shown message.
    grabber.screen = Result<QImage>::failure(QStringLiteral("Kein Bild."));
    capture.sbCatchFotoClick();
    capture.ScreenshotTimerTimer();
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Kein Bild.")}));
    EXPECT_EQ(dialogsRun, 0);
    EXPECT_FALSE(capture.isCapturing());
    // The window is restored even though no capture window opened.
    EXPECT_EQ(requests.calls.last(), "restore");
}

TEST_F(ScreenCaptureTest, NothingStartsWithoutAShownNote)
{
    // Position -1 means no note is shown.
    session.store().view().setCurrentPosition(-1);
    capture.sbCatchFotoClick();
    EXPECT_TRUE(requests.calls.isEmpty());
    EXPECT_FALSE(capture.isCapturing());
    // A tick without a started capture does not grab.
    capture.ScreenshotTimerTimer();
    EXPECT_EQ(grabber.grabs, 0);
}

TEST(Tf_GetScanTest, FormatGreysTheCompressionAndTheStorageListLosesEntries)
{
    ScriptedInteraction ui;
    int helpShown = 0;
    // The callback counts help requests instead of opening a page.
    Tf_GetScan dialog(ui, [&helpShown] { ++helpShown; });
    // Bitmap is chosen with compression 40, so the compression controls start disabled.
    dialog.fill({QStringLiteral("Bild"),
                 QStringLiteral("/b"),
                 SavedPictureFormat::Bitmap,
                 40,
                 {QStringLiteral("/a"), QStringLiteral("/b")}});

    auto *compress = control<QSpinBox>(dialog, "seScannCompress");
    EXPECT_FALSE(compress->isEnabled());
    EXPECT_FALSE(control<QLabel>(dialog, "lbCompress")->isEnabled());
    control<QRadioButton>(dialog, "rbJpeg")->click();
    EXPECT_TRUE(compress->isEnabled());
    // Switching to JPEG keeps the compression given to fill.
    EXPECT_EQ(compress->value(), 40);
    for (const char *scannerOnly : {"seAnzahl", "bnSaveOptions"})
        EXPECT_FALSE(control<QWidget>(dialog, scannerOnly)->isEnabled()) << scannerOnly;

    // Removes the current directory's entry from the list, while the chosen directory stays /b.
    control<QAction>(dialog, "mnu_RemoveEntry")->trigger();
    CaptureChoice choice = dialog.choice();
    EXPECT_EQ(choice.storageList, QStringList({"/a"}));
    EXPECT_EQ(choice.directory, "/b");
    EXPECT_EQ(choice.format, SavedPictureFormat::Jpeg);

    // bnSearch takes the directory entered through the interaction as the new choice.
    ui.enter(QStringLiteral("/gewählt"));
    control<QPushButton>(dialog, "bnSearch")->click();
    EXPECT_EQ(dialog.choice().directory, "/gewählt");
    control<QPushButton>(dialog, "bnHelp")->click();
    EXPECT_EQ(helpShown, 1);
}

} // namespace
