#pragma once

#include "NoteSearch.h"

#include <vector>

class Interaction;
class NoteStore;

// The replace run of the search dialog: every hit field of every live note in the chosen category
// is offered with a question (Yes, No, Cancel, Yes to all) and, when accepted, its first hit is
// replaced. Protected values are replaced in their plain form and scrambled again with the file's
// key. The numbers behind "ID" and "Deleted" are never offered: rewriting them would give two notes
// one ID or move notes into the paper bin.
class NoteReplace
{
public:
    struct Outcome
    {
        std::vector<int> found; // collection indices of the notes in which something was replaced
        bool cancelled = false;
    };

    // The question for one hit field.
    static QString Question(const QString &fieldName, const QString &value, const QString &searchText,
                            const QString &replacement);
    // The value with the first hit (at `position`, `length` characters long) replaced.
    static QString ReplacedAt(const QString &value, qsizetype position, qsizetype length,
                              const QString &replacement);

    NoteReplace(NoteStore &store, Interaction &interaction);

    // Sets the store's modified flag when anything was replaced.
    Outcome run(const SearchRequest &request);

private:
    enum class Step { Next, StopNote, StopRun };
    Step offerField(const NoteSearch &search, TNotiz &note, const NoteSearch::Field &field, bool &noteFound);

    NoteStore &m_store;
    Interaction &m_interaction;
    QString m_replacement;
    bool m_yesToAll = false;
};
