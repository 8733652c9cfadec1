#include "SettingsFile.h"

#include "FileErrorText.h"

// Header only, so nothing extra is linked: Debian's SimpleIni.h carries the implementation behind
// SI_IMPLEMENTATION, and without a wide-character converter nothing else is needed (we hand it
// UTF-8 bytes and read UTF-8 bytes back).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// CSimpleIniA compares section and key names without regard to (ASCII) letter case.
using Ini = CSimpleIniA;

std::shared_ptr<Ini> emptyIni()
{
    auto ini = std::make_shared<Ini>();
    ini->SetUnicode(true);
    ini->SetSpaces(false); // "Key=Value", as the file has always been written
    return ini;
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
    SettingsStorage::Stamp stamp;
    Snapshot snapshot;
};

QString unreadableText(const QString &readFailure)
{
    return readFailure +
           QStringLiteral("\r\rEs gelten die Voreinstellungen; geänderte Einstellungen werden nicht "
                          "gespeichert.");
}

QString noMemoryToWriteText(const QString &path)
{
    return cannotWriteText(path, fileErrorReason(ENOMEM, path));
}

Snapshot parse(const SettingsStorage &storage)
{
    Result<QByteArray> data = storage.read();
    if (!data)
        return {emptyIni(), unreadableText(data.error())};
    // The parser stops at a zero byte; a damaged spot must not hide the settings after it.
    data.value().replace('\0', ' ');
    auto ini = emptyIni();
    if (ini->LoadData(data->constData(), size_t(data->size())) < 0) {
        const QString path = storage.path();
        return {emptyIni(), unreadableText(cannotReadText(path, fileErrorReason(ENOMEM, path)))};
    }
    return {ini, {}};
}

// A copy to change without touching the original; none when memory runs out.
std::shared_ptr<Ini> copyOf(const Ini &ini)
{
    std::string text;
    auto copy = emptyIni();
    if (ini.Save(text) < 0 || copy->LoadData(text) < 0)
        return nullptr;
    return copy;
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

using Step = SettingsFile::Batch::Step;

// Makes the steps in order and tells which of them changed something; none when memory ran out,
// and the parsed copy may then hold the steps before.
std::optional<std::vector<const Step *>> makeSteps(Ini &ini, const std::vector<Step> &steps)
{
    std::vector<const Step *> made;
    for (const Step &step : steps) {
        const QByteArray section = step.section.toUtf8();
        const QByteArray key = step.key.toUtf8();
        const Change change = changeKey(ini, section.constData(), key.constData(), step.value);
        if (change == Change::Failed)
            return std::nullopt;
        if (change == Change::Made)
            made.push_back(&step);
    }
    return made;
}

const char *rawValue(const Ini &ini, const QString &section, const QString &key)
{
    return ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
}

} // namespace

struct SettingsFile::State
{
    explicit State(std::shared_ptr<SettingsStorage> storage) : storage(std::move(storage)) {}

    // Hundreds of settings are read at start; parsing the file for each of them would be wasted
    // work, so the parsed file is used again as long as the stored text keeps its stamp.
    Snapshot stored()
    {
        const std::optional<SettingsStorage::Stamp> stamp = storage->stamp();
        if (!stamp) {
            cache.reset();
            return {emptyIni(), {}};
        }
        if (!cache || !(cache->stamp == *stamp))
            cache = CacheEntry{*stamp, parse(*storage)};
        return cache->snapshot;
    }

    // The stored file with the changes the open transaction collected, kept apart from the
    // parsed file until they are stored; none when memory ran out.
    std::shared_ptr<Ini> collected()
    {
        if (!pendingView) {
            pendingView = copyOf(*stored().ini);
            if (pendingView && !makeSteps(*pendingView, pending.steps()))
                pendingView.reset();
        }
        return pendingView;
    }

    std::shared_ptr<Ini> readable()
    {
        if (!pending.steps().empty())
            if (std::shared_ptr<Ini> view = collected())
                return view;
        return stored().ini;
    }

    // Writes the whole text at once; a failure leaves the stored text as it was.
    Status store(const std::shared_ptr<Ini> &ini)
    {
        // The parsed copy holds changes the storage does not have until the text is written.
        cache.reset();
        std::string content;
        if (ini->Save(content) < 0)
            return Status::failure(noMemoryToWriteText(storage->path()));
        if (Status written = storage->write(QByteArray::fromStdString(content)); !written)
            return written;
        if (const auto stamp = storage->stamp())
            cache = CacheEntry{*stamp, {ini, {}}};
        return {};
    }

    std::shared_ptr<SettingsStorage> storage;
    std::optional<CacheEntry> cache;
    int openTransactions = 0;
    Batch pending;
    std::shared_ptr<Ini> pendingView;
};

SettingsFile::SettingsFile(const QString &path) : SettingsFile(std::make_shared<SettingsDiskFile>(path)) {}

SettingsFile::SettingsFile(std::shared_ptr<SettingsStorage> storage)
    : m_path(storage->path()), m_state(std::make_unique<State>(std::move(storage)))
{
}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::readProblem() const
{
    return m_state->stored().problem;
}

QString SettingsFile::readString(const QString &section, const QString &key,
                                 const QString &defaultValue) const
{
    const char *value = rawValue(*m_state->readable(), section, key);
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
    return rawValue(*m_state->readable(), section, key) != nullptr;
}

QStringList SettingsFile::keys(const QString &section) const
{
    Ini::TNamesDepend names;
    m_state->readable()->GetAllKeys(section.toUtf8().constData(), names);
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

SettingsFile::Batch &SettingsFile::Batch::append(const Batch &later)
{
    m_steps.insert(m_steps.end(), later.m_steps.begin(), later.m_steps.end());
    return *this;
}

// One read of the file, every change made in memory, and one write unless nothing changed.
Status SettingsFile::write(const Batch &batch)
{
    for (const Step &step : batch.steps()) {
        if (!isStorableSection(step.section) || !isStorableKey(step.key))
            return Status::failure(
                QStringLiteral("Der Eintrag [%1] %2 kann nicht in der Einstellungsdatei %3 "
                               "gespeichert werden.")
                    .arg(step.section, step.key, m_path));
    }
    Snapshot snapshot = m_state->stored();
    if (!snapshot.usable())
        return Status::failure(snapshot.problem);
    if (m_state->openTransactions > 0)
        return collect(batch);

    const std::optional<std::vector<const Step *>> made = makeSteps(*snapshot.ini, batch.steps());
    if (!made) {
        // The parsed copy may hold the changes made before.
        m_state->cache.reset();
        return Status::failure(noMemoryToWriteText(m_path));
    }
    if (made->empty())
        return {};
    if (Status stored = m_state->store(snapshot.ini); !stored)
        return stored;
    for (const Step *step : *made)
        emit changed(step->section, step->key);
    return {};
}

// The batch is tried on the collected copy first, so that one that cannot be made is refused now
// and not at the commit.
Status SettingsFile::collect(const Batch &batch)
{
    const std::shared_ptr<Ini> view = m_state->collected();
    if (!view || !makeSteps(*view, batch.steps())) {
        // The copy may hold part of the batch; it is made again from the steps when next read.
        m_state->pendingView.reset();
        return Status::failure(noMemoryToWriteText(m_path));
    }
    m_state->pending.append(batch);
    return {};
}

Status SettingsFile::endTransaction()
{
    if (--m_state->openTransactions > 0)
        return {};
    const Batch pending = std::exchange(m_state->pending, Batch());
    m_state->pendingView.reset();
    return pending.steps().empty() ? Status() : write(pending);
}

SettingsFile::Transaction::Transaction(SettingsFile &file) : m_file(file)
{
    ++m_file.m_state->openTransactions;
}

SettingsFile::Transaction::~Transaction()
{
    if (m_open)
        (void)commit();
}

Status SettingsFile::Transaction::commit()
{
    if (!m_open)
        return {};
    m_open = false;
    return m_file.endTransaction();
}
