#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// One link of a note: the linked file's path as the user chose it, then, after 0x03, the fields a
// link carries. A file link has one, the date "dd.mm.yyyy" the file had when it was linked; a
// picture link has none, or fields nobody reads any more, which are kept.
struct LinkEntry
{
    QString path;
    std::optional<QString> date; // as stored; none when the link holds no 0x03
    QString rest;                // fields after the date, with their leading 0x03

    static LinkEntry fromText(QStringView text);
    QString toText() const;
};

// The links of a note's `Dateiliste` or `PicturePath`, in stored order, separated by 0x02. An empty
// field has no links; a separator after the last link ends it and starts no empty one.
struct LinkList
{
    std::vector<LinkEntry> links;

    // Every field read comes back unchanged from toField, but for a separator after its last link.
    static LinkList fromField(QStringView field);
    QString toField() const;
};
