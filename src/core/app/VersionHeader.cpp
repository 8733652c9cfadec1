#include "VersionHeader.h"

#include "FieldHelpers.h"
#include "store/NotesFileFormat.h"
#include "store/Win1252.h"

namespace {

// The header's fields are separated as every line's of the notes file; the byte is the character.
constexpr char Separator = char(NotesFileFormat::FieldSeparator.unicode());

// Field n (from 1) of a line as its bytes; empty when the line has fewer fields.
QByteArrayView byteField(QByteArrayView line, int n)
{
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype separator = line.indexOf(Separator, start);
        if (separator < 0)
            return {};
        start = separator + 1;
    }
    const qsizetype end = line.indexOf(Separator, start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

} // namespace

bool ParseVersionHeader(QByteArrayView line, const std::function<QString(QByteArrayView)> &decode,
                        VersionHeader &header)
{
    QStringList fields;
    SplitFields(NotesFileFormat::FieldSeparator, decode(line), fields);
    if (fields.isEmpty() || fields.first() != VersionHeader::Marker)
        return false;

    const auto present = [&fields](int n) { return n <= fields.size(); };
    const auto field = [&fields, &present](int n) { return present(n) ? fields.at(n - 1) : QString(); };
    QString *const leading[] = {&header.productCode, &header.programVersion, &header.fileVersion,
                                &header.platform};
    for (int n = 2; n <= 5; ++n) {
        if (present(n))
            *leading[n - 2] = field(n);
    }
    if (present(6))
        header.liveNoteCount = field(6).toInt(); // empty or garbled: 0
    header.password = Win1252::decode(byteField(line, 7));
    header.field8 = field(8);
    header.field9 = field(9);
    return true;
}
