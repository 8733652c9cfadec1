#pragma once

#include <QWidget>

class Interaction;
class NoteTextEditor;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class Session;

// A desktop memo: a small tool window that stays on top and shows one note like a sticky note,
// its title as caption, its category above the pale yellow text `mOnDesk`. The text area is a note
// editor of its own, so typing goes into the note as in the main editor.
class Tf_OnDesk : public QWidget
{
    Q_OBJECT

public:
    // The window has no parent: it lies on the desktop beside the main window, not in it.
    Tf_OnDesk(Session &session, Interaction &ui);

    // The ID of the note shown; ClosedTag once the window was closed.
    static constexpr int ClosedTag = -1;
    int Tag() const { return m_tag; }

    // Shows the note with this collection index: caption, category and text; Tag becomes its ID.
    void showNote(int index);
    // The note changed elsewhere: its text (and title and category) are shown anew, the caret stays.
    void refresh();
    int shownNote() const;
    // Brings the window to the front with the caret in the text.
    void bringToFront();

    NoteTextEditor &textEditor() { return *m_text; }

signals:
    void deleteRequested(); // bnMin
    void saveRequested();   // SpeedButton1
    void printRequested();  // bnPrint
    void closed();          // the close button, or close() after the note was deleted
    void resizedByUser();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void buildPopup();
    void showHeader(int index);

    Session &m_session;
    QLabel *lbKat;
    QToolButton *bnPrint;
    QToolButton *bnMin;
    QToolButton *SpeedButton1;
    QPlainTextEdit *mOnDesk;
    QMenu *PopOnDesk;
    NoteTextEditor *m_text;
    int m_tag = ClosedTag;
};
