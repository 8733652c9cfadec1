/*
 * Reads and writes the toolbar layout list as UTF-8 lines; load joins both so the caller always
 * gets a list to show and a status.
 */
#include "ToolbarFile.h"

#include "FileOperations.h"
#include "ToolbarItems.h"

#include <QDir>
#include <QFileInfo>

namespace ToolbarFile {

namespace {
const QString FileName = QStringLiteral("Buttons.dat");
// A layout list is a few hundred bytes; anything much larger is not one.
constexpr qint64 MaxBytes = 1024 * 1024;
} // namespace

QString path(const QString &defaultDataDir)
{
    return QDir(defaultDataDir).filePath(FileName);
}

Contents read(const QString &path)
{
    // Checked first so that a file that is absent is told apart from one that exists but fails to
    // read.
    if (!QFileInfo::exists(path))
        return {Contents::State::Missing, {}, {}};
    const Result<QByteArray> bytes = readRegularFile(path, MaxBytes);
    if (!bytes)
        return {Contents::State::Unreadable, {}, bytes.error()};
    QStringList lines;
    // Lines may end in CR LF when the file was edited elsewhere.
    for (const QString &line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        // Trimming drops that CR; text after ";" stays in the line for ToolbarLayout::entryName to
        // strip.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return {Contents::State::Read, lines, {}};
}

Status write(const QString &path, const QStringList &names)
{
    QByteArray text;
    // Every name, the last too, ends with "\n", so read splits the text back into the same names.
    for (const QString &name : names)
        text += name.toUtf8() + '\n';
    return writeFileAtomically(path, text);
}

Layout load(const QString &path)
{
    Contents contents = read(path);
    switch (contents.state) {
    case Contents::State::Read:
        return {contents.lines, {}};
    case Contents::State::Missing:
        return {ToolbarItems::defaultLayout(), write(path, ToolbarItems::defaultLayout())};
    case Contents::State::Unreadable:
        // Falls through to the failure below, which carries read's reason and leaves the file on
        // disk untouched.
        break;
    }
    return {ToolbarItems::defaultLayout(), Status::failure(contents.problem)};
}

} // namespace ToolbarFile
