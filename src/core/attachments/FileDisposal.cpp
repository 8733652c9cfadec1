#include "FileDisposal.h"

#include "app/FileErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

Status DisposeOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return Status::failure(notAFileReason(path));
    if (QFile::moveToTrash(path))
        return {};
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return {};
    return Status::failure(fileErrorReason(errno, path));
}
