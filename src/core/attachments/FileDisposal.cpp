#include "FileDisposal.h"

#include "app/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

// The trash in the user's data directory must be there before the file goes: where Qt cannot make
// it, it moves the file into "files" below the current directory instead, which nobody would find.
bool homeTrashReady()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !dataHome.isEmpty() && QDir().mkpath(dataHome + QStringLiteral("/Trash"));
}

} // namespace

Status DisposeOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return Status::failure(notAFileReason(path));
    if (homeTrashReady() && QFile::moveToTrash(path))
        return {};
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return {};
    return Status::failure(fileErrorReason(errno, path));
}
