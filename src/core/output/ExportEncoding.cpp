#include "ExportEncoding.h"

#include "CodePage850.h"
#include "store/Win1252.h"

namespace {

QByteArray utf8WithBom(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool hasHighBytes(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) >= 0x80; });
}

} // namespace

EncodedText EncodeExportText(const QString &text, ExportCharset charset)
{
    EncodedText encoded;
    switch (charset) {
    case ExportCharset::DosCodePage:
        encoded.bytes = CodePage850::encode(text, &encoded.replacedCharacters);
        return encoded;
    case ExportCharset::Utf8WithBom:
        encoded.bytes = utf8WithBom(text);
        return encoded;
    case ExportCharset::Automatic:
        break;
    }
    QString lost;
    encoded.bytes = Win1252::encode(text, &lost);
    // Readers take bytes that are valid UTF-8 for UTF-8, so such Windows-1252 bytes would come back
    // as other characters.
    if (!lost.isEmpty() || (hasHighBytes(encoded.bytes) && QByteArrayView(encoded.bytes).isValidUtf8()))
        encoded.bytes = utf8WithBom(text);
    return encoded;
}
