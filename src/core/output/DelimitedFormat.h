#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// How the fields of an exchanged line are separated. The first four are the program's own
// delimited format: no quoting, so a delimiter inside a value is lost and a value cannot hold a line
// break. Csv is RFC 4180 (quoted fields, doubled quotes, line breaks inside quoted values), which
// spreadsheets read and which carries every character.
enum class Delimiter { Comma, Semicolon, Tab, Bel, Csv };

namespace DelimitedFormat {

// The separating character (a comma for Csv).
QChar character(Delimiter delimiter);

// The delimiter as a scheme file names it: the character itself, "CSV" for Csv. Any other text names
// none.
QString schemeText(Delimiter delimiter);
std::optional<Delimiter> fromSchemeText(QStringView text);

// The names the command line takes: semicolon, comma, tab, bel, csv.
std::optional<Delimiter> fromOptionName(QStringView name);

// The fields of one line of the own format, by the rules of GetField: a line ending without the
// delimiter is read as if it had one, so "a;b" and "a;b;" both hold a and b; an empty line holds
// none.
QStringList splitLine(QStringView line, QChar delimiter);

// One line of fields. The own format puts a blank for every delimiter inside a value; Csv quotes a
// value that needs it and turns the stored line breaks (0x02) into real ones.
QString joinFields(const QStringList &fields, Delimiter delimiter);
// The same for one field appended to a line being built; `first` leaves out the delimiter before it.
void appendField(QString &line, QStringView value, Delimiter delimiter, bool first);

} // namespace DelimitedFormat
