/*
 * Turns a path or address into a URL and hands it to the desktop services; blank input or an
 * invalid URL is refused before anything is started.
 */
#include "OpenDocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

QUrl targetUrl(const QString &pathOrUrl)
{
    // "http://…", "file://…", "mailto:…" are addresses already; "www.example.de" needs its scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (QDir::isAbsolutePath(pathOrUrl))
        return QUrl::fromLocalFile(pathOrUrl);
    if (scheme.match(pathOrUrl).hasMatch())
        return QUrl(pathOrUrl);
    return QUrl::fromUserInput(pathOrUrl, QDir::currentPath());
}

} // namespace

bool OpenDocument(const QString &pathOrUrl)
{
    if (pathOrUrl.trimmed().isEmpty())
        return false;
    const QUrl url = targetUrl(pathOrUrl);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}
