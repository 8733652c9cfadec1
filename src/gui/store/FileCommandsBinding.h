#pragma once

#include "Tf_fileprop.h"

#include <QObject>

#include <functional>

class FileCommands;
class Interaction;
class MainMenu;
class PasswordProtection;
class QWidget;
class Session;

// Gives the "Datei" menu's commands, the save buttons and the file properties their handlers, and
// keeps the window's caption and the reopen menu in step with the session.
class FileCommandsBinding : public QObject
{
    Q_OBJECT

public:
    FileCommandsBinding(QWidget &window, MainMenu &menu, Session &session, FileCommands &commands,
                        PasswordProtection &protection, Interaction &ui, ModalRunner runModal);

    // Loads a file, as at the start; false when it could not be opened (the user has been told).
    bool load(const QString &path);
    // Saves the open file and shows what went wrong; false when it was not saved.
    bool save();
    // The entries of the reopen menu from the reopen list.
    void buildReopenMenu();

private:
    void connectCommands();
    // The window's view of the open file: caption, size, lock, privacy button, enabled commands.
    void showFileState();

    void mnu_FileNewClick();
    void mnu_openClick();
    void mnu_closeClick();
    void mnu_SpeichernClick();
    void Speichernunter1Click();
    void Kopiespeichernunter1Click();
    void mnu_PropertyClick();
    void reopenClick(const QString &path);
    void bnAutoSaveClick();

    QWidget &m_window;
    MainMenu &m_menu;
    Session &m_session;
    FileCommands &m_commands;
    PasswordProtection &m_protection;
    Interaction &m_ui;
    ModalRunner m_runModal;
};
