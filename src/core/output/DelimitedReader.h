#pragma once

#include "DelimitedFormat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Gives the records of an exchanged text one by one. Lines end at LF, CR LF or CR.
//
// The own format: one line is one record; the line is trimmed of surrounding blanks and control
// characters (except the delimiter itself, which would shift the columns of a tab-separated line)
// and split by the rules of GetField.
// Csv: RFC 4180; a quoted value may hold delimiters, doubled quotes and line breaks, and every line
// break inside a value becomes the stored line break 0x02.
//
// A line that holds nothing but blanks and control characters gives an empty record.
class DelimitedReader
{
public:
    // `text` must outlive the reader.
    DelimitedReader(QStringView text, Delimiter delimiter) : m_text(text), m_delimiter(delimiter) {}

    // False at the end of the text.
    bool next(QStringList &fields);

private:
    QStringView nextLine();
    void readCsvRecord(QStringList &fields);

    QStringView m_text;
    Delimiter m_delimiter;
    qsizetype m_pos = 0;
};
