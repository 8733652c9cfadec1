#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// One data line of a notes file, split at 0x01. Fields are turned into text only when a reader
// asks for them, so fields nobody wants cost nothing. Missing fields read as empty.
class DataLine
{
public:
    virtual ~DataLine() = default;
    virtual int fieldCount() const = 0;
    virtual QString field(int n) const = 0;
    virtual std::optional<qint32> integerField(int n) const = 0;
    // The whole line, for messages about it.
    virtual QString text() const = 0;
};

// A line as bytes of the file, decoded field by field.
class EncodedDataLine : public DataLine
{
public:
    using Decoder = std::function<QString(QByteArrayView)>;
    EncodedDataLine(QByteArrayView line, const Decoder &decode);

    int fieldCount() const override { return int(m_fields.size()); }
    QString field(int n) const override;
    std::optional<qint32> integerField(int n) const override;
    QString text() const override { return m_decode(m_line); }

private:
    QByteArrayView m_line;
    const Decoder &m_decode;
    std::vector<QByteArrayView> m_fields;
};

// A line that is text already (the lines of a wholly scrambled file, unscrambled).
class TextDataLine : public DataLine
{
public:
    explicit TextDataLine(QStringView line);

    int fieldCount() const override { return int(m_fields.size()); }
    QString field(int n) const override;
    std::optional<qint32> integerField(int n) const override;
    QString text() const override { return m_line.toString(); }

private:
    QStringView m_line;
    std::vector<QStringView> m_fields;
};
