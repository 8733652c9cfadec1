#pragma once

#include "store/NoteStore.h"

#include <QString>

#include <optional>
#include <vector>

class AppSettings;
class Interaction;

// The favourites of another notes file, to copy one of their notes without opening the file. The
// file is read by the program's own reader in its look-only mode, so every version, both encodings
// and a wholly scrambled file (after that file's password) are understood, and nothing on disk, in
// the settings or in the reopen list changes. Favourites whose note is gone or has no category are
// left out.
class FavouriteFile
{
public:
    struct Item
    {
        QString caption;
        QString storedText; // the note's text as held: 0x02 line breaks, maybe scrambled
        bool isPrivate = false;
        // The text is scrambled behind "@PSW@": reading it out needs that file's password.
        bool isScrambled() const;
    };

    // Reads `fileName`; a missing file, a file that is no notes file and one whose password was
    // not given all end with an empty list.
    FavouriteFile(const QString &fileName, Interaction &ui, const AppSettings &settings);

    const QString &fileName() const { return m_fileName; }
    // The reader refused the file and has told the user why (a wrong or missing password, a
    // version too new, another program's file).
    bool refused() const { return m_refused; }
    const std::vector<Item> &items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }

    // The text the memo shows: stored line breaks as CR LF, a scrambled text as it is.
    static QString shownText(const Item &item);
    // What the clipboard gets for the entry: a private, scrambled text only after that file's
    // password was given (named by the file) — then plain, with CR LF; otherwise the shown text.
    // None when the password check failed.
    std::optional<QString> copyText(int row, Interaction &ui) const;

private:
    void collect(const NoteStore &store);

    QString m_fileName;
    QString m_storedPassword;
    // A wholly scrambled file was read with its password: it has been given already.
    bool m_passwordGiven = false;
    bool m_refused = false;
    std::vector<Item> m_items;
};
