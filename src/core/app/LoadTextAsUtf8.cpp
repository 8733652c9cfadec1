#include "LoadTextAsUtf8.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five codes it leaves undefined keep
// their Latin-1 meaning, so every byte decodes to some character.
constexpr char16_t windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

QString decode(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

LoadedText detectAndDecode(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    if (all.startsWith("\xEF\xBB\xBF"))
        return {decode(QStringConverter::Utf8, all.sliced(3)), QStringLiteral("utf8bom")};
    if (all.startsWith("\xFF\xFE"))
        return {decode(QStringConverter::Utf16LE, all.sliced(2)), QStringLiteral("ucs2le")};
    if (all.startsWith("\xFE\xFF"))
        return {decode(QStringConverter::Utf16BE, all.sliced(2)), QStringLiteral("ucs2be")};

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(all);
    if (!utf8.hasError())
        return {text, QStringLiteral("utf8")};
    return {decodeWindows1252(all), QStringLiteral("cp1252")};
}

} // namespace

Result<LoadedText> LoadTextAsUtf8(const QString &fileName)
{
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return Result<LoadedText>::failure(
            QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(fileName));
    return detectAndDecode(bytes);
}
