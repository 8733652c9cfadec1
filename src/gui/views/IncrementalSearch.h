#pragma once

#include <QObject>
#include <QString>

class NoteListPanel;
class QKeyEvent;
class QLineEdit;
class Session;

// The search field `txtSuchen` above the note list: typing jumps to the first listed note whose
// title begins with the typed text; Up and Down move the row, Return edits the title. Whenever a
// note is shown, its title is written into the field (without starting a search), unless the user
// is typing there; when no note is shown any more, the field is emptied.
class IncrementalSearch : public QObject
{
    Q_OBJECT

public:
    // Connects the field and the note list's shown note.
    IncrementalSearch(QLineEdit &field, Session &session, NoteListPanel &noteList, QObject *parent = nullptr);

    // A new view: the search starts anew, emptied or searching again for the text the field holds;
    // the field takes the focus when asked. Nothing happens while the field cannot be used.
    void restart(bool keepText, bool takeFocus);

    void txtSuchenChange(const QString &text);
    // The note with this collection index is shown (-1: none).
    void noteShown(int collectionIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool txtSuchenKeyDown(QKeyEvent *event);
    void moveRow(int step);

    QLineEdit &txtSuchen;
    Session &m_session;
    NoteListPanel &m_noteList;
    // Set while the search itself moves the selection, so showing the note keeps the typed text.
    bool m_typing = false;
    // Set while the program writes a title into the field, so that no search starts.
    bool m_programmaticChange = false;
    // Whether the field had the focus at the last change of its text: entering it then keeps the
    // caret where the user left it instead of selecting everything.
    bool m_changedWithFocus = false;
};
