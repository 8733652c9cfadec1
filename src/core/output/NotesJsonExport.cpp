/*
 * Writes the loaded file as one compact JSON document. The root holds a "file" object of header
 * facts and counts, the notes in collection order, the categories with their icon and expanded
 * state, the side lists as string arrays, the loader's messages and the modified flag. Note fields
 * keep the names of TNotiz as their JSON keys.
 */
#include "NotesJsonExport.h"

#include "store/NoteStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QJsonArray strings(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

QJsonObject noteObject(const TNotiz &note)
{
    return QJsonObject{
        {"ID", note.ID},
        {"Deleted", note.Deleted},
        {"Automation", note.Automation},
        {"Stichwort", note.Stichwort},
        {"Kategorie", note.Kategorie},
        {"Sichtschutz", note.Sichtschutz},
        {"Notiz", note.Notiz.toString()},
        {"Schlagwort", note.Schlagwort},
        {"Dateiliste", note.Dateiliste},
        {"PicturePath", note.PicturePath},
        {"CreateTime", note.CreateTime},
        {"LastTime", note.LastTime},
    };
}

} // namespace

QByteArray NotesJsonExport(const NoteStore &store, const QStringList &loaderMessages)
{
    const VersionHeader &header = store.header();
    const QJsonObject file{
        {"version", header.fileVersion},           {"product", header.productCode},
        {"programVersion", header.programVersion}, {"platform", header.platform},
        {"liveCount", store.LiveNoteCount()},      {"hasPassword", store.hasPassword()},
        {"wholeFile", store.isWholeFile()},
    };

    QJsonArray notes;
    for (const TNotiz &note : store.notes())
        notes.append(noteObject(note));

    QJsonArray categories;
    // A set of the expanded paths makes each category's lookup a hash check instead of a scan of
    // the list.
    const QSet<QString> expanded(store.expandedCategories().cbegin(), store.expandedCategories().cend());
    for (const CategoryEntry &category : store.categories().entries()) {
        categories.append(QJsonObject{{"path", category.path},
                                      {"icon", category.icon},
                                      {"expanded", expanded.contains(category.path)}});
    }

    const QJsonObject root{
        {"file", file},
        {"notes", notes},
        {"categories", categories},
        {"favourites", strings(store.favourites().texts())},
        {"filters", strings(store.filters())},
        {"memos", strings(store.memos())},
        {"textBlocks", strings(store.textBlocks().texts())},
        {"storage", strings(store.storageList())},
        {"messages", strings(loaderMessages)},
        {"modified", store.isModified()},
    };
    // Compact leaves out indentation and line breaks, so the output is one line.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}
