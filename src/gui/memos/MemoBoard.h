#pragma once

#include <QObject>

#include <memory>
#include <vector>

class Interaction;
class MainMenu;
class PaperBin;
class Session;
class Tf_OnDesk;

// The desktop memos of the open file: every memo window made for it, in the order they were
// opened, closed ones kept hidden with the Tag -1 (the file lists them that way). Opens a note as a
// memo once, carries typing between a memo and the main editor, deletes a note from its memo, and
// reads and writes the file's memo section.
class MemoBoard : public QObject
{
    Q_OBJECT

public:
    // `bin` is the program's one paper bin: deleting from a memo is undone like any deletion.
    MemoBoard(Session &session, Interaction &ui, PaperBin &bin, QObject *parent = nullptr);
    ~MemoBoard() override;

    // "Als Memo auf Schreibtisch legen", "Neue &Kurznotiz..." and the tray's "Neue &Kurznotiz".
    void bindMenu(MainMenu &menu);

    // The view's current note as a memo: the memo that shows it comes to the front, or a new one is
    // made (asking for the password first when the note is private).
    void AufWindowsDesktoplegen1Click();
    // A new note in the category "Kurznotiz", laid on the desktop at once.
    void NeueKurznotiz1Click();

    // After loading: the memos the file lists are opened where they were.
    void reopenFromFile();
    // Before saving: the file's memo section is written from the memo windows.
    void storeInFile();
    // The file was closed: every memo window is closed and freed.
    void closeAll();

    // The main editor changed the note with this collection index: its open memo shows the change.
    void noteTextChanged(int index);

    // The memo windows, open and closed, in opening order.
    const std::vector<std::unique_ptr<Tf_OnDesk>> &memos() const { return m_memos; }
    // The open memo of the note with this collection index; nullptr when it has none.
    Tf_OnDesk *openMemoOf(int index) const;

signals:
    // Typing in a memo changed the note with this collection index: the main editor shows it anew
    // when that is its note, and the note list shows the change.
    void memoTextChanged(int index);
    // A memo's save button: the file is saved as with "&Speichern".
    void saveRequested();
    // A memo's print button: the note with this collection index is printed.
    void printRequested(int index);
    // A note was deleted from its memo: "&Rückgängig Löschen" is enabled and the note list of the
    // selected category is filled anew.
    void noteDeleted();
    // A category was added to the list (the paper bin or "Kurznotiz"): the tree is built anew.
    void categoriesChanged();
    // "Neue Kurznotiz": the tree selects this category, unless it is selected already.
    void categoryRequested(const QString &path);
    // A note was added to the view: the note list shows it and makes it the current note.
    void noteAdded(int index);
    // The enabled state of the note commands is to be refreshed.
    void noteCommandsChanged();

private:
    // Shows the note as a memo: the one it has, or a new one when allowed; nullptr when not.
    Tf_OnDesk *layOnDesk(int index);
    Tf_OnDesk *createMemo(int index);
    void deleteFromMemo(Tf_OnDesk *memo);
    void memoTyped(Tf_OnDesk *memo, int index);

    Session &m_session;
    Interaction &m_ui;
    PaperBin &m_bin;
    std::vector<std::unique_ptr<Tf_OnDesk>> m_memos;
};
