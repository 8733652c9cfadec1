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
    QStringList events; // what the commands announced, in order
    FileCommands commands{session, ui, settings, directories};

    FileCommandsRig()
    {
        QObject::connect(&commands, &FileCommands::aboutToSave, [this] { events << "beforeSave"; });
        QObject::connect(&commands, &FileCommands::startViewRequested,
                         [this](const QString &view) { events << "startView " + view; });
        QObject::connect(&commands, &FileCommands::fileLoaded, [this] { events << "afterLoad"; });
        QObject::connect(&commands, &FileCommands::fileClosed, [this] { events << "afterClose"; });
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
