#pragma once

#include "app/ModalRunner.h"

#include <QObject>

#include <functional>

class EditorPanel;
class Interaction;
class MainMenu;
class QDialog;
class Session;
class SettingsFile;

// "Schlagwort...": edits the current note's keywords in their dialog, from the menu or by a click
// on the keyword label above the editor.
class KeywordCommand : public QObject
{
    Q_OBJECT

public:
    // Connects the click on the editor's keyword label.
    KeywordCommand(Session &session, SettingsFile &settings, Interaction &ui, ModalRunner runModal,
                   EditorPanel &editor, QObject *parent = nullptr);

    // The entry "mnu_Schlagwort".
    void bindMenu(MainMenu &menu);

    void mnu_SchlagwortClick();

private:
    Session &m_session;
    SettingsFile &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    EditorPanel &m_editor;
};
