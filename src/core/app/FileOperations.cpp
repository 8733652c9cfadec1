#include "FileOperations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

QString cannotRead(const QString &path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path);
}

QString cannotWrite(const QString &path)
{
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
}

// Unbuffered on purpose: through Qt's buffer a write that fails for a full disk or a file size limit
// is noticed too late, and QSaveFile::commit() then puts a truncated file in place of the old one.
// Unbuffered, write() reports the short count at once and the old file stays.
constexpr QIODevice::OpenMode saveMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace

Status writeFileAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(saveMode) || file.write(content) != content.size() || !file.commit())
        return Status::failure(cannotWrite(path));
    return {};
}

Status CopyFileTo(const QString &source, const QString &destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return Status::failure(cannotRead(source));
    QSaveFile output(destination);
    if (!output.open(saveMode))
        return Status::failure(cannotWrite(destination));

    // Notes files reach a hundred megabytes; copy them in pieces instead of holding them whole.
    constexpr qint64 chunkSize = 1 << 20;
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = input.read(buffer.data(), chunkSize);
        if (got < 0)
            return Status::failure(cannotRead(source));
        if (got == 0)
            break;
        if (output.write(buffer.constData(), got) != got)
            return Status::failure(cannotWrite(destination));
    }
    if (!output.commit())
        return Status::failure(cannotWrite(destination));
    return {};
}

Status MoveFileTo(const QString &source, const QString &destination)
{
    const QString directory = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(directory))
        return Status::failure(
            QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(directory));

    // A plain rename replaces an existing destination in one step; QFile::rename would refuse it.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) == 0)
        return {};

    const QDateTime modified = QFileInfo(source).lastModified();
    if (Status copied = CopyFileTo(source, destination); !copied)
        return copied;
    QFile copy(destination);
    if (copy.open(QIODevice::ReadOnly))
        copy.setFileTime(modified, QFileDevice::FileModificationTime);
    if (!QFile::remove(source))
        return Status::failure(
            QStringLiteral("Die Datei %1 wurde nach %2 kopiert, konnte aber nicht gelöscht werden.")
                .arg(source, destination));
    return {};
}
