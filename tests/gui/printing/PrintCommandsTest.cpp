/*
 * Exercises the print commands against a session of 60 notes with no printers reported, so every
 * print goes into PDF files in the temporary directory. The output is checked by page count and by
 * extracted text. Each modal dialog the commands open passes through runModal to the next queued
 * Step, and the dialog's result afterwards decides how the command goes on. A dialog that arrives
 * when the queue is empty is recorded as a failure and rejected. A pinned clock fixes the date in
 * the printout's headline. The tests cover the print dialog's choices, paging in the preview,
 * password-protected notes, a printer failure and an unreadable picture.
 */
#include "../../core/output/PrintPdfText.h"
#include "PinnedClock.h"
#include "QStringPrinter.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/Session.h"
#include "app/SettingsFile.h"
#include "output/PrintTexts.h"
#include "printing/PrintCommands.h"
#include "printing/Tf_Preview.h"
#include "printing/Tf_Print.h"
#include "store/Scrambler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The print commands over a file of 60 short notes, no printer installed: everything goes into
// PDF files of the test's directory. Our dialogs and the print dialog are handed to the scripted
// steps of `steps`, in order.
class PrintCommandsTest : public ::testing::Test
{
protected:
    using Step = std::function<void(QDialog &)>;

    // The titles are zero-padded, Notiz 01 to Notiz 60, so text order and number order agree. The
    // empty printer list leaves only the PDF entry in the print dialog.
    PrintCommandsTest()
    {
        for (int i = 1; i <= 60; ++i)
            add(QStringLiteral("Notiz %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Text %1").arg(i));
        commands.setPrinterNames([] { return QStringList(); });
    }

    // The view's current position is reset to row 0 after each note is added, so the commands
    // start from the first row.
    int add(const QString &title, const QString &text)
    {
        TNotiz note = NoteStore::newNote();
        note.Stichwort = title;
        note.Kategorie = QStringLiteral("Privat");
        note.Notiz = text;
        const int index = session.store().addNewNote(note);
        session.store().view().setCurrentPosition(0);
        return index;
    }

    // The step only sets up or closes the dialog. runModal returns dialog.result() afterwards, so
    // a step that merely calls setResult(Accepted) is enough to make the command go on.
    ModalRunner runModal()
    {
        return [this](QDialog &dialog) {
            if (steps.empty()) {
                ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
                return int(QDialog::Rejected);
            }
            // The step is copied before pop_front because popping destroys the stored function,
            // and the step must still run afterwards.
            const Step step = steps.front();
            steps.pop_front();
            step(dialog);
            return dialog.result();
        };
    }

    QString pdf(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A missing widget is reported by its name, but the caller still receives nullptr.
    template <typename T> static T *child(QDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Sets the result without closing anything, which is all that runModal reads.
    static void accept(QDialog &dialog) { dialog.setResult(QDialog::Accepted); }

    QTemporaryDir dir;
    // The pinned time shows up in the printed headline as 05.03.2024, 10:15.
    PinnedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 15))};
    Session session;
    ScriptedInteraction ui;
    SettingsFile settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    QWidget window;
    std::deque<Step> steps;
    // `commands` is declared last because it takes the session, ui, settings, runner and window
    // that are built before it.
    PrintCommands commands{session, ui, settings, runModal(), window};
};

TEST_F(PrintCommandsTest, TheDialogOffersMarkedNotesOnlyWhenThereAreAnyAndWorksWithoutPrinters)
{
    // `marked` is the number of marked notes. With 0 the marked-notes scope is left out and
    // AllNotes is preselected; with 2 there are three scopes and MarkedNotes is preselected.
    for (const int marked : {0, 2}) {
        Tf_Print dialog(commands.printer(), {}, {}, settings, marked);
        auto *scopes = dialog.findChild<QComboBox *>(QStringLiteral("cbHowMuch"));
        EXPECT_EQ(scopes->count(), marked ? 3 : 2);
        EXPECT_EQ(dialog.choice().scope, marked ? PrintScope::MarkedNotes : PrintScope::AllNotes);
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cbPrinter"))->count(), 1) << "the PDF file";
        EXPECT_EQ(dialog.printerName(), QString());
    }
    // The system's printers sorted, the one chosen last time selected, the PDF file last.
    QPrinter printer;
    // The names are sorted case-insensitively: alpha, Beta, Zeta, then the PDF entry, which puts
    // Zeta at index 2.
    Tf_Print withPrinters(printer, {"Zeta", "alpha", "Beta"}, QStringLiteral("Zeta"), settings, 0);
    auto *printers = withPrinters.findChild<QComboBox *>(QStringLiteral("cbPrinter"));
    ASSERT_EQ(printers->count(), 4);
    EXPECT_EQ(printers->itemText(0), QStringLiteral("alpha"));
    EXPECT_EQ(printers->itemText(2), QStringLiteral("Zeta"));
    EXPECT_EQ(withPrinters.printerName(), QStringLiteral("Zeta"));

    Tf_Print dialog(commands.printer(), {}, {}, settings, 0);
    EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cbHowMuch"))->currentText(),
              QStringLiteral("Alle Notizen der angezeigten Kategorie drucken"));
    EXPECT_EQ(dialog.choice().headline, QStringLiteral("Notizenliste A4"));
    // Row 1 of List1 selects the A5 list layout, and the headline follows that choice.
    dialog.findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(1);
    EXPECT_EQ(dialog.choice().layout, PrintLayout::ListA5);
    EXPECT_EQ(dialog.choice().headline, QStringLiteral("Notizenliste A5"));
}

TEST_F(PrintCommandsTest, PrintingWithoutPreviewGivesThePagesOfThePreview)
{
    // Straight to the printer.
    commands.printer().setOutputFileName(pdf("direkt.pdf"));
    // Unchecking the preview box makes the accepted print dialog print directly, with no preview
    // dialog.
    steps.push_back([](QDialog &dialog) {
        child<QCheckBox>(dialog, "cbPreview")->setChecked(false);
        accept(dialog);
    });
    commands.MNU_ReportClick();

    // Through the preview, turning its pages first.
    commands.printer().setOutputFileName(pdf("vorschau.pdf"));
    QImage firstPage;
    // The print dialog is accepted with the preview left on, so the next step receives the
    // preview.
    steps.push_back(accept);
    steps.push_back([&](QDialog &dialog) {
        auto &preview = static_cast<Tf_Preview &>(dialog);
        // The layout tick is called directly, so the pages exist before the first status is read.
        preview.layoutTimerTick();
        EXPECT_EQ(child<QLabel>(dialog, "pnStatus")->text(), QStringLiteral("Seite 1 von 3"));
        EXPECT_FALSE(child<QToolButton>(dialog, "bnDecPage")->isEnabled());
        child<QToolButton>(dialog, "bnIncPage")->click();
        EXPECT_EQ(child<QLabel>(dialog, "pnStatus")->text(), QStringLiteral("Seite 2 von 3"));
        EXPECT_TRUE(child<QToolButton>(dialog, "bnDecPage")->isEnabled());
        child<QToolButton>(dialog, "bnLastPage")->click();
        EXPECT_FALSE(child<QToolButton>(dialog, "bnIncPage")->isEnabled());
        child<QToolButton>(dialog, "bnFirstPage")->click();
        firstPage = preview.pageImage();
        // Prints from the preview into vorschau.pdf. The reject that follows then only closes the
        // preview.
        preview.bnPrintDirectClick();
        dialog.reject();
    });
    commands.MNU_ReportClick();

    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(PdfPageCount(pdf("direkt.pdf")), 3);
    const QString printed = PdfText(pdf("direkt.pdf"));
    EXPECT_TRUE(printed.contains(QStringLiteral("Notizenliste A4, Ausdruck vom 05.03.2024, 10:15")));
    EXPECT_EQ(PdfText(pdf("vorschau.pdf")), printed);
    // Something is drawn on the preview's page: the headline at the top left.
    ASSERT_FALSE(firstPage.isNull());
    // A 600x40 strip at (100,100) must differ from plain white.
    QImage white(600, 40, firstPage.format());
    white.fill(Qt::white);
    EXPECT_NE(firstPage.copy(100, 100, 600, 40), white);
}

TEST_F(PrintCommandsTest, APrivateNotePrintsOnlyWithThePassword)
{
    // The note is marked private with Sichtschutz "-1", and its text is scrambled with the encoded
    // stored password.
    const QString password = EncodePassword(QStringLiteral("geheim"));
    session.store().setStoredPassword(password);
    TNotiz &note = session.store().notes()[0];
    note.Sichtschutz = QStringLiteral("-1");
    note.Notiz = ScrambleText(QStringLiteral("Die Zahl ist 4711"), password);
    commands.printer().setOutputFileName(pdf("notiz.pdf"));

    // A cancelled password prompt stops printing before any file is written.
    ui.cancelInput();
    commands.printNote(0);
    EXPECT_FALSE(QFile::exists(pdf("notiz.pdf")));

    ui.enter(QStringLiteral("geheim"));
    // With the right password entered, the print dialog comes next and is accepted.
    steps.push_back(accept); // the print dialog
    commands.mnu_PrintActNoteClick();
    EXPECT_TRUE(PdfText(pdf("notiz.pdf")).contains(QStringLiteral("Die Zahl ist 4711")));
}

TEST_F(PrintCommandsTest, APrinterFailureIsToldAndAnUnreadablePictureLeavesThePageEmpty)
{
    // The output directory fehlt does not exist, so printing fails and the error must be shown.
    commands.printer().setOutputFileName(dir.filePath(QStringLiteral("fehlt/notiz.pdf")));
    steps.push_back(accept);
    commands.mnu_PrintActNoteClick();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, QStringLiteral("Fehler beim Drucken. Bitte Überprüfen Sie Ihren Drucker."));
    EXPECT_EQ(ui.shown()[0].caption, QStringLiteral("Fehler"));

    const QString picture = dir.filePath(QStringLiteral("kaputt.jpg"));
    // A .jpg file that holds plain text cannot be decoded as a picture.
    ASSERT_TRUE(WriteTestFile(picture, "kein Bild"));
    // Only one step is queued because printPicture opens the preview directly. The empty queue
    // checked at the end confirms that.
    steps.push_back([](QDialog &dialog) {
        auto &preview = static_cast<Tf_Preview &>(dialog);
        preview.layoutTimerTick();
        EXPECT_EQ(child<QLabel>(dialog, "pnStatus")->text(), QStringLiteral("Datei ist ungültig!"));
        // isVisibleTo is used because the dialog itself is never shown on screen.
        EXPECT_TRUE(child<QCheckBox>(dialog, "cbFitIn")->isVisibleTo(&dialog));
        EXPECT_EQ(preview.pageCount(), 1);
        QImage white(preview.pageImage().size(), preview.pageImage().format());
        white.fill(Qt::white);
        EXPECT_EQ(preview.pageImage(), white);
        dialog.reject();
    });
    commands.printPicture(picture);
    EXPECT_TRUE(steps.empty());
}

} // namespace
