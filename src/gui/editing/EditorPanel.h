#pragma once

#include "NoteTextEditor.h"

#include <QObject>

class AppSettings;
class Interaction;
class QBoxLayout;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class Session;

// The page "Notiz" `TabNotiz`: the note editor `memo1` (a NoteTextEditor) with its format bar, the
// keyword label and the status line.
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
    // The editor's font (the standard font at the stored size), applied whenever a note is shown.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

    // What the editor does with the note's text.
    NoteTextEditor &textEditor() { return m_text; }
    const NoteTextEditor &textEditor() const { return m_text; }
    // The format bar's buttons of commands that live elsewhere: text blocks and printing the note.
    QToolButton *textBlockButton() const { return sTextbau; }
    QToolButton *printNoteButton() const { return bnPrintOne; }
    QString text() const { return m_text.text(); }
    QString selectedOrWholeText() const { return m_text.selectedOrWholeText(); }
    void focusEditor() { m_text.focusEditor(); }
    int shownNote() const { return m_text.shownNote(); }
    void prepareNewNote() { m_text.prepareNewNote(); }

    // Shows the note with this collection index, with its keywords; -1 shows none.
    void showNote(int index);

    // The parts of the main window's 500 ms tick.
    void updateEditorButtons();
    void updateEditorStatusLine();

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

    Session &m_session;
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
    NoteTextEditor m_text;
    int m_fontSize = 8;
    bool m_covered = false;
};
