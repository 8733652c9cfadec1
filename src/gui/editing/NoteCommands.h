#pragma once

#include "app/ModalRunner.h"

#include <QObject>

#include <functional>

class DesktopOpener;
class EditorPanel;
class Interaction;
class MainMenu;
class PrivacyScreen;
class QDialog;
class Session;
class TNotiz;
class WindowRequests;

// The commands on a note as a whole: a new note (empty or from the clipboard text), editing its
// title, duplicating it, copying its text, saving it as a text file and changing its creation date.
class NoteCommands : public QObject
{
    Q_OBJECT

public:
    NoteCommands(WindowRequests &window, Session &session, Interaction &ui, EditorPanel &editor,
                 PrivacyScreen &privacy, ModalRunner runModal, QString settingsFilePath, DesktopOpener &opener,
                 QObject *parent = nullptr);

    // The entries of the menu "&Notiz" and the function bar's buttons.
    void bindMenu(MainMenu &menu);

    void newNote();
    void newNoteFromClipboard();
    void editTitle();
    void duplicate();
    void copyText();
    void copyTitleAndText();
    void saveAsTextFile();
    void changeCreationDate();

signals:
    // A note was added to the view (or its text replaced): the note list makes it the current note,
    // shows it and takes the focus.
    void noteAdded(int index);
    // The note list's title editor opens over the current note: for a note just created (true) or
    // an existing one (false).
    void titleEditRequested(bool newNote);
    // The note list of the selected category is filled anew, keeping the current note.
    void viewRefreshRequested();
    // The enabled state of the note commands is to be refreshed.
    void noteCommandsChanged();

private:
    void createNote(bool fromClipboard);
    void addAndShow(int index);
    // The shown note, when it may be read out; else nothing (the user has been told why).
    const TNotiz *readableNote(bool onlyWhileCovered);

    WindowRequests &m_window;
    Session &m_session;
    Interaction &m_ui;
    EditorPanel &m_editor;
    PrivacyScreen &m_privacy;
    ModalRunner m_runModal;
    QString m_settingsFilePath;
    DesktopOpener &m_opener;
    // Whether the title editor last opened for a new note; a duplicate keeps it.
    bool m_titleOfNewNote = true;
};
