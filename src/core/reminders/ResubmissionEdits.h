#pragma once

#include <QDate>
#include <QString>

class NoteStore;

// What the resubmission dialog holds: a date with its action, or the wish to remove it.
struct ResubmissionChoice
{
    QDate date;
    bool toPaperBin = false;
    bool remove = false;

    bool operator==(const ResubmissionChoice &other) const = default;
};

// The edits of a note's resubmission. Each one reports its change to the store, as every edit of a
// note does.
class ResubmissionEdits
{
public:
    // What the dialog proposes for a note: its resubmission, or tomorrow with the note presented
    // again when it has none (or only a damaged one).
    static ResubmissionChoice proposal(const QString &automation, QDate today);
    // The dialog's OK: the note gets the chosen date and action, unread, or loses its resubmission.
    static void apply(NoteStore &store, int index, const ResubmissionChoice &choice);
    // "Wiedervorlage aufheben".
    static void remove(NoteStore &store, int index);
    // The note was selected in the resubmission list or the paper bin: an unread resubmission
    // becomes read. False when there was nothing to mark.
    static bool markRead(NoteStore &store, int index);

    // The note's resubmission date as the status bar shows it.
    static QString dateText(const QString &automation);
};
