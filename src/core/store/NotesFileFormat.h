#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <optional>

// The fixed parts of the notes file as this program writes it (file version 40).
namespace NotesFileFormat {

inline constexpr QLatin1String ProductCode("QBX20");
inline constexpr QLatin1String ProgramVersion("4.0");
inline constexpr int FileVersion = 40;
inline constexpr QLatin1String FileVersionText("40");
inline constexpr QLatin1String Platform("MAC");
inline constexpr QLatin1String WindowsPlatform("Win32");
// The data-line fields in the order the writer puts them, held as one text as the program
// always has; written with every ";" replaced by 0x01.
inline constexpr QLatin1String FieldNamesText("ID;Deleted;Automation;Stichwort;Kategorie;Sichtschutz;Notiz;"
                                              "Schlagwort;Dateiliste;PicturePath;CreateTime;LastTime");

// The control characters that give the stored values their structure. One character serves
// several roles; a place names the role it relies on, so a reader sees what a split means.
// Fields of the header, field-name and data lines; a text building block's name from its text.
inline constexpr QChar FieldSeparator(u'\x01');
// Fields of category and favourite lines and of `Automation`; the links of a link list.
inline constexpr QChar ListSeparator(u'\x02');
// A line break inside a stored text (a note's text, a text building block).
inline constexpr QChar LineBreak(u'\x02');
// A link's path from the fields after it (a file link's date).
inline constexpr QChar LinkFieldSeparator(u'\x03');
// After the password of a wholly scrambled file.
inline constexpr QChar WholeFileMark(u'\x03');

// Text typed or pasted by the user carries no structure: every separator above becomes a blank.
QString separatorsAsBlanks(QString text);

// The sections after the field-name line, in the order the writer emits them.
enum class Section { Categories, Favourites, Filters, Memos, TextBlocks, Storage, Notes };
inline constexpr Section AllSections[] = {Section::Categories, Section::Favourites, Section::Filters,
                                          Section::Memos,      Section::TextBlocks, Section::Storage,
                                          Section::Notes};

QLatin1String marker(Section section);
// The section a line switches to when it is exactly a marker line.
std::optional<Section> sectionOfMarker(QStringView line);
std::optional<Section> sectionOfMarker(QByteArrayView line);

// A line that is not exactly a marker line but plainly was one: with stray control characters or
// blanks in it (a NUL byte, say), or in another letter case. `section` is the section it names; none
// when the rest of it names no section. A line holding 0x01 or 0x02 is an entry, never a marker.
struct DamagedMarker
{
    std::optional<Section> section;
};
std::optional<DamagedMarker> damagedMarker(QStringView line);
std::optional<DamagedMarker> damagedMarker(QByteArrayView line);

// How many 0x01-separated fields an entry of a side-list section has at most: a text building block
// is a name and a text, every other entry a single field. Notes have no such limit.
int fieldsOfEntry(Section section);

} // namespace NotesFileFormat
