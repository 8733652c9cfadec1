#pragma once

#include "DelimitedFormat.h"
#include "app/Result.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class ExportAssignment;

// An export scheme file (".EPF"): the export file's name, the delimiter, the code-page switch and
// the field choice, one line each:
//   [ORB-VER 3.0] / file name / delimiter / "ToAscii" or "ToAnsi" / field=column name ...
// Schemes of the older form begin with the file name and the delimiter, without the first and
// fourth line.
struct ExportScheme
{
    static inline const QString VersionLine = QStringLiteral("[ORB-VER 3.0]");
    static inline const QString Extension = QStringLiteral(".EPF");

    QString fileName;
    std::optional<Delimiter> delimiter; // none when the file names a character we do not offer
    std::optional<bool> toDosCodePage;  // none in the older form
    // Field name and column name, in the order of the file; an empty column name: not exported.
    std::vector<std::pair<QString, QString>> fields;

    // The scheme of the current choice, every row in its order.
    static ExportScheme of(const QString &fileName, Delimiter delimiter, bool toDosCodePage,
                           const ExportAssignment &assignment);

    QString toText() const;
    static ExportScheme fromText(const QString &text);

    // Every row is unexported, then each field line of the scheme is applied; unknown fields are
    // ignored and the order of the rows stays.
    void applyTo(ExportAssignment &assignment) const;

    // Written atomically in the export's encoding rule.
    Status save(const QString &path) const;
    static Result<ExportScheme> load(const QString &path);
};
