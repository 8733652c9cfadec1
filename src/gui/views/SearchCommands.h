#pragma once

#include "Tf_Find.h"
#include "app/ModalRunner.h"

#include <QObject>

#include <functional>

class AppSettings;
class Interaction;
class MainMenu;
class NoteListPanel;
class ResultDisplay;
class Session;
class WindowRequests;

// "Suchen oder ersetzen...": runs the search dialog, then the search or the replace over the notes,
// and shows the notes found as the note list's result. The last texts and field of the run are
// preset into the next dialog.
class SearchCommands : public QObject
{
    Q_OBJECT

public:
    // `showAllInNode` tells whether a category also holds its sub-categories' notes.
    SearchCommands(Session &session, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                   WindowRequests &window, NoteListPanel &noteList, ResultDisplay &display,
                   std::function<bool()> showAllInNode, QObject *parent = nullptr);

    // The menu entry "Suchen1"; the button `bnFind` and Ctrl+F in the note list are connected by
    // the constructor.
    void bindMenu(MainMenu &menu);

    void Suchen1Click();

private:
    std::vector<int> run(const Tf_Find &dialog, const SearchRequest &request);

    Session &m_session;
    AppSettings &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    WindowRequests &m_window;
    NoteListPanel &m_noteList;
    ResultDisplay &m_display;
    std::function<bool()> m_showAllInNode;
    Tf_Find::Presets m_presets;
};
