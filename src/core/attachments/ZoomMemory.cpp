/*
 * Keeps each picture's zoom in a hash keyed by the lower-cased path, plus a list of the same keys
 * in file order. load fills both from the 0x01-separated lines, and remember edits both and sets
 * the modified flag. save rewrites the whole file from them only when that flag is set. Every
 * lookup lower-cases the path, so paths that differ only in letter case share one entry.
 */
#include "ZoomMemory.h"

#include "PictureZoom.h"
#include "app/FileOperations.h"
#include "app/LoadTextAsUtf8.h"

#include <QFileInfo>

namespace {

constexpr QChar Separator(0x01);

} // namespace

ZoomMemory::ZoomMemory(QString filePath) : m_filePath(std::move(filePath)) {}

Result<ZoomMemory> ZoomMemory::load(const QString &filePath)
{
    ZoomMemory memory(filePath);
    if (!QFileInfo::exists(filePath))
        return memory;
    const Result<LoadedText> loaded = LoadTextAsUtf8(filePath);
    if (!loaded)
        return Result<ZoomMemory>::failure(loaded.error());
    for (QStringView line : QStringView(loaded->text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype separator = line.indexOf(Separator);
        // A line without the separator, or with an empty path before it, is skipped.
        if (separator <= 0)
            continue;
        const QString path = line.left(separator).toString().toLower();
        // A picture named twice keeps its first zoom, as a lookup from the top finds it.
        if (memory.m_zooms.contains(path))
            continue;
        memory.m_paths << path;
        memory.m_zooms.insert(path, line.mid(separator + 1).toString());
    }
    return memory;
}

QString ZoomMemory::zoomFor(const QString &picturePath, const QString &standardView) const
{
    const QString remembered = m_zooms.value(picturePath.toLower());
    // A remembered text that is no zoom entry is ignored, so a hand-edited line falls back to the
    // standard view.
    return PictureZoom::isEntry(remembered) ? remembered : PictureZoom::standardViewFor(picturePath, standardView);
}

void ZoomMemory::remember(const QString &picturePath, const QString &zoom, const QString &standardView)
{
    const QString path = picturePath.toLower();
    // Choosing the zoom the picture would get anyway deletes its line instead of storing it, for
    // example an .ico set back to 100%.
    if (zoom == PictureZoom::standardViewFor(picturePath, standardView)) {
        if (m_zooms.remove(path)) {
            m_paths.removeOne(path);
            m_modified = true;
        }
        return;
    }
    // A new picture is appended at the end. An unchanged zoom returns before the modified flag is
    // set, so save then writes nothing.
    if (!m_zooms.contains(path))
        m_paths << path;
    else if (m_zooms.value(path) == zoom)
        return;
    m_zooms.insert(path, zoom);
    m_modified = true;
}

Status ZoomMemory::save()
{
    if (!m_modified)
        return {};
    QString text;
    for (const QString &path : std::as_const(m_paths))
        text += path + Separator + m_zooms.value(path) + u'\n';
    const Status written = writeFileAtomically(m_filePath, text.toUtf8());
    // After a failed write the flag stays set, so the next save tries again.
    if (written)
        m_modified = false;
    return written;
}
