/*
 * Tests FavouriteFile, which reads the favourites of a notes file other than the open one and
 * copies a favourite's note text. Each case writes or crafts a file in a temporary directory.
 * lookInto then opens the file the way the dialog does and afterwards checks that the file's bytes
 * and the directory listing are unchanged. ScriptedInteraction supplies password answers and
 * records what was shown, so cases can check when a password is asked and which messages appear.
 */
#include "views/FavouriteFile.h"
#include "QStringPrinter.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"
#include "store/StoreTexts.h"
#include "store/Win1252.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = ScriptedInteraction::Shown::Kind;

// The typed password. Files store its EncodePassword form and scramble private text with that
// encoded form.
const QString Typed = QStringLiteral("geheim");

// Another notes file looked into: its favourites must come out, the file and its directory must
// stay exactly as they were.
class FavouritesOfAnotherFile : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // A file of the current version holding a private scrambled note, a plain note, a note without
    // category and favourites to all of them and to a note that is gone.
    QString writeCurrentFile(bool wholeFile)
    {
        // Favourite lines hold the title, 0x02 and the note id. The captions are expected to omit
        // the note without a category and the favourite to id 42. wholeFile scrambles the entire
        // file, which the second test confirms by not finding a title in the bytes.
        NoteStore store;
        const QString password = EncodePassword(Typed);
        store.setStoredPassword(password);
        store.setWholeFile(wholeFile);
        const auto add = [&store](qint32 id, const QString &title, const QString &category,
                                  const QString &text, bool isPrivate) {
            TNotiz note;
            note.ID = id;
            note.Stichwort = title;
            note.Kategorie = category;
            note.Notiz = text;
            note.Sichtschutz = isPrivate ? QStringLiteral("-1") : QStringLiteral("0");
            note.CreateTime = note.LastTime = QStringLiteral("20240101120000");
            store.notes().append(note);
            store.favourites().add(title + QChar(0x02) + QString::number(id));
        };
        add(1, QStringLiteral("Konto"), QStringLiteral("Bank"),
            ScrambleText(QStringLiteral("PIN\x02"
                                        "1234"),
                         password),
            true);
        add(2, QStringLiteral("Einkauf"), QStringLiteral("Privat"),
            QStringLiteral("Milch\x02"
                           "Brot"),
            false);
        add(3, QStringLiteral("Ohne Kategorie"), QString(), QStringLiteral("x"), false);
        store.favourites().add(QStringLiteral("Verschwunden\x02"
                                              "42"));
        const QString file = path(QStringLiteral("andere.dbqbx"));
        EXPECT_TRUE(NotesFileWriter(store).save(file));
        return file;
    }

    QStringList captions(const FavouriteFile &file) const
    {
        QStringList result;
        for (const FavouriteFile::Item &item : file.items())
            result << item.caption;
        return result;
    }

    // Reads the file as the dialog does and checks that nothing on disk changed.
    template <typename Check> void lookInto(const QString &file, Check check)
    {
        const QByteArray before = TestFileBytes(file);
        // The snapshot includes the directory, so any file left beside the one read makes the
        // check fail.
        const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        {
            // The inner scope destroys the FavouriteFile before the after-checks, so whatever it
            // does on destruction is covered too.
            const FavouriteFile favourites(file, ui, settings);
            check(favourites);
        }
        EXPECT_EQ(TestFileBytes(file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
    }

    QTemporaryDir dir;
    // Settings live in their own temporary directory so the settings file never appears in the
    // listing of dir.
    QTemporaryDir settingsDir;
    AppSettings settings{settingsDir.filePath(QStringLiteral("quillbox.cfg"))};
    ScriptedInteraction ui;
};

TEST_F(FavouritesOfAnotherFile, OfAPasswordFileCopyAPrivateNoteOnlyWithThatFilesPassword)
{
    // Reading a file that is not wholly scrambled asks nothing. The plain note copies with its
    // 0x02 turned into CRLF. The private note asks for that file's password, with the file name as
    // caption, and fails with WrongPassword on a wrong answer.
    lookInto(writeCurrentFile(false), [this](const FavouriteFile &file) {
        // 'Einkauf' comes before 'Konto' although 'Konto' was written first.
        ASSERT_EQ(captions(file), QStringList({"Einkauf", "Konto"}));
        EXPECT_TRUE(ui.shown().empty());
        EXPECT_EQ(file.copyText(0, ui), QStringLiteral("Milch\r\nBrot"));
        EXPECT_TRUE(ui.shown().empty());
        EXPECT_TRUE(file.items()[1].isPrivate && file.items()[1].isScrambled());

        ui.enter(QStringLiteral("falsch"));
        EXPECT_FALSE(file.copyText(1, ui));
        EXPECT_EQ(ui.texts().last(), StoreTexts::WrongPassword);

        ui.enter(Typed);
        EXPECT_EQ(file.copyText(1, ui), QStringLiteral("PIN\r\n1234"));
        EXPECT_EQ(ui.shown().back().kind, Kind::Password);
        EXPECT_EQ(ui.shown().back().caption, file.fileName());
    });
}

TEST_F(FavouritesOfAnotherFile, OfAWhollyScrambledFileAreReadAfterItsPassword)
{
    const QString file = writeCurrentFile(true);
    ASSERT_FALSE(TestFileBytes(file).contains("Einkauf"));

    ui.enter(Typed);
    lookInto(file, [this](const FavouriteFile &favourites) {
        ASSERT_EQ(captions(favourites), QStringList({"Einkauf", "Konto"}));
        // The password was given to read the file; copying does not ask again.
        EXPECT_EQ(favourites.copyText(1, ui), QStringLiteral("PIN\r\n1234"));
        // Only one question in all: the password that opened the file also unscrambles the private
        // note.
        EXPECT_EQ(ui.shown().size(), 1u);
    });

    ui.clear();
    // A wrong password leaves the list empty and marks it refused. The last test separates this
    // from files that have no favourites.
    ui.enter(QStringLiteral("falsch"));
    lookInto(file, [](const FavouriteFile &favourites) {
        EXPECT_TRUE(favourites.isEmpty());
        EXPECT_TRUE(favourites.refused());
    });
}

TEST_F(FavouritesOfAnotherFile, OfAWindowsVersion35FileAreRead)
{
    const QString S1(QChar(0x01)), S2(QChar(0x02));
    // Builds a file in the older Windows layout: fields joined by 0x01, lines by CRLF, encoded as
    // Windows-1252, with mode lines that introduce the favourites and then the records.
    const QString fields = QStringLiteral("ID;Deleted;Automation;Stichwort;Kategorie;Sichtschutz;Notiz;Schlagwort;"
                                          "Dateiliste;PicturePath;CreateTime;LastTime")
                               .replace(u';', S1);
    const QStringList lines = {
        QStringList({"@cx-VER@", "QBX20", "3.5", "35", "Win32", "1", ""}).join(S1),
        fields,
        "-@Mode:Favoriten",
        "Windows-Notiz" + S2 + "4",
        "-@Mode:Datensatz",
        QStringList({"4", "0", "", "Windows-Notiz", "Alt", "0", "Zeile" + S2 + "Größe", "", "", "", "20050505050505",
                     "20050505050505"})
            .join(S1),
    };
    const QString file = path(QStringLiteral("windows.hdb"));
    ASSERT_TRUE(WriteTestFile(file, Win1252::encode(lines.join(QStringLiteral("\r\n")) + "\r\n")));

    lookInto(file, [this](const FavouriteFile &favourites) {
        ASSERT_EQ(captions(favourites), QStringList({"Windows-Notiz"}));
        // Copying decodes the Windows-1252 'ö' and 'ß' and turns the 0x02 in the text into CRLF.
        EXPECT_EQ(favourites.copyText(0, ui), QStringLiteral("Zeile\r\nGröße"));
    });
    // The notice for this kind of file is the only message shown.
    EXPECT_EQ(ui.texts(), QStringList({StoreTexts::WindowsFile35Notice}));
}

TEST_F(FavouritesOfAnotherFile, OfAMissingOrForeignFileAreNone)
{
    ASSERT_TRUE(WriteTestFile(path("text.txt"), "Nur ein Text\nohne Kopf\n"));
    // An empty name, a missing file and a text without the header all give no favourites, and none
    // of them counts as refused.
    for (const QString &name : {QString(), path("fehlt.dbqbx"), path("text.txt")})
        lookInto(name, [](const FavouriteFile &favourites) {
            EXPECT_TRUE(favourites.isEmpty());
            EXPECT_FALSE(favourites.refused());
        });
}

} // namespace
