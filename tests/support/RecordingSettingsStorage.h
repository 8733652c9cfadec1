#pragma once

#include "app/SettingsStorage.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>
#include <utility>

// Settings text held in memory instead of a file. Every text handed to write() is recorded, so a
// test sees how often the settings were stored and what; reading and writing can be made to fail.
class RecordingSettingsStorage : public SettingsStorage
{
public:
    explicit RecordingSettingsStorage(std::optional<QByteArray> text = std::nullopt,
                                      QString path = QStringLiteral("/speicher/quillbox.cfg"))
        : m_path(std::move(path))
    {
        if (text)
            put(*text);
    }

    QString path() const override { return m_path; }

    std::optional<Stamp> stamp() const override
    {
        if (!m_text)
            return std::nullopt;
        Stamp stamp;
        stamp.parts[0] = m_version;
        return stamp;
    }

    Result<QByteArray> read() const override
    {
        if (m_readFailure)
            return Result<QByteArray>::failure(*m_readFailure);
        return m_text.value_or(QByteArray());
    }

    Status write(const QByteArray &text) override
    {
        m_writes.append(text);
        if (m_writeFailure)
            return Status::failure(*m_writeFailure);
        put(text);
        return {};
    }

    // Replaces the text as another program would.
    void put(const QByteArray &text)
    {
        m_text = text;
        ++m_version;
    }

    // None while nothing was stored.
    const std::optional<QByteArray> &text() const { return m_text; }

    // Every text write() was given, in order, the failed ones included.
    const QByteArrayList &writes() const { return m_writes; }

    // From now on reading, or writing, fails with this German text; none makes it work again. A
    // text that was read already is read again only once it changes.
    void failReads(std::optional<QString> why) { m_readFailure = std::move(why); }
    void failWrites(std::optional<QString> why) { m_writeFailure = std::move(why); }

private:
    QString m_path;
    std::optional<QByteArray> m_text;
    qint64 m_version = 0;
    QByteArrayList m_writes;
    std::optional<QString> m_readFailure;
    std::optional<QString> m_writeFailure;
};
