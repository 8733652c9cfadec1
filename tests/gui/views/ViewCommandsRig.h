#pragma once

#include "../PanelRig.h"
#include "DialogScript.h"
#include "app/AppSettings.h"
#include "app/MainMenu.h"
#include "views/CategoryNames.h"
#include "views/CategoryPanel.h"
#include "views/NoteListPanel.h"
#include "views/ResultDisplay.h"

#include <QApplication>
#include <QDialog>
#include <QTreeWidget>

#include <deque>
#include <functional>

// The tree, the note list, the search field and the result panel on a bare window, wired as the
// main window wires them, over a file with the categories "Privat" and "Arbeit" and the paper bin.
// Our own dialogs are handed to the scripted steps of `dialogSteps`, in order, instead of being
// shown.
class ViewCommandsRig : public PanelRig
{
protected:
    using DialogStep = std::function<void(QDialog &)>;

    ViewCommandsRig()
    {
        session.setCurrentFileName(dir.filePath(QStringLiteral("notizen.dbqbx")));
        wireViews(&categories, list, &display);
        // Notes and categories move by drag and drop without a question.
        EXPECT_TRUE(settings.setAskMove(false));
        QObject::connect(&categories, &CategoryPanel::viewChanged, &list, &NoteListPanel::showView);
        list.bindMarksMenu(menu, dir.path());
        for (const QString &path :
             {QStringLiteral("Privat"), QStringLiteral("Arbeit"), CategoryNames::PaperBin}) {
            CategoryEntry entry;
            entry.path = path;
            session.store().categories().add(entry);
        }
        window.resize(900, 600);
    }

    int addNote(const QString &title, const QString &category = QStringLiteral("Privat"), qint32 deleted = 0)
    {
        TNotiz note;
        note.ID = session.store().nextId();
        note.Stichwort = title;
        note.Kategorie = category;
        note.Deleted = deleted;
        note.CreateTime = QStringLiteral("20240305101500");
        note.LastTime = QStringLiteral("20240306101500");
        return session.store().notes().append(note);
    }

    // Builds the tree and shows "*.* Alle".
    void open() { categories.showLoadedFile(); }

    void selectCategory(const QString &path) { categories.SetStartView(QStringLiteral("/K:") + path); }

    // The titles of the notes the list shows, row by row: none for an empty view, whose text
    // names no note.
    QStringList rows() const { return session.store().view().isEmpty() ? QStringList() : PanelRig::rows(); }

    QString currentTitle() const { return currentNote().Stichwort; }

    int runDialog(QDialog &dialog) { return dialogSteps.run(dialog); }
    std::function<int(QDialog &)> runModal()
    {
        return [this](QDialog &dialog) { return runDialog(dialog); };
    }

    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    DialogScript dialogSteps;
    MainMenu menu{window};
    CategoryPanel categories{session, icons, ui, requests, settings, runModal()};
    NoteListPanel list{session, icons, ui};
    ResultDisplay display{categories};
};
