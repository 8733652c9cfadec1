/*
 * Converts a recipient group to and from the text of a group file, and stores such files as
 * "name.grp" in one directory. Reading and writing check the name first. Reading takes a
 * size-capped regular file decoded as UTF-8, and writing replaces the file atomically.
 */
#include "RecipientGroup.h"

#include "MailTexts.h"
#include "app/FileOperations.h"
#include "app/LoadTextAsUtf8.h"

#include <QDir>

#include <algorithm>

namespace {

// The marker order matches RecipientKind, so a marker's index is its list's index.
const std::array<QString, 3> Markers{QStringLiteral("to:"), QStringLiteral("cc:"), QStringLiteral("bcc:")};
const QString Suffix = QStringLiteral(".grp");
constexpr qint64 MaxGroupFileSize = 16 * 1024 * 1024;

} // namespace

QString RecipientGroup::toText() const
{
    QString text;
    for (std::size_t kind = 0; kind < lists.size(); ++kind) {
        text += Markers[kind] + QLatin1Char('\n');
        for (const QString &address : lists[kind])
            text += address + QLatin1Char('\n');
    }
    return text;
}

RecipientGroup RecipientGroup::fromText(const QString &text)
{
    RecipientGroup group;
    QStringList *target = nullptr;
    // A trailing CR is dropped, so CRLF files read the same; a repeated marker switches back to
    // its list and adds to it.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto marker = std::find(Markers.begin(), Markers.end(), line);
        if (marker != Markers.end())
            target = &group.lists[std::size_t(marker - Markers.begin())];
        else if (target && !line.isEmpty() && !target->contains(line))
            *target << line;
    }
    return group;
}

RecipientGroupFiles::RecipientGroupFiles(QString directory) : m_directory(std::move(directory))
{
}

bool RecipientGroupFiles::isValidName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    // After the path checks, any control character, such as a tab or newline, also refuses the
    // name.
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QStringList RecipientGroupFiles::names() const
{
    QStringList names;
    const QDir directory(m_directory);
    // Only plain files with the exact lower-case suffix count, sorted by name; cutting off the
    // suffix gives the group name.
    for (const QString &file : directory.entryList({QLatin1Char('*') + Suffix}, QDir::Files | QDir::CaseSensitive, QDir::Name))
        names << file.chopped(Suffix.size());
    return names;
}

std::optional<RecipientGroup> RecipientGroupFiles::read(const QString &name) const
{
    if (!isValidName(name))
        return std::nullopt;
    const Result<QByteArray> bytes = readRegularFile(path(name), MaxGroupFileSize);
    if (!bytes)
        return std::nullopt;
    return RecipientGroup::fromText(DecodeTextAsUtf8(*bytes).text);
}

Status RecipientGroupFiles::write(const QString &name, const RecipientGroup &group) const
{
    if (!isValidName(name) || !QDir().mkpath(m_directory) || !writeFileAtomically(path(name), group.toText().toUtf8()))
        return Status::failure(MailTexts::InvalidGroupName);
    return {};
}

QString RecipientGroupFiles::path(const QString &name) const
{
    return QDir(m_directory).filePath(name + Suffix);
}
