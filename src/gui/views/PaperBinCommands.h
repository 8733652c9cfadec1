#pragma once

#include "app/ModalRunner.h"
#include "views/PaperBin.h"

#include <QObject>

#include <functional>

class CategoryPanel;
class Interaction;
class MainMenu;
class NoteListPanel;
class QDialog;
class ResultDisplay;
class Session;
class WindowRequests;

// Deleting notes into the paper bin and for good, undoing the last deletion, restoring notes from
// the bin and emptying it. Holds the one PaperBin of the program run.
class PaperBinCommands : public QObject
{
    Q_OBJECT

public:
    // Connects `bnMin`, the note list's Delete key and popup entries, the tree popup's "Papierkorb
    // leeren" and the closing of a file.
    PaperBinCommands(Session &session, Interaction &ui, ModalRunner runModal, WindowRequests &window,
                     NoteListPanel &noteList, CategoryPanel &categories, const ResultDisplay &display,
                     QObject *parent = nullptr);

    // "MNU_AdresseLoeschen" and "MNU_Rueck" (disabled until something can be undone).
    void bindMenu(MainMenu &menu);

    // The deletion counter and the undo record, shared with deleting from a desktop memo.
    PaperBin &paperBin() { return m_bin; }
    // After a deletion elsewhere (a desktop memo): "&Rückgängig Löschen" follows the bin.
    void updateUndoEntry();

    void MNU_AdresseLoeschenClick();
    void MNU_RueckClick();
    void mnu_UndoPaperbinClick();
    void mnu_UndoAllFromPaperbinClick();
    void mnu_delPaperbinClick();

private:
    // The list after notes left it: the grid keeps its row, or the last row when that is gone.
    void refreshAfterRemoval(int formerRow);
    int currentRow() const;

    Session &m_session;
    Interaction &m_ui;
    ModalRunner m_runModal;
    WindowRequests &m_window;
    NoteListPanel &m_noteList;
    CategoryPanel &m_categories;
    const ResultDisplay &m_display;
    const MainMenu *m_menu = nullptr;
    PaperBin m_bin;
};
