#include "NotesOfView.h"

#include "CategoryNames.h"
#include "NoteInCategory.h"
#include "app/GermanDates.h"
#include "store/NoteCollection.h"

namespace {
constexpr qint32 Live = 0;
constexpr QChar AutomationSeparator(0x02);
constexpr QStringView PresentAgain = u"0";
} // namespace

bool IsDueForPresentation(const QString &automation, QDate today)
{
    // Read through views: this runs for every note of the resubmission view and must not copy.
    const qsizetype dateEnd = automation.indexOf(AutomationSeparator);
    if (dateEnd < 0)
        return false;
    const QStringView afterDate = QStringView(automation).sliced(dateEnd + 1);
    if (afterDate.left(afterDate.indexOf(AutomationSeparator)) != PresentAgain)
        return false;
    // A damaged date counts as no resubmission rather than stopping the whole view.
    const auto date = GermanDates::parseDate(QString::fromRawData(automation.constData(), dateEnd));
    return date && *date <= today;
}

std::vector<int> NotesOfView(const NoteCollection &notes, const ViewChoice &choice, QDate today)
{
    const bool all = choice.path == CategoryNames::All;
    const bool paperBin = choice.path == CategoryNames::PaperBin;
    const bool resubmissions = !choice.markedOnly && choice.path == CategoryNames::Resubmissions;

    const auto shows = [&](const TNotiz &note) {
        if (note.Deleted == TNotiz::RemovedForGood)
            return false;
        // Any other state than live is the paper bin, a damaged negative value included, so that
        // such a note can still be found and restored.
        if (note.Deleted != Live)
            return paperBin;
        if (choice.markedOnly && !note.Marked)
            return false;
        return all || NoteInCategory(note, choice.path, choice.showAllInNode) ||
               (resubmissions && IsDueForPresentation(note.Automation, today));
    };

    std::vector<int> indices;
    int index = 0;
    for (const TNotiz &note : notes) {
        if (shows(note))
            indices.push_back(index);
        ++index;
    }
    return indices;
}
