/*
 * Builds the launch commands for a linked file: an editor found by probing a fixed list in order
 * through the launcher, falling back to xdg-open, and a print command for lp that is refused when
 * the file or lp is missing. The file always goes as one absolute-path argument, so no shell
 * splitting is involved.
 */
#include "LinkedFileCommands.h"

#include "DesktopTexts.h"
#include "ProcessLauncher.h"

#include <QFileInfo>

namespace {

const QStringList TextEditors{QStringLiteral("gedit"),    QStringLiteral("gnome-text-editor"),
                              QStringLiteral("kate"),     QStringLiteral("kwrite"),
                              QStringLiteral("mousepad"), QStringLiteral("xed"),
                              QStringLiteral("pluma"),    QStringLiteral("featherpad")};
const QString FallbackOpener = QStringLiteral("xdg-open");
const QString PrintProgram = QStringLiteral("lp");

// Always a full path: a relative name beginning with "-" would be taken for an option.
QString fileArgument(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

LaunchCommand EditorCommand(const ProcessLauncher &launcher, const QString &path)
{
    // The list order decides: the first installed editor wins even when later ones are installed
    // too.
    for (const QString &editor : TextEditors)
        if (launcher.isInstalled(editor))
            return {editor, {fileArgument(path)}};
    return {FallbackOpener, {fileArgument(path)}};
}

Result<LaunchCommand> PrintCommand(const ProcessLauncher &launcher, const QString &path)
{
    // The file is checked first, so a missing file is reported rather than a missing lp.
    if (!QFileInfo(path).isFile())
        return Result<LaunchCommand>::failure(DesktopTexts::linkedFileMissing(path));
    if (!launcher.isInstalled(PrintProgram))
        return Result<LaunchCommand>::failure(DesktopTexts::PrintCommandMissing);
    return LaunchCommand{PrintProgram, {fileArgument(path)}};
}
