#pragma once

#include "LaunchCommand.h"
#include "app/Result.h"

class DesktopOpener;
class ProcessLauncher;
struct MailMessage;

// The freedesktop mail starter: it hands attachments to Thunderbird, Evolution, KMail and others in
// the way each of them takes them, which a "mailto:" address cannot do.
inline const QString MailStarter = QStringLiteral("xdg-email");

// The command that gives the mail to the mail starter: one option per CC and BCC address, the
// subject and the body when not empty, one "--attach" per file, and the To addresses as a "mailto:"
// address at the end. Every value is an argument of its own, so none can be taken for an option.
LaunchCommand MailStarterCommand(const MailMessage &message);

// Hands a mail to the user's mail program: through the mail starter when it is installed, else as
// a "mailto:" address to the desktop's opener.
class MailSender
{
public:
    MailSender(ProcessLauncher &launcher, DesktopOpener &opener);

    // Fails, starting nothing, when an attachment is not an existing file (the mail program would
    // drop it or refuse the whole mail), or when no program could be started.
    Status send(const MailMessage &message);

private:
    ProcessLauncher &m_launcher;
    DesktopOpener &m_opener;
};
