/*
 * Starts the external icon editor on the user's icon list: it makes sure the list file exists,
 * checks the editor path from the settings and launches the editor with the list's path as its
 * only argument, stopping with a message at the first failed step.
 */
#include "IconEditorCommand.h"

#include "IconStrip.h"
#include "Interaction.h"
#include "app/AppSettings.h"
#include "app/IconListFile.h"
#include "output/DesktopOpener.h"
#include "output/LaunchCommand.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString EditorMissingCaption = QStringLiteral("Iconwright! nicht gefunden!");
const QString EditorMissing = QStringLiteral(
    "Das Programm zum Bearbeiten der Iconliste wurde nicht gefunden.\r\r"
    "Bitte geben Sie unter dem Menü \"Extras\", \"Optionen\" an, wo das Programm gespeichert ist.");

} // namespace

void StartIconEditor(const AppSettings &settings, const Directories &directories, Interaction &ui,
                     DesktopOpener &opener)
{
    const QString iconList = QDir(settings.iconPath(directories)).filePath(IconStrip::FileName);
    if (const Status made = EnsureIconListFile(iconList); !made) {
        ui.warn(made.error());
        return;
    }
    const QString editor = settings.iconEditorProgram();
    // An empty setting and a path that is a directory both lead to the hint about the options.
    if (editor.isEmpty() || !QFileInfo(editor).isFile()) {
        ui.inform(EditorMissing, EditorMissingCaption);
        return;
    }
    WarnOnFailure(ui, opener.start(LaunchCommand{editor, {iconList}}));
}
