/*
 * Wires the file menu commands to FileCommands and keeps the window title in step with the
 * session. Each click handler forwards to one FileCommands call, except the properties entry,
 * which runs Tf_fileprop modally. The constructor binds the commands, follows Session::fileChanged
 * for the title, fills the reopen submenu once from the reopen list and sets the title a first
 * time.
 */
#include "FileCommandsBinding.h"

#include "app/MainMenu.h"
#include "app/ReopenList.h"
#include "app/Session.h"
#include "store/FileCommands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

FileCommandsBinding::FileCommandsBinding(QWidget &window, MainMenu &menu, Session &session,
                                         FileCommands &commands, PasswordProtection &protection,
                                         Interaction &ui, ModalRunner runModal)
    : m_window(window), m_menu(menu), m_session(session), m_commands(commands), m_protection(protection),
      m_ui(ui), m_runModal(std::move(runModal))
{
    connectCommands();
    connect(&m_session, &Session::fileChanged, this, &FileCommandsBinding::showFileState);
    buildReopenMenu();
    // The title is set now because fileChanged only reports later changes.
    showFileState();
}

void FileCommandsBinding::connectCommands()
{
    m_menu.bind(Command::mnu_FileNew, this, &FileCommandsBinding::mnu_FileNewClick);
    m_menu.bind(Command::mnu_open, this, &FileCommandsBinding::mnu_openClick);
    m_menu.bind(Command::mnu_close, this, &FileCommandsBinding::mnu_closeClick);
    m_menu.bind(Command::mnu_Speichern, this, &FileCommandsBinding::mnu_SpeichernClick);
    m_menu.bind(Command::Speichernunter1, this, &FileCommandsBinding::Speichernunter1Click);
    m_menu.bind(Command::Kopiespeichernunter1, this, &FileCommandsBinding::Kopiespeichernunter1Click);
    m_menu.bind(Command::mnu_Property, this, &FileCommandsBinding::mnu_PropertyClick);
    m_menu.bind(Command::bnAutoSave, this, &FileCommandsBinding::bnAutoSaveClick);
}

bool FileCommandsBinding::load(const QString &path)
{
    return m_commands.load(path);
}

bool FileCommandsBinding::save()
{
    return m_commands.saveShowingFailure();
}

void FileCommandsBinding::buildReopenMenu()
{
    QMenu *reopen = m_menu.menu(QStringLiteral("mnu_Reopen"));
    // The menu is cleared first so a rebuild does not add its entries twice.
    reopen->clear();
    for (const QString &caption : m_commands.reopenList().captions()) {
        const QString path = ReopenList::pathOfCaption(caption);
        // Each action keeps its own copy of the path found from its caption.
        connect(reopen->addAction(caption), &QAction::triggered, this, [this, path] { reopenClick(path); });
    }
}

void FileCommandsBinding::showFileState()
{
    m_window.setWindowTitle(m_session.windowCaption());
}

void FileCommandsBinding::mnu_FileNewClick()
{
    m_commands.newFile();
}

void FileCommandsBinding::mnu_openClick()
{
    m_commands.open();
}

void FileCommandsBinding::reopenClick(const QString &path)
{
    m_commands.reopen(path);
}

void FileCommandsBinding::mnu_closeClick()
{
    m_commands.close();
}

void FileCommandsBinding::mnu_SpeichernClick()
{
    // The menu entry ignores the result; it is only of use to callers of save().
    save();
}

void FileCommandsBinding::Speichernunter1Click()
{
    m_commands.saveAs();
}

void FileCommandsBinding::Kopiespeichernunter1Click()
{
    m_commands.saveCopy();
}

void FileCommandsBinding::mnu_PropertyClick()
{
    // The dialog is built for the session's current category and parented to the main window.
    Tf_fileprop dialog(m_session, m_ui, m_protection, m_runModal, m_session.currentCategory(), &m_window);
    m_runModal(dialog);
}

void FileCommandsBinding::bnAutoSaveClick()
{
    // For this run only: the setting is the options dialog's matter.
    m_commands.setAutoSave(!m_commands.autoSave());
}
