#include "SettingsStorage.h"

#include "FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Far more than the program ever writes there; a larger file is not a settings file of ours.
constexpr qint64 MaxSettingsFileSize = qint64(16) << 20;

} // namespace

// A write through a temporary file gives a new inode; an edit in place changes the size or the
// modification time, a change of rights the change time.
std::optional<SettingsStorage::Stamp> SettingsDiskFile::stamp() const
{
    struct stat info;
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return std::nullopt;
    return Stamp{{qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size), info.st_mtim.tv_sec,
                  info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec}};
}

Result<QByteArray> SettingsDiskFile::read() const
{
    return readRegularFile(m_path, MaxSettingsFileSize);
}

Status SettingsDiskFile::write(const QByteArray &text)
{
    const QString directory = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(directory))
        return Status::failure(
            QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(directory));
    return writeFileAtomically(m_path, text);
}
