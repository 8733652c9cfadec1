#pragma once

#include "DirectoriesInTemporaryDir.h"
#include "StoreTestSupport.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/Session.h"
#include "store/FileCommands.h"

#include <QTemporaryDir>

// The file commands over a session, settings and directories of their own in a temporary directory,
// with a scripted interaction and hooks that record what they were called with.
struct FileCommandsRig
{
    QTemporaryDir dir;
    Directories directories = DirectoriesIn(dir);
    AppSettings settings{directories.settingsFile};
    ScriptedInteraction ui;
    Session session;
    QStringList events; // what the hooks saw, in order
    QString selectedCategory;
    int currentNoteId = -1;
    FileCommands commands{session, ui, settings, directories, recordingHooks()};

    FileCommandHooks recordingHooks()
    {
        FileCommandHooks hooks;
        hooks.selectedCategoryPath = [this] { return selectedCategory; };
        hooks.currentNoteId = [this] { return currentNoteId; };
        hooks.beforeSave = [this] { events << "beforeSave"; };
        hooks.applyStartView = [this](const QString &view) { events << "startView " + view; };
        hooks.afterLoad = [this] { events << "afterLoad"; };
        hooks.afterClose = [this] { events << "afterClose"; };
        return hooks;
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    NoteStore &store() { return session.store(); }

    // A note appended to the store of the open file, which counts as changed then.
    TNotiz &addNote(const QString &title, const QString &text = {}, const QString &privacy = {},
                    int deleted = 0)
    {
        const int index = store().createNote();
        TNotiz &note = store().notes()[index];
        note.Stichwort = title;
        note.Notiz = text;
        note.Sichtschutz = privacy;
        note.Deleted = deleted;
        session.markModified();
        return note;
    }

    // An open, saved file holding one note.
    void openSavedFile(const QString &name)
    {
        session.setCurrentFileName(path(name));
        addNote("Erste");
        const Status saved = commands.save();
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    }
};
