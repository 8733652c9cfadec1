#include "HelpPages.h"

#include "DesktopTexts.h"
#include "app/Directories.h"
#include "app/FieldHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString HelpSubdirectory = QStringLiteral("html");

// <prefix>/share/quillbox/html for a program installed as <prefix>/bin/quillbox; found from the
// running program, so a package may choose any prefix.
QString installedHelpDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillbox/") +
                           HelpSubdirectory);
}

// The help pages of the source tree, but only for a program that runs from its own build tree: an
// installed program must not read pages from wherever it once was built.
QStringList sourceTreeHelpDirectory()
{
#if defined(QUILLBOX_SOURCE_RESOURCES) && defined(QUILLBOX_BUILD_TREE)
    const QString buildTree = QDir::cleanPath(QStringLiteral(QUILLBOX_BUILD_TREE)) + QLatin1Char('/');
    if (QDir::cleanPath(QCoreApplication::applicationDirPath()).startsWith(buildTree))
        return {QStringLiteral(QUILLBOX_SOURCE_RESOURCES "/") + HelpSubdirectory};
#endif
    return {};
}

} // namespace

HelpPages::HelpPages(QStringList directories) : m_directories(std::move(directories)) {}

HelpPages HelpPages::standard(const Directories &directories)
{
    return HelpPages(
        QStringList{WithTrailingSlash(directories.resourceDir) + HelpSubdirectory, installedHelpDirectory()} +
        sourceTreeHelpDirectory());
}

Result<QString> HelpPages::locate(const QString &page) const
{
    for (const QString &directory : m_directories) {
        const QFileInfo file(QDir(directory), page);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return Result<QString>::failure(DesktopTexts::helpPageMissing(page, m_directories));
}
