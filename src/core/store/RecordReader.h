#pragma once

#include "DataLine.h"
#include "SharedTexts.h"
#include "TNotiz.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Turns the data lines of one notes file into notes. Field n of a line goes to the field named by
// entry n of the file's field list; names no note has are dropped. The file versions differ in
// what happens after that (see the subclasses), so each version's reader is one subclass and
// RecordReaderForVersion picks it.
class RecordReader
{
public:
    struct Setup
    {
        QList<NoteField> fields; // the file's field list, resolved
        QString storedPassword;  // without the whole-file mark
        bool wholeFile = false;
    };

    virtual ~RecordReader() = default;

    // A note is read in two steps. First the note of one data line, with its fields as the version
    // holds them and its repeating texts taken from `texts`; nullopt when its ID or Deleted is no
    // decimal integer (or is missing), which the caller reports as "Datenzeile … ist ungültig!".
    // This touches nothing of the reader, so several threads may convert lines at once, each with
    // texts of its own.
    std::optional<TNotiz> convert(const DataLine &line, SharedTexts &texts) const;
    // Then, for the converted notes one by one in file order: equal texts are shared, plain private
    // texts scrambled.
    void adopt(TNotiz &note);

    // Set when a note was changed on the way in so that the file should be written anew (plain
    // private texts of a password file scrambled).
    bool changedContent() const { return m_changedContent; }

protected:
    explicit RecordReader(Setup setup) : m_setup(std::move(setup)) {}

    // What the version changes in the fields it read.
    virtual void convertFields(TNotiz &note) const = 0;
    // Whether the version stores private texts of a password file scrambled, so that plain ones
    // found in it are scrambled now. In a wholly scrambled file they stand plain inside the
    // scrambled lines; they are scrambled in memory all the same, so that no later save (after the
    // whole-file option was switched off, say) can write them in clear, but the file needs no
    // rewrite for that.
    virtual bool scramblesPlainPrivateTexts() const = 0;

private:
    void scramblePlainPrivateText(TNotiz &note);

    Setup m_setup;
    SharedTexts m_shared;
    bool m_changedContent = false;
};

// Versions 1.x (files without a version header) and 2: old line-break and file-link forms.
class LegacyRecordReader : public RecordReader
{
public:
    LegacyRecordReader(Setup setup, QString versionText);

protected:
    void convertFields(TNotiz &note) const override;
    bool scramblesPlainPrivateTexts() const override { return false; }

private:
    QString m_versionText;
};

// Versions 25, 35 and 40: fields as they are; private texts of password files are scrambled.
class CurrentRecordReader : public RecordReader
{
public:
    explicit CurrentRecordReader(Setup setup) : RecordReader(std::move(setup)) {}

protected:
    void convertFields(TNotiz &) const override {}
    bool scramblesPlainPrivateTexts() const override { return true; }
};

// The one place that decides how a file version's data lines are read. `headerVersion` is the
// version number of the header line, none for a file without one (1.x, whose `versionText` comes
// from its "@Version" line). 1.x and version 2 go to the legacy reader, 25, 35 and 40 to the
// current one; any other version has no reader: nullptr.
std::unique_ptr<RecordReader> RecordReaderForVersion(std::optional<int> headerVersion,
                                                     const QString &versionText, RecordReader::Setup setup);
