#pragma once

#include <QByteArray>
#include <QFile>

// A figure of this process from /proc/self/status in kB ("VmRSS:", "VmHWM:", ...); -1 when unknown.
inline qint64 procStatusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
