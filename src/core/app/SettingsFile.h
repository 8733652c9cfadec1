#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

// The per-user settings file: "[Section]" lines and "Key=Value" lines, section and key names
// compared without regard to letter case. Every read looks at the file as it is on disk (a
// missing or unreadable file gives the defaults) and every write reaches the disk at once,
// through a temporary file, so a failed write never damages what was there.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    const QString &path() const { return m_path; }

    // Absent or empty values give the default.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    // True only when the value's first character is "1".
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    bool hasKey(const QString &section, const QString &key) const;
    QStringList keys(const QString &section) const;

    Status writeString(const QString &section, const QString &key, const QString &value);
    Status writeInt(const QString &section, const QString &key, int value);
    // Booleans are written "1" and "0".
    Status writeBool(const QString &section, const QString &key, bool value);
    Status removeKey(const QString &section, const QString &key);

private:
    QString m_path;
};
