#pragma once

#include "RecipientGroup.h"

#include <QList>

// The three recipient lists of the recipient choice (To, CC, BCC) and what may be done to them.
// Rows count from 0.
class MailRecipientLists
{
public:
    // The lists filled from the recipient fields of the mail.
    explicit MailRecipientLists(RecipientGroup lists = {});

    const QStringList &items(RecipientKind kind) const { return m_lists[kind]; }
    const RecipientGroup &group() const { return m_lists; }
    bool isEmpty() const;

    // Appends every address, also one the list holds already (the user asked twice).
    void append(RecipientKind kind, const QStringList &addresses);
    // Adds a saved group: each address once, the lists are not emptied first.
    void addGroup(const RecipientGroup &group);
    // Moves the rows to the end of the other list, from the last row to the first, leaving out an
    // address the other list holds already; they leave this list either way.
    void move(RecipientKind from, QList<int> rows, RecipientKind to);
    void remove(RecipientKind kind, QList<int> rows);
    void clear(RecipientKind kind) { m_lists[kind].clear(); }
    // Swaps the row with its neighbour above (-1) or below (+1); the row the item went to, or -1
    // when nothing moved (no row, or already at that end).
    int shift(RecipientKind kind, int row, int direction);

private:
    RecipientGroup m_lists;
};

// The counter of a list: "Anzahl: " + the current row counted from 1 (0 with none current, -1
// for an empty list) + " von " + the number of items.
QString ListCounterText(int currentRow, int count);
// The counter of the address grid: the current row counted from 1, 0 with none.
QString GridCounterText(int currentRow, int count);
// The recipient field of a list's items: joined with ", ".
QString RecipientField(const QStringList &items);
