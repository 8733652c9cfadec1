/*
 * Turns the stored start-file setting into the file to open, and looks for the example notes file
 * in the data directory.
 */
#include "StartFileChoice.h"

#include "FieldHelpers.h"

#include <QFileInfo>

std::optional<QString> StartFileChoice::fileToOpen(const QString &loadFileSetting,
                                                   const QString &lastFileName, bool altHeld)
{
    if (altHeld)
        return std::nullopt;
    const QChar separator(u'#');
    // Fields count from 1: "#LastFile#" has "LastFile" as field 2, while "Nofile##" and "##path"
    // have field 2 empty.
    if (!GetField(separator, loadFileSetting, 2).isEmpty()) {
        if (lastFileName.isEmpty())
            return std::nullopt;
        return lastFileName;
    }
    // The path is everything after "##", so a path that itself holds "#" stays whole; a closing
    // "#" is the list's own separator.
    if (GetField(separator, loadFileSetting, 3).isEmpty())
        return std::nullopt;
    // The second search starts at index 1, so for "##C:/a#b#" mid(2) gives "C:/a#b#" and the chop
    // below leaves "C:/a#b".
    QString path =
        loadFileSetting.mid(loadFileSetting.indexOf(separator, loadFileSetting.indexOf(separator) + 1) + 1);
    if (path.endsWith(separator))
        path.chop(1);
    return path;
}

QString StartFileChoice::defaultStartFile(const QString &dataDirectory)
{
    const QString example = WithTrailingSlash(dataDirectory) + QStringLiteral("Beispiel.dbqbx");
    return QFileInfo::exists(example) ? example : QString();
}
