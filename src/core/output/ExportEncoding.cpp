#include "ExportEncoding.h"

#include "CodePage850.h"
#include "store/Win1252.h"

#include <QStringEncoder>

#include <cstring>

namespace {

QByteArray utf8WithBom(const QString &text)
{
    // Encoded straight behind the mark: a hundred megabytes are not copied once more to prepend it.
    constexpr QByteArrayView Bom("\xEF\xBB\xBF");
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray bytes(Bom.size() + encoder.requiredSpace(text.size()), Qt::Uninitialized);
    std::memcpy(bytes.data(), Bom.data(), std::size_t(Bom.size()));
    char *end = encoder.appendToBuffer(bytes.data() + Bom.size(), text);
    bytes.truncate(end - bytes.constData());
    return bytes;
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
