#pragma once

#include "app/Result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

enum class RecipientKind { To, Cc, Bcc };
inline constexpr std::array AllRecipientKinds{RecipientKind::To, RecipientKind::Cc, RecipientKind::Bcc};

// The recipients of a mail by kind, as the recipient choice holds them and a group file keeps them.
struct RecipientGroup
{
    std::array<QStringList, 3> lists;

    QStringList &operator[](RecipientKind kind) { return lists[std::size_t(kind)]; }
    const QStringList &operator[](RecipientKind kind) const { return lists[std::size_t(kind)]; }

    // The text of a group file: "to:", the To addresses one per line, "cc:", the CC addresses,
    // "bcc:", the BCC addresses.
    QString toText() const;
    // Lines after "to:", "cc:" or "bcc:" (exact, lower case) go to that list, each address once;
    // lines before the first marker and empty lines are left out.
    static RecipientGroup fromText(const QString &text);
};

// The group files ("name.grp") in one directory.
class RecipientGroupFiles
{
public:
    explicit RecipientGroupFiles(QString directory);

    // A name becomes a file name: one that would leave the directory (a "/", a "\", "..") or holds
    // a control character is refused.
    static bool isValidName(const QString &name);

    // The names of all group files, without ".grp", sorted.
    QStringList names() const;
    // The group of that name; nothing when the file is missing or unreadable.
    std::optional<RecipientGroup> read(const QString &name) const;
    // Writes the group, replacing a file of that name only once the new one is complete. A refused
    // name or a file that cannot be written gives the message that asks for another name.
    Status write(const QString &name, const RecipientGroup &group) const;

private:
    QString path(const QString &name) const;

    QString m_directory;
};
