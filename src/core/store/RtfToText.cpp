#include "RtfToText.h"

#include "Win1252.h"

#include <algorithm>

namespace {

// Real formatted texts nest a handful of groups; anything deeper is refused instead of risking
// the stack on hostile input.
constexpr int MaxGroupDepth = 200;

bool isLowerLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text without CR and LF when it is formatted: it starts with "{\rtf" and its braces (those
// not escaped by a backslash) balance. Writers put CR LF between a control word and the text that
// follows ("\par" CR LF "Zeile 2"), where it ends the word just as a blank would; there it becomes
// one blank, so the next line's first letter is neither taken for the word's delimiter nor for
// part of the word. Elsewhere CR and LF carry nothing and are left out.
std::optional<QString> formattedWorkingCopy(const QString &text)
{
    if (!text.startsWith(u"{\\rtf"))
        return std::nullopt;
    enum class Word { None, Letters, Parameter };
    QString copy;
    copy.reserve(text.size());
    int depth = 0;
    bool escaped = false;
    Word word = Word::None;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            if (word != Word::None)
                copy.append(u' ');
            word = Word::None;
            continue;
        }
        copy.append(c);
        if (escaped) {
            escaped = false;
            word = isLowerLetter(c) ? Word::Letters : Word::None;
            continue;
        }
        if (word == Word::Letters && (isLowerLetter(c) || isDigit(c) || c == u'-')) {
            word = isLowerLetter(c) ? Word::Letters : Word::Parameter;
            continue;
        }
        if (word == Word::Parameter && isDigit(c))
            continue;
        word = Word::None;
        if (c == u'\\') {
            escaped = true;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth < 0) {
            return std::nullopt;
        }
    }
    if (depth != 0)
        return std::nullopt;
    return copy;
}

// Parses the working copy group by group. Every read is bounded by the text's size, so malformed
// input ends the parse instead of reading past the end.
class RtfParser
{
public:
    explicit RtfParser(const QString &rtf) : m_text(rtf) {}

    std::optional<QString> run()
    {
        QString out;
        parseGroup(out, 0);
        if (m_failed)
            return std::nullopt;
        replaceLoneSurrogates(out);
        return out;
    }

private:
    bool has(qsizetype pos) const { return pos < m_text.size(); }
    bool isStop(qsizetype pos) const
    {
        const QChar c = m_text[pos];
        return c == u'\\' || c == u'{' || c == u'}';
    }

    // At "{": appends the group's text and leaves the position after its closing brace.
    void parseGroup(QString &out, int depth)
    {
        if (depth > MaxGroupDepth) {
            m_failed = true;
            return;
        }
        ++m_pos;
        while (!m_failed && has(m_pos)) {
            const QChar c = m_text[m_pos];
            if (c == u'}') {
                ++m_pos;
                return;
            }
            if (c == u'{') {
                parseGroup(out, depth + 1);
            } else if (c != u'\\') {
                out.append(c);
                ++m_pos;
            } else if (!has(m_pos + 1)) {
                ++m_pos; // a backslash at the very end escapes nothing
            } else if (m_text[m_pos + 1] == u'*') {
                m_pos += 2;
                skipRestOfGroup();
                return;
            } else {
                parseEscape(out, depth);
            }
        }
    }

    // At a backslash that has a character other than "*" after it.
    void parseEscape(QString &out, int depth)
    {
        const QChar next = m_text[m_pos + 1];
        if (next == u'\'') {
            parseHexCharacter(out);
        } else if (next == u'~') {
            out.append(u' ');
            m_pos += 2;
        } else if (isLowerLetter(next)) {
            ++m_pos;
            parseControlWord(out, depth);
        } else {
            out.append(next); // "\\", "\{", "\}" and the like stand for themselves
            m_pos += 2;
        }
    }

    // At "\'xx": one character given by its code in the Windows-1252 code page, the code page of
    // the texts that old versions wrote.
    void parseHexCharacter(QString &out)
    {
        const qsizetype digits = m_pos + 2;
        const int high = has(digits) ? hexValue(m_text[digits]) : -1;
        const int low = has(digits + 1) ? hexValue(m_text[digits + 1]) : -1;
        if (high < 0 || low < 0) {
            m_failed = true;
            return;
        }
        out.append(QChar(Win1252::toChar(uchar(high * 16 + low))));
        m_pos = digits + 2;
    }

    static int hexValue(QChar c)
    {
        if (isDigit(c))
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    }

    // After "\*": the group is one that readers may ignore; skip up to and including its
    // closing brace.
    void skipRestOfGroup()
    {
        int depth = 0;
        while (has(m_pos)) {
            const QChar c = m_text[m_pos++];
            if (c == u'\\') {
                m_pos = std::min(m_pos + 1, m_text.size());
            } else if (c == u'{') {
                ++depth;
            } else if (c == u'}' && depth-- == 0) {
                return;
            }
        }
    }

    // At the first letter of a control word: the word, an optional parameter, a group directly
    // after it (parsed, its text dropped), the delimiter and the text up to the next control
    // character.
    void parseControlWord(QString &out, int depth)
    {
        const qsizetype wordStart = m_pos;
        while (has(m_pos) && isLowerLetter(m_text[m_pos]))
            ++m_pos;
        const QStringView word = QStringView(m_text).sliced(wordStart, m_pos - wordStart);
        const std::optional<qint64> parameter = readParameter();
        if (word == u"u") {
            parseUnicodeCharacter(out, parameter);
            return;
        }
        if (word == u"uc")
            m_fallbackLength = std::max<qint64>(parameter.value_or(1), 0);

        if (has(m_pos) && m_text[m_pos] == u'{') {
            QString dropped;
            parseGroup(dropped, depth + 1);
        }
        QStringView trailing;
        if (has(m_pos) && !isStop(m_pos)) {
            const qsizetype start = ++m_pos;
            while (has(m_pos) && !isStop(m_pos))
                ++m_pos;
            trailing = QStringView(m_text).sliced(start, m_pos - start);
        }

        if (word == u"line" || word == u"par") {
            out.append(u"\r\n");
        } else if (word == u"tab") {
            out.append(u'\t');
        } else if (word == u"colortbl") {
            trailing = {};
        }
        // A font table entry ends with ";" right before its closing brace: the font name is
        // not note text.
        const bool fontTableEntry = trailing.endsWith(u';') && has(m_pos) && m_text[m_pos] == u'}';
        if (!fontTableEntry)
            out.append(trailing);
    }

    // After "\uN": the character U+N, then the fallback that writers put behind it for readers
    // without Unicode: as many characters as the last "\ucN" said (one by default), a "\'xx"
    // counting as one. A group or a control word ends the fallback early. Only a blank after the
    // number is its delimiter; any other character already belongs to the fallback.
    void parseUnicodeCharacter(QString &out, std::optional<qint64> parameter)
    {
        if (parameter) {
            // The number is a signed 16-bit value: characters above U+7FFF are written negative.
            const qint64 code = *parameter < 0 ? *parameter + 0x10000 : *parameter;
            out.append(code >= 0 && code <= 0xFFFF ? QChar(char16_t(code)) : QChar(u'?'));
        }
        if (has(m_pos) && m_text[m_pos] == u' ')
            ++m_pos;
        for (qint64 skipped = 0; skipped < m_fallbackLength && has(m_pos); ++skipped) {
            const QChar c = m_text[m_pos];
            if (c == u'{' || c == u'}')
                return;
            if (c == u'\\') {
                if (!has(m_pos + 1) || m_text[m_pos + 1] != u'\'')
                    return;
                m_pos = std::min(m_pos + 4, m_text.size());
                continue;
            }
            ++m_pos;
        }
    }

    // Characters beyond U+FFFF come as two "\uN" of a surrogate pair and join by themselves; a
    // half pair on its own is no character and would not survive saving.
    static void replaceLoneSurrogates(QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
    }

    // An optional "-" and the digits after it; nullopt without digits. Overlong numbers saturate
    // instead of overflowing.
    std::optional<qint64> readParameter()
    {
        const bool negative = has(m_pos) && m_text[m_pos] == u'-';
        if (negative)
            ++m_pos;
        std::optional<qint64> value;
        while (has(m_pos) && isDigit(m_text[m_pos])) {
            const qint64 digit = m_text[m_pos++].unicode() - u'0';
            value = std::min<qint64>(value.value_or(0) * 10 + digit, Q_INT64_C(1) << 40);
        }
        if (value && negative)
            value = -*value;
        return value;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    qint64 m_fallbackLength = 1;
    bool m_failed = false;
};

} // namespace

std::optional<QString> RtfToText(const QString &text)
{
    const std::optional<QString> workingCopy = formattedWorkingCopy(text);
    if (!workingCopy)
        return text;
    return RtfParser(*workingCopy).run();
}
