#pragma once

#include "ScriptedInteraction.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "views/NoteListModel.h"

#include <QIcon>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QVector>
#include <gtest/gtest.h>

// What the panel tests share: a bare window with the main window's controls, the session the
// panels work on, a scripted interaction and a temporary directory. Each test's own rig adds the
// panels it needs and wires them as the main window does.
//
// The session outlives the window, so no control that shows its notes is left behind it.
class PanelRig : public ::testing::Test
{
protected:
    const TNotiz &note(int index) const { return session.store().notes()[index]; }

    // The note at the view's current position.
    const TNotiz &currentNote() const
    {
        const NoteStore &store = session.store();
        return store.notes()[store.view().index(store.view().currentPosition())];
    }

    // What the note list shows in its title column, row by row; an empty view shows its text there.
    QStringList rows() const
    {
        QStringList result;
        const QAbstractItemModel *model = controls.sgNames->model();
        for (int row = 0; row < model->rowCount(); ++row)
            result << model->index(row, NoteListModel::TitleColumn).data().toString();
        return result;
    }

    QTemporaryDir dir;
    Session session;
    ScriptedInteraction ui;
    QMainWindow window;
    MainWindowLayout controls{window};
    QVector<QIcon> icons;
};
