/*
 * Builds a mailto address from a message: the To addresses after the scheme, then cc, bcc,
 * subject, body and attach parameters in that order, joined by "&". Values are percent-encoded;
 * addresses keep their "@" and are joined by commas.
 */
#include "MailAddress.h"

#include "MailMessage.h"

#include <QUrl>

namespace {

QString encoded(const QString &value, const QByteArray &keep = {})
{
    // toPercentEncoding leaves only unreserved ASCII and the kept characters, so the bytes read
    // back as Latin-1 unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

QString encodedAddresses(const QStringList &addresses)
{
    QStringList parts;
    for (const QString &address : addresses)
        parts << encoded(address, "@");
    return parts.join(QLatin1Char(','));
}

// Every line break as CR LF, whatever the editor gave.
QString withNetworkLineBreaks(QString text)
{
    // CR LF pairs are made LF first, so the second replace does not turn them into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

QString MailtoAddress(const MailMessage &message)
{
    QStringList parameters;
    const auto add = [&parameters](const char *name, const QString &encodedValue) {
        parameters << QString::fromLatin1(name) + QLatin1Char('=') + encodedValue;
    };
    if (!message.cc.isEmpty())
        add("cc", encodedAddresses(message.cc));
    if (!message.bcc.isEmpty())
        add("bcc", encodedAddresses(message.bcc));
    // With CC or BCC the subject parameter stays even when empty, as mails have always been handed on.
    if (!message.subject.isEmpty() || !parameters.isEmpty())
        add("subject", encoded(message.subject));
    if (!message.body.isEmpty())
        add("body", encoded(withNetworkLineBreaks(message.body)));
    for (const QString &path : message.attachments)
        add("attach", encoded(path));

    QString address = QStringLiteral("mailto:") + encodedAddresses(message.to);
    // Without parameters the address ends after the recipients, with no "?".
    if (!parameters.isEmpty())
        address += QLatin1Char('?') + parameters.join(QLatin1Char('&'));
    return address;
}
