#pragma once

#include "Result.h"
#include "SettingsStorage.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The per-user settings file: "[Section]" lines and "Key=Value" lines, section and key names
// compared without regard to letter case. Every read looks at the file as it is stored now (a
// missing or unreadable file gives the defaults) and every write reaches the storage at once,
// through a temporary file, so a failed write never damages what was there; only an open
// Transaction holds the writes back and stores them together.
//
// Only a regular file of sane size is read: a pipe, a device or a giant file in its place gives
// the defaults, and writes are then refused, so that nothing in a file that could not be read is
// overwritten.
class SettingsFile : public QObject
{
    Q_OBJECT

public:
    // The file on disk at this path.
    explicit SettingsFile(const QString &path);
    explicit SettingsFile(std::shared_ptr<SettingsStorage> storage);
    ~SettingsFile() override;

    const QString &path() const { return m_path; }

    // Why the file exists but could not be read (and its settings read as defaults), to be shown
    // once; empty when it was read or is not there.
    QString readProblem() const;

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

    // Several changes made in one rewrite of the file instead of one rewrite each. They are made
    // in the order they were added, so the file ends up just as if they had been written one by
    // one; but they reach the disk all together or, when one of them cannot be stored, not at all.
    class Batch
    {
    public:
        Batch &writeString(const QString &section, const QString &key, const QString &value);
        Batch &writeInt(const QString &section, const QString &key, int value);
        Batch &writeBool(const QString &section, const QString &key, bool value);
        Batch &removeKey(const QString &section, const QString &key);
        // The steps of `later` after these.
        Batch &append(const Batch &later);

        struct Step
        {
            QString section;
            QString key;
            std::optional<QByteArray> value; // UTF-8, line breaks flattened; none: remove the key
        };
        const std::vector<Step> &steps() const { return m_steps; }

    private:
        std::vector<Step> m_steps;
    };
    Status write(const Batch &batch);

    // While a transaction is open, every write to this object (single values and batches alike,
    // whoever makes them) is collected instead of stored, and commit() stores all of them in one
    // write, as one Batch of them would. Reads see the collected values meanwhile. A write that
    // could never be stored (a name the file cannot hold, a file that could not be read) is still
    // refused at once, as without a transaction; only the failure to store the text shows at
    // commit. A transaction opened inside another one joins it: its commit leaves the storing to
    // the outer one. One that is left without commit() stores when it ends all the same, so
    // that nothing set during it is lost; only its outcome is then unknown.
    class Transaction
    {
    public:
        explicit Transaction(SettingsFile &file);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

        Status commit();

    private:
        SettingsFile &m_file;
        bool m_open = true;
    };

signals:
    // A key was set to another value or removed, and that reached the storage (for writes in a
    // transaction: at its commit). The names are spelt as the writer gave them; compare them
    // without regard to letter case.
    void changed(const QString &section, const QString &key);

private:
    struct State;

    Status collect(const Batch &batch);
    Status endTransaction();

    QString m_path;
    std::unique_ptr<State> m_state;
};
