/*
 * Checks the JSON that NotesJsonExport builds from a NoteStore and a list of messages. The header
 * becomes a file object, together with the live note count and whether a password is stored. Each
 * note becomes an object, binned ones included. The categories, favourites, filters, memos, text
 * blocks, storage paths, messages and the modified flag follow as their own keys. The document is
 * parsed back with QJsonDocument so whole objects can be compared.
 */
#include "output/NotesJsonExport.h"
#include "QStringPrinter.h"
#include "store/NoteStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Scripts compare the export with what the program holds, so every field keeps its own name and
// its stored form (separators, scrambled texts), and the side lists come out whole.
TEST(NotesJsonExport, ShowsEveryFieldInStoredFormAndTheSideLists)
{
    NoteStore store;
    store.header().fileVersion = "4.0";
    store.header().productCode = "QBX20";
    store.header().programVersion = "4.03";
    store.header().platform = "LIN";
    // A stored password shows up only as hasPassword true; the test expects no key holding the
    // password itself.
    store.setStoredPassword("geheim");

    TNotiz live;
    live.ID = 7;
    // Automation, Notiz and Dateiliste carry \x02 and \x03 separators. The export must hand them
    // over unchanged, not split into parts.
    live.Automation = QStringLiteral("01.02.2027\x02"
                                     "1\x02"
                                     "0");
    live.Stichwort = QStringLiteral("Grüße");
    live.Kategorie = QStringLiteral("Arbeit\\Büro");
    // Sichtschutz stays the string "-1" in the export and is not turned into a number.
    live.Sichtschutz = "-1";
    live.Notiz = QStringLiteral("Zeile 1\x02Zeile 2");
    live.Schlagwort = "Termin";
    live.Dateiliste = QStringLiteral("/tmp/a.txt\x03"
                                     "20260101120000");
    live.PicturePath = "/tmp/b.png";
    live.CreateTime = "20260101120000";
    live.LastTime = "20260102130000";
    TNotiz binned;
    binned.ID = 9;
    // A nonzero Deleted keeps the note in the notes array, but liveCount counts only the note with
    // Deleted 0.
    binned.Deleted = 3;
    binned.Stichwort = "Alt";
    store.notes().append(live);
    store.notes().append(binned);

    // Privat is added before Arbeit, yet the expected array lists Arbeit first. Only Arbeit is
    // marked expanded, so Privat gets expanded false.
    store.categories().add({"Privat", 4, {}});
    store.categories().add({"Arbeit", 2, {}});
    store.expandedCategories() << "Arbeit";
    store.favourites().add("Fav");
    store.filters() << "Filter|1";
    store.memos() << "Memo";
    store.textBlocks().add("Baustein");
    store.storageList() << "/tmp/ablage";
    // reportChange is what makes the export report modified as true.
    store.reportChange();

    // The second argument becomes the messages array.
    const QJsonObject root = QJsonDocument::fromJson(NotesJsonExport(store, {"Hinweis"})).object();

    // Nothing in this test sets wholeFile, and the export reports it as false.
    EXPECT_EQ(root["file"].toObject(), (QJsonObject{{"version", "4.0"},
                                                    {"product", "QBX20"},
                                                    {"programVersion", "4.03"},
                                                    {"platform", "LIN"},
                                                    {"liveCount", 1},
                                                    {"hasPassword", true},
                                                    {"wholeFile", false}}));
    const QJsonArray notes = root["notes"].toArray();
    ASSERT_EQ(notes.size(), 2);
    // The note keeps all twelve keys under their stored names. Notiz is compared through
    // toString(), because the field is not a plain QString.
    EXPECT_EQ(notes[0].toObject(), (QJsonObject{{"ID", 7},
                                                {"Deleted", 0},
                                                {"Automation", live.Automation},
                                                {"Stichwort", live.Stichwort},
                                                {"Kategorie", live.Kategorie},
                                                {"Sichtschutz", "-1"},
                                                {"Notiz", live.Notiz.toString()},
                                                {"Schlagwort", "Termin"},
                                                {"Dateiliste", live.Dateiliste},
                                                {"PicturePath", "/tmp/b.png"},
                                                {"CreateTime", "20260101120000"},
                                                {"LastTime", "20260102130000"}}));
    // The binned note keeps its Deleted value of 3, so a script can tell it apart from live notes.
    EXPECT_EQ(notes[1].toObject()["ID"], 9);
    EXPECT_EQ(notes[1].toObject()["Deleted"], 3);

    // Each category is an object holding its path, its icon number and whether it is in
    // expandedCategories.
    EXPECT_EQ(root["categories"].toArray(),
              (QJsonArray{QJsonObject{{"path", "Arbeit"}, {"icon", 2}, {"expanded", true}},
                          QJsonObject{{"path", "Privat"}, {"icon", 4}, {"expanded", false}}}));
    EXPECT_EQ(root["favourites"].toArray(), QJsonArray{"Fav"});
    EXPECT_EQ(root["filters"].toArray(), QJsonArray{"Filter|1"});
    EXPECT_EQ(root["memos"].toArray(), QJsonArray{"Memo"});
    EXPECT_EQ(root["textBlocks"].toArray(), QJsonArray{"Baustein"});
    EXPECT_EQ(root["storage"].toArray(), QJsonArray{"/tmp/ablage"});
    EXPECT_EQ(root["messages"].toArray(), QJsonArray{"Hinweis"});
    EXPECT_EQ(root["modified"], true);
}

} // namespace
