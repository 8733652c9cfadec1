/*
 * Sends a note by e-mail. It owns the MailSender and the MailServices bundle that the mail dialogs
 * receive. sendNote checks the index and, for a private note, the password, then fills Tf_NewMail
 * from the note and editor text and runs it modally.
 */
#include "MailCommand.h"

#include "Tf_NewMail.h"
#include "Interaction.h"
#include "app/Session.h"
#include "output/DesktopOpener.h"
#include "output/HelpPages.h"
#include "store/PasswordProtection.h"

MailCommand::MailCommand(Session &session, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                         DesktopOpener &opener, ProcessLauncher &launcher, const Directories &directories,
                         QObject *parent)
    : QObject(parent), m_session(session), m_opener(opener), m_directories(directories), m_sender(launcher, opener),
      m_services{settings, ui, std::move(runModal), m_sender,
                 [this, &ui](const QString &page) {
                     // The help action reads m_opener and m_directories each time it runs, and
                     // reports a failure to open the page through WarnOnFailure.
                     WarnOnFailure(ui, m_opener.showHelpPage(HelpPages::standard(m_directories), page));
                 },
                 directories.programDir}
{
}

void MailCommand::sendNote(int index, const QString &editorText, QWidget *dialogParent)
{
    // An index of -1 (no note) or one past the collection ends the call here.
    if (index < 0 || index >= m_session.store().notes().count())
        return;
    const TNotiz &note = m_session.store().notes()[index];
    // A private note gets no dialog when the password check fails.
    if (IsPrivate(note) && !CheckPassword(m_session, m_services.ui))
        return;
    Tf_NewMail dialog(m_services, dialogParent);
    dialog.fillFromNote(note, editorText);
    m_services.runModal(dialog);
}
