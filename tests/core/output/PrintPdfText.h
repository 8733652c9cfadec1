#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What poppler's tools read out of a PDF: its text, or its page count. Empty when the tool failed.
inline QString PdfToolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString &pdf, const QStringList &options = {})
{
    return PdfToolOutput(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
}

inline int PdfPageCount(const QString &pdf)
{
    for (const QString &line : PdfToolOutput(QStringLiteral("pdfinfo"), {pdf}).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}
