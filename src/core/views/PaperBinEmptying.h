#pragma once

#include <QSet>
#include <QString>

class NoteStore;

// Emptying the paper bin: what the confirmation shows, and removing every note of the bin view for
// good, optionally with the files and pictures it links.
class PaperBinEmptying
{
public:
    struct LinkCounts
    {
        int files = 0;
        int pictures = 0;
    };

    // The notes of the bin view (the view must show the paper bin).
    explicit PaperBinEmptying(NoteStore &store) : m_store(store) {}

    int noteCount() const;
    LinkCounts linkCounts() const;
    QString infoText() const;                               // for `lbInfo`
    static QString filesInfoText(const LinkCounts &counts); // for `lbFilesInfo`

    // Removes every note of the view that lies in the bin for good. With `deleteFiles` each linked
    // file that exists is deleted, except one that a note outside the bin still links; a file that
    // cannot be deleted is passed over. Returns the paths deleted.
    QStringList empty(bool deleteFiles);

private:
    QSet<QString> pathsKeptByOtherNotes() const;

    NoteStore &m_store;
};
