/*
 * Asks the desktop portal over the session D-Bus for a non-interactive screenshot, then loads the
 * image file the portal reports. take() starts listening for the Response signal at the expected
 * request path before it makes the call. It then waits in m_wait until response() records the code
 * and URI or until TimeoutMs passes, stops listening, and turns the outcome into an image or a
 * failure text.
 */
#include "PortalScreenshot.h"

#include "attachments/CaptureTexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Where the portal puts its request object for our token: our bus name without the colon and with
// underscores for dots. Listening there before calling means an answer cannot slip past.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    // The unique bus name loses its leading colon and has its dots replaced, so ":1.42" becomes
    // "1_42" and the path ends in "/request/1_42/" followed by the token.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return DesktopPath + QStringLiteral("/request/") + sender + u'/' + token;
}

} // namespace

// Returns whether the bus accepted the connect or disconnect. take() treats a failed connect as
// the portal being absent.
bool PortalScreenshot::listenAt(const QString &path, bool listen)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // D-Bus signals are matched by their signature, so this connection takes the slot by name.
    return listen ? bus.connect(Service, path, RequestInterface, QStringLiteral("Response"), this,
                                SLOT(response(uint, QVariantMap)))
                  : bus.disconnect(Service, path, RequestInterface, QStringLiteral("Response"), this,
                                   SLOT(response(uint, QVariantMap)));
}

Result<QImage> PortalScreenshot::take()
{
    using Failure = Result<QImage>;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Failure::failure(CaptureTexts::PortalMissing);
    // A random suffix gives each request its own token, and therefore its own request path.
    const QString token = QStringLiteral("quillbox%1").arg(QRandomGenerator::global()->generate());
    QString path = requestPath(bus, token);
    if (!listenAt(path, true))
        return Failure::failure(CaptureTexts::PortalMissing);

    QDBusMessage call = QDBusMessage::createMethodCall(Service, DesktopPath, ScreenshotInterface,
                                                       QStringLiteral("Screenshot"));
    // The empty string is the parent-window argument. The options pass the token that fixes the
    // request path and ask for no dialog.
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false},
                        {QStringLiteral("modal"), true}};
    const QDBusReply<QDBusObjectPath> reply = bus.call(call);
    if (!reply.isValid()) {
        listenAt(path, false);
        return Failure::failure(CaptureTexts::PortalMissing);
    }
    // Older portals choose the request's path themselves.
    if (reply.value().path() != path) {
        listenAt(path, false);
        path = reply.value().path();
        listenAt(path, true);
    }
    // The wait is skipped when response() has already set the code. Otherwise the loop runs until
    // response() quits it or the timer does.
    if (!m_code) {
        QTimer::singleShot(TimeoutMs, &m_wait, &QEventLoop::quit);
        m_wait.exec();
    }
    listenAt(path, false);

    // Still having no code here means the timer ended the wait.
    if (!m_code)
        return Failure::failure(CaptureTexts::PortalTimeout);
    // Any nonzero response code counts as refused.
    if (*m_code != 0)
        return Failure::failure(CaptureTexts::PortalRefused);
    const QString file = QUrl(m_uri).toLocalFile();
    QImageReader reader(file);
    // Auto-transform applies any orientation stored in the image file.
    reader.setAutoTransform(true);
    const QImage shot = reader.read();
    if (shot.isNull())
        return Failure::failure(CaptureTexts::PortalFileUnreadable.arg(file));
    return shot;
}

// Stores the code and the "uri" result, then ends the wait in take().
void PortalScreenshot::response(uint code, const QVariantMap &results)
{
    m_code = code;
    m_uri = results.value(QStringLiteral("uri")).toString();
    m_wait.quit();
}
