#pragma once

#include "editing/EditorChanges.h"
#include "editing/NoteTextSearch.h"

#include <QFont>
#include <QObject>

class Interaction;
class NoteSearchDialog;
class QMenu;
class QPlainTextEdit;
class QWidget;
class Session;

// What makes a plain text edit a note's editor, on whichever edit it is put: every change of the
// text goes into the shown note at once; undo and redo restore whole-text snapshots of it; the
// context menu "rtfPop", the keys Ctrl+D, Ctrl+T, Ctrl+Z and Ctrl+Alt+F, and the find and replace
// dialogs work on its text. The page "Notiz" uses it on `memo1`; a desktop memo can use it on its own.
class NoteTextEditor : public QObject
{
    Q_OBJECT

public:
    // The find and replace dialogs belong to `dialogParent`.
    NoteTextEditor(QPlainTextEdit &edit, Session &session, Interaction &ui, QWidget &dialogParent,
                   QObject *parent = nullptr);

    // Shows the note with this collection index; -1 shows none and leaves nothing to type into.
    void showNote(int index);
    int shownNote() const { return m_shownNote; }
    // An empty editor for a note being created, before it is shown.
    void prepareNewNote();
    // The font, applied whenever a note is shown.
    void setFont(const QFont &font);

    // The text the edit holds; the selected part of it, or all when nothing is selected.
    QString text() const;
    QString selectedOrWholeText() const;
    QString selectedText() const;
    // Whether the user types into the edit now, and what undo and redo could do.
    bool editorActive() const;
    bool canUndo() const { return m_changes.canUndo(); }
    bool canRedo() const { return m_changes.canRedo(); }

    void focusEditor();
    void select(int start, int length);
    void undo();
    void redo();
    void insertDate();
    void insertTime();
    void markAll();
    void openFindDialog();
    void openReplaceDialog();
    // Puts a text at the caret, in place of the selection, as the user would type it: the change
    // is stored and can be undone like typing.
    void insertText(const QString &text);
    NoteSearchDialog &findDialog() { return *FindDialog1; }
    NoteSearchDialog &replaceDialog() { return *ReplaceDialog1; }

signals:
    // The shown note's text was changed: the note list shows it anew, a memo of it follows.
    void noteTextChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContextMenu();
    void editChanged();
    void restore(const UndoHistory::Snapshot &snapshot);
    void noteChanged();
    void showStoredText();
    bool find(NoteSearchDialog &dialog, NoteTextSearch::Dialog kind);
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace();
    void ReplaceDialog1ReplaceAll();
    void replaceFound();
    void copyAll();
    void deleteSelection();

    QPlainTextEdit &m_edit;
    Session &m_session;
    Interaction &m_ui;
    EditorChanges m_changes;
    NoteSearchDialog *FindDialog1;
    NoteSearchDialog *ReplaceDialog1;
    QMenu *rtfPop;
    QFont m_font;
    int m_shownNote = -1;
    bool m_editorFocus = false;
    bool m_loading = false;
    // The replace dialog's last Find hit; a replacement needs one.
    bool m_found = false;
};
