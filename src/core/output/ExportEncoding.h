#pragma once

#include <QByteArray>
#include <QString>

// The bytes of an exported text file.
enum class ExportCharset {
    // Windows-1252, the encoding of the notes file, when the text comes back from it exactly;
    // otherwise UTF-8 with a byte-order mark, so that no character is lost.
    Automatic,
    Utf8WithBom,
    // The DOS code page 850; what it cannot hold becomes "?".
    DosCodePage,
};

struct EncodedText
{
    QByteArray bytes;
    int replacedCharacters = 0; // only the DOS code page replaces any
};

EncodedText EncodeExportText(const QString &text, ExportCharset charset);
