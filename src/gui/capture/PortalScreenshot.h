#pragma once

#include "app/Result.h"

#include <QEventLoop>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// One screenshot of the whole screen from the desktop portal (org.freedesktop.portal.Screenshot),
// taken without a dialog. The portal answers through a signal on a request object of its own; we
// wait for that answer, keeping the program responsive, and read the file it names.
class PortalScreenshot : public QObject
{
    Q_OBJECT

public:
    // How long the desktop may take; a portal that asks the user for permission first needs time.
    static constexpr int TimeoutMs = 60000;

    Result<QImage> take();

private slots:
    void response(uint code, const QVariantMap &results);

private:
    bool listenAt(const QString &requestPath, bool listen);

    QEventLoop m_wait;
    std::optional<uint> m_code;
    QString m_uri;
};
