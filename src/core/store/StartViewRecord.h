#pragma once

#include "views/CategoryNames.h"

#include <QString>

// What a notes file shows after loading, kept in the settings under [LoadKat] with the file name as
// key: "last category#start category#start filter#last note". A non-empty first field means "show
// the category used last", a non-empty fourth "show the note used last" (it holds "ID" until the
// file is closed for the first time, then the note's ID).
struct StartViewRecord
{
    // A file without a record starts with the category "*.* Alle": "#*.* Alle##".
    static inline const QString DefaultText = QLatin1Char('#') + CategoryNames::All + QStringLiteral("##");

    QString lastCategory;
    QString startCategory;
    QString startFilter;
    QString lastNote;

    static StartViewRecord parse(const QString &text);
    QString format() const;
};

// The start view to apply after loading: "/K:" + category when the last or the fixed start category
// is one other than "*.* Alle", "/F:" + filter name when only a start filter is set, otherwise empty.
QString StartViewCommand(const StartViewRecord &record);

// Whether a file keeps a start-view record at all: a new collection (and no file) has none.
bool HasStartViewRecord(const QString &fileName);

// The record as it is remembered when the file closes: a remembered last category becomes the
// category selected now, a remembered last note the note shown now. Without a selection or a shown
// note the old value stays, so the option itself is never lost.
StartViewRecord RecordForClosing(StartViewRecord record, const QString &selectedCategoryPath,
                                 int currentNoteId);
