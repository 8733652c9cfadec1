#pragma once

#include "QStringPrinter.h"
#include "TestFiles.h"
#include "store/NoteStore.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Stored link fields written with "|" for 0x02 and "^" for 0x03, so that tables stay readable.
inline QString stored(const QString &text)
{
    return QString(text).replace(u'|', QChar(0x02)).replace(u'^', QChar(0x03));
}

// A temporary directory for linked files and a store whose notes link into it: "@" in a link
// stands for the directory.
struct LinkRig
{
    QTemporaryDir dir;
    NoteStore store{QLocale(QLocale::German, QLocale::Germany)};

    QString path(const QString &name) const { return dir.filePath(name); }
    QString inDir(const QString &links) const { return stored(QString(links).replace(u'@', dir.path())); }
    // A file of `size` bytes at `name`.
    QString file(const QString &name, int size = 0) const
    {
        const QString at = path(name);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(at).absolutePath()) && WriteTestFile(at, QByteArray(size, 'x')))
            << at.toStdString();
        return at;
    }
    // A note with these file and picture links; returns its collection index.
    int note(const QString &files, const QString &pictures = {}, qint32 deleted = 0)
    {
        TNotiz note = NoteStore::newNote();
        note.Dateiliste = inDir(files);
        note.PicturePath = inDir(pictures);
        note.Deleted = deleted;
        note.Stichwort = QStringLiteral("Notiz %1").arg(store.notes().count());
        return store.addNewNote(note);
    }
    // The stored links of a note with the directory shown as "@" again and 0x02/0x03 as "|"/"^".
    QString links(int index) const
    {
        return QString(store.notes()[index].Dateiliste)
            .replace(dir.path(), QStringLiteral("@"))
            .replace(QChar(0x02), u'|')
            .replace(QChar(0x03), u'^');
    }
};
