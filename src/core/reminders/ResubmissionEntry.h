#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// A note's resubmission as its `Automation` field stores it: the date "dd.mm.yyyy", 0x02, the
// action, 0x02, the read flag. An empty field is no resubmission.
struct ResubmissionEntry
{
    // The action that presents the note again; "1" moves it to the paper bin instead.
    static constexpr QStringView PresentAgain = u"0";

    // None when the stored date is empty or names no real day (a damaged file): such a
    // resubmission is never due, rather than stopping every view that looks at it.
    std::optional<QDate> date;
    QString action; // as stored
    // Seen in the resubmission list. Only "0" counts as unseen, as the note list has always drawn it.
    bool read = false;
    QString rest; // fields after the third, with their leading 0x02

    // nullopt for an empty field.
    static std::optional<ResubmissionEntry> fromField(QStringView field);
    // A field read by fromField comes back unchanged unless its date was damaged (it is left out)
    // or it lacked a read flag (the flag is written).
    QString toField() const;

    bool presentsAgain() const { return action == PresentAgain; }
    // The date, taken as the start of its day, has come by `today`.
    bool isDue(QDate today) const { return date && *date <= today; }
};
