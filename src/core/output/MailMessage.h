#pragma once

#include <QString>
#include <QStringList>

// A mail as it goes to the user's mail program: the recipients, the subject, the text and the
// files to attach. The program itself never talks to a mail server.
struct MailMessage
{
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
    QStringList attachments;

    bool hasRecipient() const { return !to.isEmpty() || !cc.isEmpty() || !bcc.isEmpty(); }
};

// The addresses of a recipient field: split at ",", each trimmed of surrounding blanks. Empty
// pieces are left out wherever they stand: an empty recipient only confuses the mail program.
QStringList SplitAddresses(const QString &field);
// The addresses as a recipient field shows them: joined with ", ".
QString JoinAddresses(const QStringList &addresses);
// The text of the message editor as the mail's body: every line ends with a line feed; an empty
// editor gives an empty body.
QString MailBody(const QString &editorText);
