#pragma once

#include "app/Result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One row of the recipient choice: the label shown and the address it stands for.
struct RecipientEntry
{
    QString label;   // "Name" or "Name, Vorname"; " (2)" added for the second address
    QString address; // the "eMail" or the "eMail2" value
    int record = 0;  // the address record it comes from, counted from 0
};

// The address file of an address book program, read only: a version header whose field 7 may hold
// a password, the field names, optionally other sections up to "-@Mode:Datensatz", then one record
// per line. A protected file holds every field but the first scrambled.
class AddressFile
{
public:
    // Asks for the password of the file at `path`; nothing when cancelled.
    using PasswordPrompt = std::function<std::optional<QString>(const QString &path)>;

    // The field names and records of the file. A file without the version header has neither. The
    // failure says why nothing could be read: the file could not be read, the password entry was
    // cancelled or wrong. A file that is not text gives what can be made of its lines.
    static Result<AddressFile> read(const QString &path, const PasswordPrompt &askPassword);

    const QStringList &fieldNames() const { return m_fieldNames; }
    const std::vector<QStringList> &records() const { return m_records; }

    // One entry per record with an "eMail" and another one per record with an "eMail2", sorted by
    // label without regard to case; entries with equal labels all stay, in record order.
    std::vector<RecipientEntry> recipients() const;

private:
    QStringList m_fieldNames;
    std::vector<QStringList> m_records;
};

// The row of the first entry whose label begins with `typed`, both lower-cased; the first row for
// an empty text; -1 when none fits.
int FindRecipient(const std::vector<RecipientEntry> &entries, const QString &typed);
