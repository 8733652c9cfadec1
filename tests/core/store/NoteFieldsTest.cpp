/*
 * Checks the by-name field accessors of a note. GetNoteField reads any field by name or alias in
 * any case. SetNoteField writes fields but ignores the date aliases and unknown names, and it
 * converts ID and Deleted strictly. GetBracketField takes the filter names, and SortKey gives a
 * dash for an empty field.
 */
#include "store/TNotiz.h"

#include <gtest/gtest.h>

namespace {

// Each field gets a distinct value, so a name mapped to the wrong field shows up as a wrong value.
TNotiz sampleNote()
{
    TNotiz note;
    note.ID = 7;
    note.Deleted = 2;
    note.Automation = "01.02.2024";
    note.Kategorie = "Arbeit\\Kunden";
    note.Stichwort = "Titel";
    note.Sichtschutz = "-1";
    note.Notiz = "@PSW@xyz";
    note.Dateiliste = "a.txt";
    note.PicturePath = "b.png";
    note.CreateTime = "20240101080000";
    note.LastTime = "20240102090000";
    note.Schlagwort = "Tag";
    return note;
}

TEST(NoteFields, GetNoteFieldKnowsEveryNameAndAliasWhateverTheCase)
{
    const TNotiz note = sampleNote();
    // erfasst reads CreateTime, geändert reads LastTime, [dateiliste] reads Dateiliste and [Bild]
    // reads PicturePath. An unknown name gives an empty string.
    const std::pair<const char *, const char *> cases[] = {
        {"id", "7"},
        {"Deleted", "2"},
        {"AUTOMATION", "01.02.2024"},
        {"kategorie", "Arbeit\\Kunden"},
        {"Stichwort", "Titel"},
        {"Schlagwort", "Tag"},
        {"Notiz", "@PSW@xyz"}, // the stored form, never the plain text
        {"Sichtschutz", "-1"},
        {"CreateTime", "20240101080000"},
        {"erfasst", "20240101080000"},
        {"LastTime", "20240102090000"},
        {"geändert", "20240102090000"},
        {"Dateiliste", "a.txt"},
        {"[dateiliste]", "a.txt"},
        {"PicturePath", "b.png"},
        {"[Bild]", "b.png"},
        {"Unbekannt", ""},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(GetNoteField(QString::fromUtf8(name), note), QString::fromUtf8(expected)) << name;
}

TEST(NoteFields, SetNoteFieldRefusesTheDateAliasesAndUnknownNames)
{
    // These names still report ok but leave both stamps unchanged. Only the field's own name, in
    // any case, writes a stamp.
    for (const char *name : {"ERFASST", "Geändert", "Unbekannt"}) {
        TNotiz note = sampleNote();
        EXPECT_TRUE(SetNoteField(QString::fromUtf8(name), "20000101000000", note).ok());
        EXPECT_EQ(note.CreateTime, "20240101080000") << name;
        EXPECT_EQ(note.LastTime, "20240102090000") << name;
    }
    TNotiz note = sampleNote();
    ASSERT_TRUE(SetNoteField(u"[bild]", "c.jpg", note).ok());
    ASSERT_TRUE(SetNoteField(u"createtime", "20000101000000", note).ok());
    EXPECT_EQ(note.PicturePath, "c.jpg");
    EXPECT_EQ(note.CreateTime, "20000101000000");
}

TEST(NoteFields, SetNoteFieldConvertsIdAndDeletedStrictly)
{
    // Only an optional sign followed by decimal digits within int range is accepted, and
    // 2147483648 is one past the maximum. A refused value gives a non-empty error and leaves the
    // sample value, 7 or 2.
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"12", 12},
        {"-2", -2},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"0x1F", std::nullopt},
        {"2147483648", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto &[value, expected] : cases) {
        for (const char *name : {"ID", "deleted"}) {
            TNotiz note = sampleNote();
            const Status status = SetNoteField(QString::fromUtf8(name), QString::fromUtf8(value), note);
            const int stored = QString::fromUtf8(name) == u"ID" ? note.ID : note.Deleted;
            EXPECT_EQ(status.ok(), expected.has_value()) << name << " = " << value;
            const int unchanged = QString::fromUtf8(name) == u"ID" ? 7 : 2;
            EXPECT_EQ(stored, expected.value_or(unchanged)) << name << " = " << value;
            EXPECT_EQ(status.error().isEmpty(), status.ok());
        }
    }
}

TEST(NoteFields, GetBracketFieldReadsTheFilterNames)
{
    const TNotiz note = sampleNote();
    EXPECT_EQ(GetBracketField(u"[erfasst]", note), "20240101080000");
    EXPECT_EQ(GetBracketField(u"[Geändert]", note), "20240102090000");
    EXPECT_EQ(GetBracketField(u"[BILD]", note), "b.png");
    EXPECT_EQ(GetBracketField(u"dateiliste", note), "a.txt");
    EXPECT_EQ(GetBracketField(u"Stichwort", note), "Titel");
    // Filter names work with or without brackets, but [Stichwort] is no filter name and gives an
    // empty string.
    EXPECT_EQ(GetBracketField(u"[Stichwort]", note), "");
}

TEST(NoteFields, SortKeyOfAnEmptyFieldIsADash)
{
    TNotiz note = sampleNote();
    EXPECT_EQ(SortKey(note, u"Stichwort"), "Titel");
    // Geändert sorts by the LastTime stamp.
    EXPECT_EQ(SortKey(note, u"Geändert"), "20240102090000");
    note.Stichwort.clear();
    EXPECT_EQ(SortKey(note, u"Stichwort"), "-");
}

} // namespace
