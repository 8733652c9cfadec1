#include "FieldHelpers.h"

#include <optional>

// The notes-file reader and the views call these for every line of large files, so each one scans
// the text once and copies nothing but the result.

namespace {

// Where field n (from 1) starts and ends, the end being its separator or the end of the text.
// Nothing when the field does not exist.
struct FieldSpan
{
    qsizetype start;
    qsizetype end;
    bool terminated; // a separator follows the field
};

std::optional<FieldSpan> findField(QChar separator, QStringView text, int n)
{
    if (n < 1)
        return std::nullopt;
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0)
            return std::nullopt;
        start = next + 1;
    }
    const qsizetype end = text.indexOf(separator, start);
    if (end >= 0)
        return FieldSpan{start, end, true};
    // No separator left: only a non-empty rest is an (unterminated) field.
    if (start >= text.size())
        return std::nullopt;
    return FieldSpan{start, text.size(), false};
}

} // namespace

QString GetField(QChar separator, const QString &text, int n)
{
    const auto span = findField(separator, text, n);
    return span ? text.mid(span->start, span->end - span->start) : QString();
}

int CountFields(QChar separator, const QString &text)
{
    const qsizetype separators = text.count(separator);
    const bool unterminatedLast = !text.isEmpty() && !text.endsWith(separator);
    return int(separators) + (unterminatedLast ? 1 : 0);
}

void SetField(QChar separator, QString &text, const QString &value, int n)
{
    if (n < 1)
        return;
    const int count = CountFields(separator, text);
    if (n <= count) {
        // The rebuilt list never ends with a separator.
        if (text.endsWith(separator))
            text.chop(1);
        const auto span = findField(separator, text, n);
        if (span)
            text.replace(span->start, span->end - span->start, value);
        else // the last field was the empty one whose separator was just dropped
            text.append(value);
        return;
    }
    if (text.isEmpty() && n == 1) {
        text = value;
        return;
    }
    const bool openEnd = text.isEmpty() || text.endsWith(separator);
    const int missing = openEnd ? n - count - 1 : n - count;
    text.reserve(text.size() + missing + value.size());
    text.append(QString(missing, separator));
    text.append(value);
}

void DeleteField(QChar separator, QString &text, int n)
{
    const auto span = findField(separator, text, n);
    if (!span)
        return;
    if (n == 1)
        text.remove(0, span->terminated ? span->end + 1 : span->end);
    else
        text.remove(span->start - 1, span->end - span->start + 1);
}

void SplitFields(QChar separator, const QString &text, QStringList &list)
{
    list.reserve(list.size() + CountFields(separator, text));
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(separator); end >= 0; end = text.indexOf(separator, start)) {
        list.append(text.mid(start, end - start));
        start = end + 1;
    }
    if (start < text.size())
        list.append(text.mid(start));
}

void AppendSeparated(QChar separator, QString &text, const QString &addition)
{
    if (!text.isEmpty() && !text.endsWith(separator))
        text.append(separator);
    text.append(addition);
}

QString WithTrailingSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString ReplaceAll(const QString &text, const QString &oldText, const QString &newText)
{
    // Replacing an empty text would insert the new text between every two characters.
    if (oldText.isEmpty())
        return text;
    QString result = text;
    result.replace(oldText, newText, Qt::CaseSensitive);
    return result;
}
