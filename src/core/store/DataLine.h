#pragma once

#include "NoteText.h"
#include "SharedTexts.h"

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
    // A field as a note's text; the same text as field(n).
    virtual NoteText noteText(int n) const { return field(n); }
    // A field whose texts repeat (SharedTexts::isRepeating), as the copy `texts` holds of it.
    virtual QString repeatingField(int n, SharedTexts &texts) const { return texts.fromText(field(n)); }
    virtual std::optional<qint32> integerField(int n) const = 0;
    // The whole line, for messages about it.
    virtual QString text() const = 0;
};

// A line as bytes of the file, decoded field by field.
class EncodedDataLine : public DataLine
{
public:
    // How the file's bytes become text.
    struct Decoder
    {
        std::function<QString(QByteArrayView)> decode;
        // The bytes are Windows-1252, which a note's text is kept in as it is.
        bool windows1252 = false;
    };
    EncodedDataLine(QByteArrayView line, const Decoder &decode);

    int fieldCount() const override { return int(m_fields.size()); }
    QString field(int n) const override;
    NoteText noteText(int n) const override;
    QString repeatingField(int n, SharedTexts &texts) const override;
    std::optional<qint32> integerField(int n) const override;
    QString text() const override { return m_decode.decode(m_line); }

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
