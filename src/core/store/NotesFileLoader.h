#pragma once

#include "DiskFingerprint.h"
#include "NoteStore.h"

#include <QString>

#include <optional>

class AppSettings;
class Interaction;
class NotesFileLineReader;
class NotesFileReader;

// Why a file is loaded.
enum class LoadMode {
    // To work with it: an older version is announced and copied to "-alt.hdb" before it gets
    // overwritten, a 1.x file is taken over only when the user agrees, and the file is the new last
    // file and tops the reopen list.
    Open,
    // Only to look into it (the command-line tool, another file's favourites): nothing is asked or
    // announced about converting, and nothing on disk or in the settings changes.
    ReadOnly,
};

// What the caller of a load needs to finish the job (caption, reopen list, size panel, warnings).
struct LoadOutcome
{
    bool loaded = false;
    // The name the file is held under now: the requested name with the extension ".dbqbx";
    // "Unbenannt" when a 1.x file was not taken over; empty when the file or its directory is missing.
    QString currentFileName;
    // The file was found and opened to work with: it becomes the last file name ([Start] Lastfilename).
    bool rememberAsLastFile = false;
    // The file was opened to work with and passed the version checks: it goes to the top of the
    // reopen list.
    bool addToReopenList = false;
    bool oldVersionCopyMade = false; // the "-alt.hdb" copy beside the file
    qint64 fileSize = -1;
    // What the file held as the loader read it; set whenever it was read whole.
    std::optional<DiskFingerprint> fingerprint;
};

// Loads one notes file into the (emptied) store: the version checks, the password of a wholly
// scrambled file, the record reader of the file's version, older versions' conversions and the
// "-alt.hdb" copy, the takeover of 1.x files, formatted texts of old versions turned plain and the
// storage-list default. Every message goes through the interaction seam. The program and the
// command-line tool both load through here.
//
// Nothing a file holds is lost without a word: lines that could not be read are reported (the first
// few refused data lines one by one, then their number) and their count is left in the store, so that
// saving asks before writing the file over without them. A header line of absurd length and a lack of
// memory refuse the file with a message instead of ending the program.
class NotesFileLoader
{
public:
    NotesFileLoader(NoteStore &store, Interaction &interaction, const AppSettings &settings,
                    QString programDataDir);

    LoadOutcome load(const QString &fileName, LoadMode mode = LoadMode::Open);

private:
    void loadFile(const QString &fileName);
    bool loadVersionedFile(NotesFileLineReader &lines, VersionHeader header);
    bool loadVersion1File(NotesFileLineReader &lines);
    void makeOldVersionCopy();
    void reportUnreadLines(const NotesFileReader &reader);
    void convertFormattedTexts();
    void fillStorageListIfEmpty();
    bool fail();

    NoteStore &m_store;
    Interaction &m_interaction;
    const AppSettings &m_settings;
    QString m_programDataDir;
    LoadMode m_mode = LoadMode::Open;
    QString m_requestedName;
    LoadOutcome m_outcome;
    // The file was converted or repaired while loading: it differs from what is on disk.
    bool m_changedContent = false;
};
