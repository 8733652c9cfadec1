/*
 * Turns a comma-separated recipient field into a list of addresses and back, and makes the
 * editor's text into a mail body by ending its last line with a line feed.
 */
#include "MailMessage.h"

QStringList SplitAddresses(const QString &field)
{
    QStringList addresses;
    for (const QString &piece : field.split(QLatin1Char(','))) {
        const QString address = piece.trimmed();
        if (!address.isEmpty())
            addresses << address;
    }
    return addresses;
}

QString JoinAddresses(const QStringList &addresses)
{
    return addresses.join(QStringLiteral(", "));
}

QString MailBody(const QString &editorText)
{
    // "Hi" becomes "Hi\n", while "Hi\n" stays as it is, so a body never gets a second line feed at
    // its end.
    if (editorText.isEmpty() || editorText.endsWith(QLatin1Char('\n')))
        return editorText;
    return editorText + QLatin1Char('\n');
}
