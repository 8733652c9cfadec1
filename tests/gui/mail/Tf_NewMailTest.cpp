/*
 * Tests the new-mail dialog built on `MailRig`'s services. Filling it from a note sets the subject
 * and lists the linked files and the picture as unticked attachments. Sending turns the fields
 * into the launcher's argument list. Choosing an address file goes through the options page and is
 * stored in the settings, and recipients are picked through the send-to dialog. Scripted answers
 * and `dialogSteps` stand in for the user and for every nested dialog.
 */
#include "MailRig.h"
#include "mail/TPasswordDlg.h"
#include "mail/Tf_NewMail.h"
#include "mail/Tf_SendTo.h"
#include "output/MailTexts.h"
#include "store/TNotiz.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

class Tf_NewMailTest : public MailRig
{
protected:
    // Records a failure for a missing child but still returns null.
    template <typename T> T *control(QObject &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox *edTo() { return control<QComboBox>(mail, "edTo"); }
    QListWidget *ckFiles() { return control<QListWidget>(mail, "ckFiles"); }

    // Constructed after the rig's members, on whose `services` it depends.
    Tf_NewMail mail{services};
};

// The file list holds entries separated by `\x02`, each a path, `\x03` and a date; the picture
// path is listed after them as a third attachment.
TNotiz noteWithLinks(const QString &report, const QString &other)
{
    TNotiz note;
    note.Stichwort = QStringLiteral("Bericht & Zahlen");
    note.Dateiliste = report + QStringLiteral("\x03" "01.02.2024\x02") + other + QStringLiteral("\x03" "01.02.2024");
    note.PicturePath = QStringLiteral("/bilder/foto.jpg");
    return note;
}

} // namespace

TEST_F(Tf_NewMailTest, TheNoteIsSentWithTheTickedAttachments)
{
    const QString report = path(QStringLiteral("bericht.pdf"));
    ASSERT_TRUE(WriteTestFile(report));
    // The second path does not exist, and the test expects it to be listed all the same.
    mail.fillFromNote(noteWithLinks(report, QStringLiteral("/weg/anderes.odt")), QStringLiteral("Zeile 1\nZeile 2"));

    EXPECT_EQ(control<QLineEdit>(mail, "edSubject")->text(), QStringLiteral("Bericht & Zahlen"));
    QListWidget *files = ckFiles();
    ASSERT_EQ(files->count(), 3);
    EXPECT_EQ(files->item(0)->text(), report);
    EXPECT_EQ(files->item(2)->text(), QStringLiteral("/bilder/foto.jpg"));
    for (int row = 0; row < files->count(); ++row)
        EXPECT_EQ(files->item(row)->checkState(), Qt::Unchecked);

    // No recipient: told, nothing starts, the dialog stays.
    mail.bnSendClick();
    EXPECT_EQ(ui.texts(), QStringList{MailTexts::NoRecipient});
    EXPECT_TRUE(launcher.started.empty());

    files->item(0)->setCheckState(Qt::Checked);
    // Spaces around the addresses are dropped and the addresses are joined by commas into a single
    // `mailto:` argument.
    edTo()->setCurrentText(QStringLiteral(" a@x.de , b@x.de"));
    control<QLineEdit>(mail, "edbcc")->setText(QStringLiteral("c@x.de"));
    mail.bnSendClick();
    ASSERT_EQ(launcher.started.size(), 1u);
    // Only the ticked attachment is passed; the body gains a trailing newline and the "To"
    // addresses come last.
    EXPECT_EQ(launcher.started[0].arguments,
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--bcc"), QStringLiteral("c@x.de"),
                           QStringLiteral("--subject"), QStringLiteral("Bericht & Zahlen"), QStringLiteral("--body"),
                           QStringLiteral("Zeile 1\nZeile 2\n"), QStringLiteral("--attach"), report,
                           QStringLiteral("mailto:a@x.de,b@x.de")}));
    EXPECT_EQ(mail.result(), QDialog::Accepted);
}

TEST_F(Tf_NewMailTest, TheAddressFileIsChosenOnTheOptionsPageAndKeptInTheSettings)
{
    mail.pickRecipients();
    // No address file is configured yet, so picking recipients only reports that.
    EXPECT_EQ(ui.texts(), QStringList{MailTexts::NoAddressBook});

    const QString missing = path(QStringLiteral("fehlt.hdb"));
    ui.clear();
    // The path is taken from the scripted input, so the file need not exist.
    ui.enter(missing);
    mail.Button3Click();
    EXPECT_EQ(control<QLineEdit>(mail, "Edpath")->text(), missing);
    mail.pickRecipients();
    EXPECT_EQ(ui.texts().last(), MailTexts::addressBookMissing(missing));

    // Rejecting the dialog still keeps the path in the settings, and a new dialog shows it again.
    mail.reject();
    EXPECT_EQ(settings.addressBook(), missing);
    Tf_NewMail again(services);
    EXPECT_EQ(control<QLineEdit>(again, "Edpath")->text(), missing);
}

TEST_F(Tf_NewMailTest, ChosenRecipientsReplaceTheFields)
{
    // One record with two addresses, both of which end up as separate "To" recipients below.
    ASSERT_TRUE(settings.setAddressBook(writeAddressFile("1\x01Meier\x01Jo\x01m@x.de\x01jo@privat.de\n")));
    Tf_NewMail dialog(services);
    // The trailing ", " is dropped when the existing field is passed to the send-to dialog, as its
    // first list entry shows.
    control<QLineEdit>(dialog, "edCC")->setText(QStringLiteral("alt@x.de, "));
    dialogSteps.push_back([this](QDialog &sendTo) {
        EXPECT_EQ(control<QListWidget>(sendTo, "lbcc")->item(0)->text(), QStringLiteral("alt@x.de"));
        control<QTableWidget>(sendTo, "sgMails")->selectAll();
        control<QPushButton>(sendTo, "bnTo")->click();
        // Confirming replaces all three fields with the dialog's lists, which is why "edCC" loses
        // its ", ".
        control<QPushButton>(sendTo, "BitBtn1")->click();
    });
    dialog.pickRecipients();
    EXPECT_TRUE(dialogSteps.empty());
    EXPECT_EQ(control<QComboBox>(dialog, "edTo")->currentText(), QStringLiteral("m@x.de, jo@privat.de"));
    EXPECT_EQ(control<QLineEdit>(dialog, "edCC")->text(), QStringLiteral("alt@x.de"));

    // Cancelled: the fields stay.
    dialogSteps.push_back([](QDialog &sendTo) { sendTo.reject(); });
    control<QLineEdit>(dialog, "edbcc")->setText(QStringLiteral("x@y.de"));
    dialog.pickRecipients();
    EXPECT_EQ(control<QLineEdit>(dialog, "edbcc")->text(), QStringLiteral("x@y.de"));
}

TEST_F(Tf_NewMailTest, AProtectedAddressFileAsksForItsPassword)
{
    // Stored password "b" (byte 'a' + 1); the scrambled "Meier" of the record read with key "a".
    const QString file = path(QStringLiteral("geschuetzt.hdb"));
    ASSERT_TRUE(WriteTestFile(file, QByteArray("@cx-VER@\x01\x01\x01\x01\x01\x01" "b\n" "ID\x01Name\x01" "eMail\n"
                                               "1\x01" "qdhdL\x01" "dc-w?l\n")));
    ASSERT_TRUE(settings.setAddressBook(file));
    Tf_NewMail dialog(services);
    // Builds a password-dialog step that checks the caption and file label, types `typed` and
    // accepts.
    const auto enterPassword = [this, file](const QString &typed) {
        return [this, file, typed](QDialog &password) {
            EXPECT_EQ(password.windowTitle(), MailTexts::PasswordCaption);
            EXPECT_EQ(control<QLabel>(password, "lbFile")->text(), file);
            control<QLineEdit>(password, "PW")->setText(typed);
            password.accept();
        };
    };
    // Builds a send-to step that records each grid row's name with the info label, then cancels.
    const auto rows = [this](QStringList *seen) {
        return [this, seen](QDialog &sendTo) {
            QTableWidget *grid = control<QTableWidget>(sendTo, "sgMails");
            for (int row = 0; row < grid->rowCount(); ++row)
                *seen << grid->item(row, 0)->text() + QLatin1Char(' ') +
                             control<QLabel>(sendTo, "pnInfo")->text();
            sendTo.reject();
        };
    };
    QStringList seen;
    dialogSteps = {enterPassword(QStringLiteral("a")), rows(&seen)};
    dialog.pickRecipients();
    // The info label begins with a space, hence two spaces after the name.
    EXPECT_EQ(seen, QStringList{QStringLiteral("Meier  m@x.de")});
    EXPECT_TRUE(ui.texts().isEmpty());

    seen.clear();
    // A wrong key leaves the second step unused and shows only `WrongPassword`.
    dialogSteps = {enterPassword(QStringLiteral("A")), rows(&seen)};
    dialog.pickRecipients();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(ui.texts(), QStringList{MailTexts::WrongPassword});

    // Cancelling the password dialog ends loading with `LoadingCancelled`.
    dialogSteps = {[](QDialog &password) { password.reject(); }, rows(&seen)};
    dialog.pickRecipients();
    EXPECT_EQ(ui.texts().last(), MailTexts::LoadingCancelled);
}

TEST_F(Tf_NewMailTest, EscapeClosesExceptInTheAddressField)
{
    mail.show();
    // Escape in the address combo box is taken by the field and does not close the dialog.
    edTo()->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&mail, &escape);
    EXPECT_TRUE(mail.isVisible());
    control<QLineEdit>(mail, "edSubject")->setFocus();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&mail, &again);
    // Escape elsewhere rejects the dialog.
    EXPECT_FALSE(mail.isVisible());
    EXPECT_EQ(mail.result(), QDialog::Rejected);
}
