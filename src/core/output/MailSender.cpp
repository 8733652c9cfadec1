/*
 * Hands a mail to the user's mail program. send first checks that every attachment is an existing
 * file, then uses the mail starter command built here when the starter is installed, and otherwise
 * opens a mailto: address through the desktop opener. For the starter, CC, BCC, subject, body and
 * attachments go as separate options, and only the To addresses go in the trailing mailto:
 * address.
 */
#include "MailSender.h"

#include "DesktopOpener.h"
#include "MailAddress.h"
#include "MailMessage.h"
#include "MailTexts.h"
#include "ProcessLauncher.h"

#include <QFileInfo>

LaunchCommand MailStarterCommand(const MailMessage &message)
{
    // Our texts are UTF-8 whatever the user's locale says.
    QStringList arguments{QStringLiteral("--utf8")};
    // Each option and its value are appended as two separate arguments.
    const auto add = [&arguments](const char *option, const QString &value) {
        arguments << QString::fromLatin1(option) << value;
    };
    for (const QString &address : message.cc)
        add("--cc", address);
    for (const QString &address : message.bcc)
        add("--bcc", address);
    // The starter refuses an empty subject or body.
    if (!message.subject.isEmpty())
        add("--subject", message.subject);
    if (!message.body.isEmpty())
        add("--body", message.body);
    for (const QString &path : message.attachments)
        add("--attach", path);
    // Only To is put into the address, because every other part is already passed as an option
    // above.
    MailMessage toOnly;
    toOnly.to = message.to;
    arguments << MailtoAddress(toOnly);
    return {MailStarter, arguments};
}

MailSender::MailSender(ProcessLauncher &launcher, DesktopOpener &opener) : m_launcher(launcher), m_opener(opener)
{
}

Status MailSender::send(const MailMessage &message)
{
    // The check runs before anything is started, so a missing file ends the call with its message
    // and no mail program opens.
    for (const QString &path : message.attachments) {
        if (!QFileInfo(path).isFile())
            return Status::failure(MailTexts::attachmentMissing(path));
    }
    // The opener's Status from start is returned as it is; the mailto: path below fails only when
    // openDocument reports false.
    if (m_launcher.isInstalled(MailStarter))
        return m_opener.start(MailStarterCommand(message));
    if (!m_opener.openDocument(MailtoAddress(message)))
        return Status::failure(MailTexts::MailProgramNotStarted);
    return {};
}
