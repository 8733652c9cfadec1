#pragma once

#include "NoteStore.h"

#include <QString>

#include <optional>

class AppSettings;
class Interaction;
class NotesFileLineReader;

// What the caller of a load needs to finish the job (caption, reopen list, size panel, warnings).
struct LoadOutcome
{
    bool loaded = false;
    // The name the file is held under now: the requested name with the extension ".dbqbx";
    // "Unbenannt" when a 1.x file was not taken over; empty when the file or its directory is missing.
    QString currentFileName;
    // The file was found and read: it becomes the last file name ([Start] Lastfilename).
    bool rememberAsLastFile = false;
    // The file passed the version checks: it goes to the top of the reopen list.
    bool addToReopenList = false;
    bool oldVersionCopyMade = false; // the "-alt.hdb" copy beside the file
    qint64 fileSize = -1;
};

// Loads one notes file into the (emptied) store: the version checks, the password of a wholly
// scrambled file, the record reader of the file's version, older versions' conversions and the
// "-alt.hdb" copy, the takeover of 1.x files, formatted texts of old versions turned plain and the
// storage-list default. Every message goes through the interaction seam. The program and the
// command-line tool both load through here.
class NotesFileLoader
{
public:
    NotesFileLoader(NoteStore &store, Interaction &interaction, const AppSettings &settings,
                    QString programDataDir);

    LoadOutcome load(const QString &fileName);

private:
    bool loadVersionedFile(NotesFileLineReader &lines, VersionHeader header);
    bool loadVersion1File(NotesFileLineReader &lines);
    void makeOldVersionCopy();
    void reportInvalidLines(const QStringList &lines);
    void convertFormattedTexts();
    void fillStorageListIfEmpty();
    bool fail();

    NoteStore &m_store;
    Interaction &m_interaction;
    const AppSettings &m_settings;
    QString m_programDataDir;
    QString m_requestedName;
    LoadOutcome m_outcome;
};
