/*
 * Decodes text by its byte-order mark first, then by a strict UTF-8 attempt, and falls back to
 * Windows-1252. LoadTextAsUtf8 adds only the size-limited read and passes that read's failure on.
 */
#include "LoadTextAsUtf8.h"

#include "FileOperations.h"
#include "store/Win1252.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

// Text files of ours (exports, schemes, lists) stay far below this; a larger file is not one.
constexpr qint64 MaxTextFileSize = qint64(256) << 20;

QString decode(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // A fresh stateless decoder per call keeps no state between files.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

LoadedText DecodeTextAsUtf8(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    // The mark is sliced off, so it never reaches the text; the returned encoding name records it
    // instead.
    if (all.startsWith("\xEF\xBB\xBF"))
        return {decode(QStringConverter::Utf8, all.sliced(3)), QStringLiteral("utf8bom")};
    if (all.startsWith("\xFF\xFE"))
        return {decode(QStringConverter::Utf16LE, all.sliced(2)), QStringLiteral("ucs2le")};
    if (all.startsWith("\xFE\xFF"))
        return {decode(QStringConverter::Utf16BE, all.sliced(2)), QStringLiteral("ucs2be")};

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(all);
    // Any invalid UTF-8 sequence sets the error, so a Windows-1252 file with umlauts falls
    // through, while pure ASCII counts as UTF-8.
    if (!utf8.hasError())
        return {text, QStringLiteral("utf8")};
    return {Win1252::decode(all), QStringLiteral("cp1252")};
}

Result<LoadedText> LoadTextAsUtf8(const QString &fileName)
{
    const Result<QByteArray> bytes = readRegularFile(fileName, MaxTextFileSize);
    if (!bytes)
        return Result<LoadedText>::failure(bytes.error());
    return DecodeTextAsUtf8(*bytes);
}
