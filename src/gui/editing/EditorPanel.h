#pragma once

#include "editing/EditorChanges.h"
#include "editing/NoteTextSearch.h"

#include <QFont>
#include <QObject>

class AppSettings;
class Interaction;
class NoteSearchDialog;
class QBoxLayout;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class Session;

// The page "Notiz" `TabNotiz`: the note editor `memo1` with its format bar, keyword label, status
// line, context menu and find and replace dialogs. Every change of the text goes into the shown note at once; undo and
// redo restore whole-text snapshots of it.
class EditorPanel : public QObject
{
    Q_OBJECT

public:
    // The find and replace dialogs belong to `window`.
    EditorPanel(QWidget &window, Session &session, Interaction &ui, QObject *parent = nullptr);

    // The page, to be put into the window's page control.
    QWidget *notePage() const { return TabNotiz; }
    // A switch of another part at the right end of the status line.
    void addToStatusRow(QWidget *widget);
    // The keyword label's text.
    void showKeywords(const QString &text);
    // While the privacy screen covers the page, nothing may be inserted or marked.
    void setCovered(bool covered);
    // The text the editor holds; the selected part of it, or all when nothing is selected.
    QString text() const;
    QString selectedOrWholeText() const;
    // The editor takes the focus, when it can.
    void focusEditor();
    // The editor's font (the standard font at the stored size), applied whenever a note is shown.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

    // Shows the note with this collection index; -1 shows none and leaves nothing to type into.
    void showNote(int index);
    int shownNote() const { return m_shownNote; }
    // An empty editor for a note being created, before it is shown.
    void prepareNewNote();

    // The parts of the main window's 500 ms tick.
    void updateEditorButtons();
    void updateEditorStatusLine();

    void undo();
    void redo();
    void insertDate();
    void insertTime();
    void markAll();
    void openFindDialog();
    void openReplaceDialog();
    NoteSearchDialog &findDialog() { return *FindDialog1; }
    NoteSearchDialog &replaceDialog() { return *ReplaceDialog1; }

signals:
    // The keyword label was clicked.
    void keywordsClicked();
    // The shown note's text was changed: the note list shows it anew, a memo of it follows.
    void noteTextChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildNotePage();
    QFrame *buildFormatBar();
    void connectControls();
    void buildContextMenu();
    void memo1Change();
    void restore(const UndoHistory::Snapshot &snapshot);
    void noteChanged();
    void showStoredText();
    // Our own commands change the text as the user would; their changes are stored like typing.
    void insertAsUser(const QString &text);
    void select(int start, int length);
    bool find(NoteSearchDialog &dialog, NoteTextSearch::Dialog kind);
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace();
    void ReplaceDialog1ReplaceAll();
    void replaceFound();
    void copyAll();
    void deleteSelection();
    bool editorActive() const;

    Session &m_session;
    Interaction &m_ui;
    // Made by buildNotePage, which TabNotiz's initialisation runs: no initialisers of their own.
    QPlainTextEdit *memo1;
    QToolButton *bnCut;
    QToolButton *bnCopy;
    QToolButton *bnPaste;
    QToolButton *bnUndo;
    QToolButton *bnRedo;
    QToolButton *bnDate;
    QToolButton *bnTime;
    QToolButton *bnFindText;
    QToolButton *bnReplaceText;
    QToolButton *bnMarkAll;
    QToolButton *sTextbau;
    QToolButton *bnPrintOne;
    QLabel *pnSchlagwort;
    QLabel *lbMemoPos;
    QBoxLayout *m_statusRow;
    QWidget *TabNotiz;
    EditorChanges m_changes;
    NoteSearchDialog *FindDialog1;
    NoteSearchDialog *ReplaceDialog1;
    QMenu *rtfPop;
    QFont m_font;
    int m_fontSize = 8;
    int m_shownNote = -1;
    bool m_editorFocus = false;
    bool m_loading = false;
    bool m_covered = false;
    // The replace dialog's last Find hit; a replacement needs one.
    bool m_found = false;
};
