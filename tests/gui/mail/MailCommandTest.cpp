/*
 * Tests that mailing a note asks for the store's password only when the note is private. A
 * cancelled prompt opens no mail dialog, and a correct one opens it with the note's title as
 * subject and the given text as body. The dialog is captured through `dialogSteps` and rejected
 * rather than shown.
 */
#include "MailRig.h"
#include "app/Directories.h"
#include "app/Session.h"
#include "mail/MailCommand.h"
#include "store/Scrambler.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class MailCommandTest : public MailRig
{
protected:
    // Appends a note titled "Geheimsache" with the next free ID and the given privacy value, and
    // returns its index in the collection.
    int addNote(const QString &privacy)
    {
        TNotiz note;
        note.ID = session.store().nextId();
        note.Stichwort = QStringLiteral("Geheimsache");
        note.Sichtschutz = privacy;
        return session.store().notes().append(note);
    }

    Session session;
    Directories directories{Directories::fromEnvironment(QProcessEnvironment())};
    // Dialogs run through the rig's script, so `seeMail` receives the mail dialog instead of it
    // being shown.
    MailCommand command{session, settings, ui, [this](QDialog &dialog) { return runDialog(dialog); },
                        opener, launcher, directories};
};

} // namespace

TEST_F(MailCommandTest, APrivateNoteIsMailedOnlyWithThePassword)
{
    session.store().setStoredPassword(EncodePassword(QStringLiteral("pw")));
    const int secret = addNote(QStringLiteral("-1"));
    QStringList opened;
    const auto seeMail = [&opened](QDialog &mail) {
        opened << mail.findChild<QLineEdit *>(QStringLiteral("edSubject"))->text() + QLatin1Char('|') +
                      mail.findChild<QPlainTextEdit *>(QStringLiteral("mNote"))->toPlainText();
        mail.reject();
    };

    // The prompt is cancelled, so `sendNote` stops before building the mail dialog.
    ui.cancelInput();
    command.sendNote(secret, QStringLiteral("Text"));
    EXPECT_TRUE(opened.isEmpty());

    ui.enter(QStringLiteral("pw"));
    dialogSteps.push_back(seeMail);
    command.sendNote(secret, QStringLiteral("Text"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("Geheimsache|Text")});

    // A note without privacy goes without a question.
    dialogSteps.push_back(seeMail);
    // The "0" note opens the dialog without consuming any scripted input, as `scriptUsedUp` below
    // confirms.
    command.sendNote(addNote(QStringLiteral("0")), QString());
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(ui.scriptUsedUp());
    // Called with index -1 once the script is used up and no dialog step is queued.
    command.sendNote(-1, QString());
}
