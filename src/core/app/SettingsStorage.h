#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// Where the text of a settings file lives. The settings file reads and writes its bytes only
// through this, so that a test can hold the text in memory and see every write.
class SettingsStorage
{
public:
    // Tells stored versions of the text apart: as long as the stamp stays the same, so does the
    // text, and what was parsed from it can be used again.
    struct Stamp
    {
        std::array<qint64, 7> parts{};
        bool operator==(const Stamp &) const = default;
    };

    virtual ~SettingsStorage() = default;

    // The place as the messages name it.
    virtual QString path() const = 0;
    // None while nothing is stored there.
    virtual std::optional<Stamp> stamp() const = 0;
    // The whole text, or the German sentence that says why it cannot be read.
    virtual Result<QByteArray> read() const = 0;
    // Replaces the whole text; a failed write leaves the old text as it was.
    virtual Status write(const QByteArray &text) = 0;
};

// The settings file on disk. Only a regular file of sane size is read: a pipe would block the
// program, a device like /dev/zero never ends. Writes go through a temporary file into a
// directory that is made when it is missing.
class SettingsDiskFile : public SettingsStorage
{
public:
    explicit SettingsDiskFile(QString path) : m_path(std::move(path)) {}

    QString path() const override { return m_path; }
    std::optional<Stamp> stamp() const override;
    Result<QByteArray> read() const override;
    Status write(const QByteArray &text) override;

private:
    QString m_path;
};
