#pragma once

#include "app/ModalRunner.h"

#include <QObject>

#include <functional>

class Interaction;
class MainMenu;
class QDialog;
class Session;
class SettingsFile;
struct MainWindowLayout;

// "Schlagwort...": edits the current note's keywords in their dialog, from the menu or by a click
// on the keyword label above the editor.
class KeywordCommand : public QObject
{
    Q_OBJECT

public:

    // Connects the click on `pnSchlagwort`.
    KeywordCommand(Session &session, SettingsFile &settings, Interaction &ui, ModalRunner runModal,
                   MainWindowLayout &controls, QObject *parent = nullptr);

    // The entry "mnu_Schlagwort".
    void bindMenu(MainMenu &menu);

    void mnu_SchlagwortClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
    SettingsFile &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    MainWindowLayout &m_controls;
};
