#include "LinkedFileInfo.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

qint64 GetFileSize(const QString &path)
{
    // A plain stat: the broken-link check asks this for every link of the file, 100,000 times.
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return -1;
    return qint64(info.st_size);
}

QDateTime FileModificationDate(const QString &path)
{
    if (!LinkedFileExists(path))
        return {};
    return QFileInfo(path).lastModified();
}
