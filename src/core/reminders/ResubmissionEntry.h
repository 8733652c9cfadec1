#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// A note's resubmission as its `Automation` field stores it: the date "dd.mm.yyyy", 0x02, the
// action, 0x02, the read flag. An empty field is no resubmission.
struct ResubmissionEntry
{
    // The action that presents the note again, and the one that moves it to the paper bin.
    static constexpr QStringView PresentAgain = u"0";
    static constexpr QStringView ToPaperBin = u"1";

    // None when the stored date is empty or names no real day (a damaged file): such a
    // resubmission is never due, rather than stopping every view that looks at it.
    std::optional<QDate> date;
    QString action; // as stored
    // Seen in the resubmission list. Only "0" counts as unseen, as the note list has always drawn it.
    bool read = false;
    QString rest; // fields after the third, with their leading 0x02

    // nullopt for an empty field.
    static std::optional<ResubmissionEntry> fromField(QStringView field);
    // The resubmission a field holds when it names a real day; nullopt otherwise. A damaged date
    // counts as no resubmission wherever the program acts on one, and nothing rewrites such a
    // field, so the value stays in the file as it was until the user sets a new date.
    static std::optional<ResubmissionEntry> withDate(QStringView field);
    // A resubmission set now: unread, whatever the note held before.
    static ResubmissionEntry scheduled(QDate date, bool toPaperBin);

    // A field read by fromField comes back unchanged unless its date was damaged (it is left out)
    // or it lacked a read flag (the flag is written).
    QString toField() const;

    bool presentsAgain() const { return action == PresentAgain; }
    bool movesToPaperBin() const { return action == ToPaperBin; }
    // The date, taken as the start of its day, has come by `today`.
    bool isDue(QDate today) const { return date && *date <= today; }
    // The date, taken as the start of its day, lies before `now`.
    bool hasPassed(const QDateTime &now) const { return date && QDateTime(*date, QTime(0, 0)) < now; }
};
