#include "VersionHeader.h"

#include "FieldHelpers.h"

bool ParseVersionHeader(const QString &line, VersionHeader &header)
{
    QStringList fields;
    SplitFields(QChar(0x01), line, fields);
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
    header.password = field(7);
    header.field8 = field(8);
    header.field9 = field(9);
    return true;
}
