#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <variant>

// The text of a note, the bulk of every notes file. It is held in Windows-1252 bytes, one per
// character, whenever every character has a byte there (nearly every note), and as UTF-16 only
// otherwise: a loaded file then takes about half the memory, and a note read from a Windows-1252
// file keeps the very bytes it was read in, which saving writes back without converting them.
// The code page's mapping is lossless (see Win1252), so both forms hold exactly the same text.
class NoteText
{
public:
    NoteText() = default;
    NoteText(const QString &text); // NOLINT: a note's text is given as a string everywhere
    NoteText(const char *utf8) : NoteText(QString::fromUtf8(utf8)) {} // NOLINT: as QString takes it
    // A text whose Windows-1252 bytes are known already, as when a file is read.
    static NoteText fromWin1252(QByteArrayView bytes);

    // The text. It is decoded anew at each call when held in bytes: ask once, not in a loop.
    QString toString() const;
    // The text appended to `out`: for loops, which can give the same string again and again.
    void appendTo(QString &out) const;

    bool isEmpty() const;
    bool startsWith(QStringView prefix) const;
    // The Windows-1252 bytes the text is held in; nullptr when it is held as UTF-16.
    const QByteArray *win1252() const { return std::get_if<QByteArray>(&m_text); }

    friend bool operator==(const NoteText &a, const NoteText &b);
    friend bool operator==(const NoteText &a, const QString &b) { return a.equals(b); }
    friend bool operator==(const NoteText &a, QLatin1StringView b) { return a.equals(b); }
    friend bool operator==(const NoteText &a, const char *utf8) { return a.equals(QString::fromUtf8(utf8)); }

private:
    bool equals(QAnyStringView text) const;

    std::variant<QByteArray, QString> m_text;
};
