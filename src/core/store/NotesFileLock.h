#pragma once

#include <QLockFile>
#include <QString>

// Tells the other running windows of the program that a notes file is open here, so that opening it
// a second time is a decision rather than an accident.
//
// The lock file lives in the user's runtime directory, named after the notes file's canonical path:
// no lock file appears beside the notes file (in a synced folder it would travel to other computers
// and lock the file there), and every way of naming the file (through a link, a relative path) meets
// the same lock. A lock left behind by a program that is gone (it crashed, the computer lost power)
// is taken over without a word.
class NotesFileLock
{
public:
    enum class State {
        Held,
        // Another running instance of the program holds it.
        HeldElsewhere,
        // No lock can be made here (no runtime directory, no rights); the file is opened unlocked.
        Unavailable,
    };

    explicit NotesFileLock(const QString &notesFile);
    NotesFileLock(const NotesFileLock &) = delete;
    NotesFileLock &operator=(const NotesFileLock &) = delete;

    // Released when the object goes.
    State tryLock();
    bool isHeld() const { return m_lock.isLocked(); }

    // The canonical path of the notes file: the same for every name of the same file.
    const QString &key() const { return m_key; }

    // Where the lock of `notesFile` is kept; empty when there is no runtime directory.
    static QString lockFileName(const QString &notesFile);

private:
    QString m_key;
    QLockFile m_lock;
};
