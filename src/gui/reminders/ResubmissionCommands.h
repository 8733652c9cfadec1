#pragma once

#include "app/ModalRunner.h"
#include "reminders/DateChangeWatch.h"

#include <QObject>
#include <QString>

class CategoryPanel;
class MainMenu;
class NoteListPanel;
class ResubmissionBanner;
class Session;
class WindowRequests;

// The resubmission commands and checks: setting, changing and removing a note's resubmission,
// marking resubmissions read as their notes are selected, and the checks after loading a file,
// which run again when the date changes while the file stays open.
class ResubmissionCommands : public QObject
{
    Q_OBJECT

public:
    // Connects the note list's popup entries "Wiedervorlage" and "Wiedervorlage aufheben", the
    // selection of notes and the closing of a file.
    ResubmissionCommands(Session &session, ModalRunner runModal, WindowRequests &window,
                         NoteListPanel &noteList, CategoryPanel &categories, ResubmissionBanner &banner,
                         QObject *parent = nullptr);

    // "Wiedervorlage..." of the menu "&Notiz" (Ctrl+W; the button `bnWV` repeats it).
    void bindMenu(MainMenu &menu);

    // Set or change the current note's resubmission in `Tf_Automat`.
    void Wiedervorlage1Click();
    // Remove the current note's resubmission.
    void mnu_UndoWVClick();

    // A file was loaded (its desktop memos already open): notes whose date for the paper bin has
    // passed go there, and new resubmissions select "@ Wiedervorlagen" and show the banner.
    void runChecksAfterLoading();
    // On every tick of the window's timer: the checks run again once the date has changed.
    void checkDateChange();

signals:
    // The current note's resubmission date for the status bar, "(ohne)" for none.
    void resubmissionDateShown(const QString &text);
    // The checks found unread resubmissions that are due: a window hidden in the tray tells the
    // user on the desktop (ResubmissionTexts::trayMessage).
    void newResubmissionsFound(int count);

private:
    void currentNoteShown(int index);
    void runChecks();
    bool resubmissionsSelected() const;
    // The current note shown again after its resubmission changed.
    void showCurrentNoteAgain(int index);

    Session &m_session;
    ModalRunner m_runModal;
    WindowRequests &m_window;
    NoteListPanel &m_noteList;
    CategoryPanel &m_categories;
    ResubmissionBanner &m_banner;
    DateChangeWatch m_watch;
};
