#pragma once

#include "editing/EditorChanges.h"
#include "editing/NoteTextSearch.h"

#include <QFont>
#include <QObject>

class Interaction;
class MainMenu;
class NoteSearchDialog;
class QAction;
class QMenu;
class Session;
struct MainWindowLayout;

// The note editor `memo1` on the page "Notiz" with its format bar, status line, context menu and
// find and replace dialogs. Every change of the text goes into the shown note at once; undo and
// redo restore whole-text snapshots of it.
class EditorPanel : public QObject
{
    Q_OBJECT

public:
    EditorPanel(MainWindowLayout &controls, Session &session, Interaction &ui, QObject *parent = nullptr);

    // The enlarged view of the menu "&Ansicht".
    void bindMenu(MainMenu &menu);
    // The font chosen in the options, applied whenever a note is shown.
    void setEditorFont(const QFont &font);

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

    void toggleEnlargedView();

signals:
    // The shown note's text was changed: the note list shows it anew, a memo of it follows.
    void noteTextChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void buildContextMenu();
    void memo1Change();
    void restore(const UndoHistory::Snapshot &snapshot);
    void noteChanged();
    void showStoredText();
    void focusEditor();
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
    bool privacyPanelShown() const;

    MainWindowLayout &m_controls;
    Session &m_session;
    Interaction &m_ui;
    EditorChanges m_changes;
    NoteSearchDialog *FindDialog1;
    NoteSearchDialog *ReplaceDialog1;
    QMenu *rtfPop;
    QAction *m_zoomAction = nullptr;
    QFont m_font;
    int m_shownNote = -1;
    bool m_editorFocus = false;
    bool m_loading = false;
    bool m_enlarged = false;
    // The replace dialog's last Find hit; a replacement needs one.
    bool m_found = false;
    int m_splitterHandleWidth = 0;
};
