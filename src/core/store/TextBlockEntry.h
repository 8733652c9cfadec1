#pragma once

#include <QString>
#include <QStringView>

// A text building block as the file stores it: its name, 0x01, and its text in stored form
// (line breaks as 0x02).
struct TextBlockEntry
{
    QString name;
    QString text;

    // The name ends at the first 0x01; a line without one is a name without text.
    static TextBlockEntry fromLine(QStringView line);
    QString toLine() const;
};
