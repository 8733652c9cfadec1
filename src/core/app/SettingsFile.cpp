#include "SettingsFile.h"

#include "FileErrorText.h"
#include "FileOperations.h"

// Header only, so nothing extra is linked: Debian's SimpleIni.h carries the implementation behind
// SI_IMPLEMENTATION, and without a wide-character converter nothing else is needed (we hand it
// UTF-8 bytes and read UTF-8 bytes back).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// CSimpleIniA compares section and key names without regard to (ASCII) letter case.
using Ini = CSimpleIniA;

// Far more than the program ever writes there; a larger file is not a settings file of ours.
constexpr qint64 MaxSettingsFileSize = qint64(16) << 20;

std::shared_ptr<Ini> emptyIni()
{
    auto ini = std::make_shared<Ini>();
    ini->SetUnicode(true);
    ini->SetSpaces(false); // "Key=Value", as the file has always been written
    return ini;
}

// What identifies one version of the file on disk. A write through a temporary file gives a new
// inode; an // edit in place changes the size or the modification time, a change of rights the change time.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {};
    timespec changed = {};

    bool operator==(const FileStamp &other) const
    {
        const auto same = [](const timespec &a, const timespec &b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// The file as parsed. `problem` says why a file that exists could not be read: it then reads as
// defaults, but writing one key into an empty copy would wipe every other setting.
struct Snapshot
{
    std::shared_ptr<Ini> ini;
    QString problem;

    bool usable() const { return problem.isEmpty(); }
};

struct CacheEntry
{
    FileStamp stamp;
    Snapshot snapshot;
};

// Hundreds of settings are read at start; parsing the file for each of them would be wasted work.
// The program runs on one thread, so a plain map will do.
QHash<QString, CacheEntry> &cache()
{
    static QHash<QString, CacheEntry> entries;
    return entries;
}

QString unreadableText(const QString &readFailure)
{
    return readFailure +
           QStringLiteral("\r\rEs gelten die Voreinstellungen; geänderte Einstellungen werden nicht "
                          "gespeichert.");
}

Snapshot parse(const QString &path)
{
    Result<QByteArray> data = readRegularFile(path, MaxSettingsFileSize);
    if (!data)
        return {emptyIni(), unreadableText(data.error())};
    // The parser stops at a zero byte; a damaged spot must not hide the settings after it.
    data.value().replace('\0', ' ');
    auto ini = emptyIni();
    if (ini->LoadData(data->constData(), size_t(data->size())) < 0)
        return {emptyIni(), unreadableText(cannotReadText(path, fileErrorReason(ENOMEM, path)))};
    return {ini, {}};
}

Snapshot loadIni(const QString &path)
{
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp)
        return {emptyIni(), {}};
    if (const auto cached = cache().constFind(path); cached != cache().constEnd() && cached->stamp == *stamp)
        return cached->snapshot;
    Snapshot snapshot = parse(path);
    cache().insert(path, {*stamp, snapshot});
    return snapshot;
}

bool hasLineBreak(const QString &name)
{
    return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')) || name.contains(QChar(0));
}

bool hasOuterBlanks(const QString &name)
{
    return name.isEmpty() || name.front().isSpace() || name.back().isSpace();
}

// Names that would not read back as the same name (the parser trims them, ends a section name at
// "]", a key at "=", and takes a line starting with ";", "#" or "[" for something else).
bool isStorableSection(const QString &section)
{
    return !hasOuterBlanks(section) && !hasLineBreak(section) && !section.contains(QLatin1Char(']'));
}

bool isStorableKey(const QString &key)
{
    if (hasOuterBlanks(key) || hasLineBreak(key) || key.contains(QLatin1Char('=')))
        return false;
    const QChar first = key.front();
    return first != QLatin1Char(';') && first != QLatin1Char('#') && first != QLatin1Char('[');
}

// A value ends at the line end; a line break inside would start a line of its own in the file.
QByteArray storableValue(const QString &value)
{
    QString flat = value;
    for (const QChar breaking : {QChar(u'\r'), QChar(u'\n'), QChar(0)})
        flat.replace(breaking, QLatin1Char(' '));
    return flat.toUtf8();
}

enum class Change { None, Made, Failed };

// Sets the key, or removes it when there is no value; an empty section goes with its last key.
Change changeKey(Ini &ini, const char *section, const char *key, const std::optional<QByteArray> &value)
{
    if (!value)
        return ini.Delete(section, key, true) ? Change::Made : Change::None;
    const char *current = ini.GetValue(section, key, nullptr);
    if (current && *value == current)
        return Change::None;
    return ini.SetValue(section, key, value->constData()) >= 0 ? Change::Made : Change::Failed;
}

// Writes the whole file at once; a failure leaves the file as it was.
Status commit(const QString &path, const std::shared_ptr<Ini> &ini)
{
    // The parsed copy holds changes the disk does not have until the file is written.
    cache().remove(path);
    std::string content;
    if (ini->Save(content) < 0)
        return Status::failure(cannotWriteText(path, fileErrorReason(ENOMEM, path)));
    const QString directory = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(directory))
        return Status::failure(
            QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(directory));
    if (Status written = writeFileAtomically(path, QByteArray::fromStdString(content)); !written)
        return written;
    if (const auto stamp = stampOf(path))
        cache().insert(path, {*stamp, {ini, {}}});
    else
        cache().remove(path);
    return {};
}

const char *rawValue(const Ini &ini, const QString &section, const QString &key)
{
    return ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

QString SettingsFile::readProblem() const
{
    return loadIni(m_path).problem;
}

QString SettingsFile::readString(const QString &section, const QString &key,
                                 const QString &defaultValue) const
{
    const Snapshot snapshot = loadIni(m_path);
    const char *value = rawValue(*snapshot.ini, section, key);
    return value && *value ? QString::fromUtf8(value) : defaultValue;
}

int SettingsFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    bool isNumber = false;
    const int value = readString(section, key).toInt(&isNumber, 10);
    return isNumber ? value : defaultValue;
}

bool SettingsFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const QString value = readString(section, key);
    return value.isEmpty() ? defaultValue : value.front() == QLatin1Char('1');
}

bool SettingsFile::hasKey(const QString &section, const QString &key) const
{
    return rawValue(*loadIni(m_path).ini, section, key) != nullptr;
}

QStringList SettingsFile::keys(const QString &section) const
{
    const Snapshot snapshot = loadIni(m_path);
    Ini::TNamesDepend names;
    snapshot.ini->GetAllKeys(section.toUtf8().constData(), names);
    names.sort(Ini::Entry::LoadOrder());
    QStringList result;
    result.reserve(qsizetype(names.size()));
    for (const Ini::Entry &name : names)
        result.append(QString::fromUtf8(name.pItem));
    return result;
}

Status SettingsFile::writeString(const QString &section, const QString &key, const QString &value)
{
    return write(Batch().writeString(section, key, value));
}

Status SettingsFile::writeInt(const QString &section, const QString &key, int value)
{
    return write(Batch().writeInt(section, key, value));
}

Status SettingsFile::writeBool(const QString &section, const QString &key, bool value)
{
    return write(Batch().writeBool(section, key, value));
}

Status SettingsFile::removeKey(const QString &section, const QString &key)
{
    return write(Batch().removeKey(section, key));
}

SettingsFile::Batch &SettingsFile::Batch::writeString(const QString &section, const QString &key,
                                                      const QString &value)
{
    m_steps.push_back({section, key, storableValue(value)});
    return *this;
}

SettingsFile::Batch &SettingsFile::Batch::writeInt(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

SettingsFile::Batch &SettingsFile::Batch::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

SettingsFile::Batch &SettingsFile::Batch::removeKey(const QString &section, const QString &key)
{
    m_steps.push_back({section, key, std::nullopt});
    return *this;
}

// One read of the file, every change made in memory, and one write unless nothing changed.
Status SettingsFile::write(const Batch &batch)
{
    for (const Batch::Step &step : batch.m_steps) {
        if (!isStorableSection(step.section) || !isStorableKey(step.key))
            return Status::failure(
                QStringLiteral("Der Eintrag [%1] %2 kann nicht in der Einstellungsdatei %3 "
                               "gespeichert werden.")
                    .arg(step.section, step.key, m_path));
    }
    Snapshot snapshot = loadIni(m_path);
    if (!snapshot.usable())
        return Status::failure(snapshot.problem);

    bool changed = false;
    for (const Batch::Step &step : batch.m_steps) {
        const Change result = changeKey(*snapshot.ini, step.section.toUtf8().constData(),
                                        step.key.toUtf8().constData(), step.value);
        if (result == Change::Failed) {
            // The parsed copy may hold the changes made before.
            cache().remove(m_path);
            return Status::failure(cannotWriteText(m_path, fileErrorReason(ENOMEM, m_path)));
        }
        changed = changed || result == Change::Made;
    }
    return changed ? commit(m_path, snapshot.ini) : Status();
}
