#pragma once

#include "QStringPrinter.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "store/NoteStore.h"
#include "store/NotesFileLoader.h"
#include "store/Win1252.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

// Small helpers shared by the notes-file tests: lines built from fields, and a loader wired to a
// scripted interaction; files come from TestFiles.h.
namespace StoreTest {

// Fields joined by 0x01.
inline QString fields(std::initializer_list<QString> values)
{
    return QStringList(values).join(QChar(0x01));
}

// Lines, each ended by LF, in Windows-1252.
inline QByteArray cp1252Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return Win1252::encode(text);
}

inline const QString FieldNames = QStringLiteral("ID\x01"
                                                 "Deleted\x01"
                                                 "Automation\x01"
                                                 "Stichwort\x01"
                                                 "Kategorie\x01"
                                                 "Sichtschutz\x01"
                                                 "Notiz\x01"
                                                 "Schlagwort\x01"
                                                 "Dateiliste\x01"
                                                 "PicturePath\x01"
                                                 "CreateTime\x01"
                                                 "LastTime");

inline QString header(const QString &version, const QString &password = {}, const QString &platform = "MAC",
                      const QString &product = "QBX20")
{
    return fields({"@cx-VER@", product, "4.0", version, platform, "0", password});
}

// Sets a file's modification time, as an earlier day or another program left it.
inline bool SetModificationTime(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// A loader over a fresh store, a scripted interaction and a settings file of its own, all in a
// temporary directory.
struct LoadRig
{
    QTemporaryDir dir;
    AppSettings settings{dir.filePath("quillbox.cfg")};
    ScriptedInteraction ui;
    NoteStore store{QLocale(QLocale::German, QLocale::Germany)};
    NotesFileLoader loader{store, ui, settings, dir.filePath("config")};

    QString path(const QString &name) const { return dir.filePath(name); }
    LoadOutcome load(const QString &name, const QByteArray &bytes)
    {
        EXPECT_TRUE(WriteTestFile(path(name), bytes)) << name.toStdString();
        return loader.load(path(name));
    }
    QStringList titles() const
    {
        QStringList result;
        for (const TNotiz &note : store.notes())
            result << note.Stichwort;
        return result;
    }
};

} // namespace StoreTest
