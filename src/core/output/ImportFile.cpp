#include "ImportFile.h"

#include "CodePage850.h"
#include "ImportTexts.h"
#include "app/FileOperations.h"
#include "app/LoadTextAsUtf8.h"

namespace {

// Far above any list a program exports for us; a larger file is not one.
constexpr qint64 MaxImportFileSize = qint64(256) << 20;

} // namespace

Result<QString> ReadImportText(const QString &fileName, bool fromDosCodePage)
{
    const Result<QByteArray> bytes = readRegularFile(fileName, MaxImportFileSize);
    if (!bytes)
        return Result<QString>::failure(bytes.error());
    QString text = fromDosCodePage ? CodePage850::decode(*bytes) : DecodeTextAsUtf8(*bytes).text;
    // Checked on the text: UTF-16 files hold NUL bytes and are text all the same.
    if (text.contains(QChar(0)))
        return Result<QString>::failure(ImportTexts::notText(fileName));
    return text;
}
