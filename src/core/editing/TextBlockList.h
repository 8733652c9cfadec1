#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class NoteStore;

// The text building blocks of the open file as the insert dialog works with them: one row per
// block in the store's order (by name, ignoring case), its name and its text as the editor shows it.
// Every change is reported to the store, which raises the modified flag.
class TextBlockList
{
public:
    explicit TextBlockList(NoteStore &store);

    int count() const;
    bool isEmpty() const { return count() == 0; }
    QStringList names() const;
    QString name(int row) const;
    // The block's text with its stored line breaks as LF, as it is shown and inserted.
    QString text(int row) const;

    // The first row whose stored entry begins with `typed`, both compared in lower case; -1 when
    // none does (the selection then stays where it is).
    int findBeginning(QStringView typed) const;

    // Adds a block and returns the row it got. The name loses the file's separators and the text
    // gets its stored form, so neither can split the block's line in the notes file.
    int add(const QString &name, const QString &text);
    // Replaces the block with a new one of this name and text; returns its new row.
    int replace(int row, const QString &name, const QString &text);
    void remove(int row);

private:
    NoteStore &m_store;
};
