#pragma once

#include "MailServices.h"
#include "app/Directories.h"
#include "app/ModalRunner.h"
#include "output/MailSender.h"

#include <QObject>

class AppSettings;
class DesktopOpener;
class Interaction;
class ProcessLauncher;
class Session;

// Sending the current note by e-mail: "Aktuelle Notiz per e-Mail versenden...", the note list's
// "Als e-Mail versenden..." and the toolbar's e-mail button.
class MailCommand : public QObject
{
    Q_OBJECT

public:
    MailCommand(Session &session, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                DesktopOpener &opener, ProcessLauncher &launcher, const Directories &directories,
                QObject *parent = nullptr);

    // Opens the mail dialog for the note with this collection index, the editor showing
    // `editorText`; a private note only after the password check. Nothing for no note (-1).
    void sendNote(int index, const QString &editorText, QWidget *dialogParent = nullptr);

private:
    Session &m_session;
    DesktopOpener &m_opener;
    Directories m_directories;
    MailSender m_sender;
    MailServices m_services;
};
