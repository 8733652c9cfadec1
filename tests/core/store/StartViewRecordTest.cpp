/*
 * Tests the start-view record, four '#'-separated fields: last category, start category, start
 * filter and last note. It checks how the record is parsed and formatted, which view command it
 * gives, and how closing a file updates it.
 */
#include "store/StartViewRecord.h"
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(StartViewRecordText, FieldsAreReadAndWrittenInTheirPlaces)
{
    const StartViewRecord standard = StartViewRecord::parse(StartViewRecord::DefaultText);
    EXPECT_EQ(standard.lastCategory, "");
    EXPECT_EQ(standard.startCategory, "*.* Alle");
    EXPECT_EQ(standard.startFilter, "");
    EXPECT_EQ(standard.lastNote, "");
    EXPECT_EQ(standard.format(), StartViewRecord::DefaultText);

    // What the file properties write: last category plus "remember the note".
    const StartViewRecord remembered = StartViewRecord::parse("Arbeit\\Kunden###ID");
    EXPECT_EQ(remembered.lastCategory, "Arbeit\\Kunden");
    EXPECT_EQ(remembered.lastNote, "ID");
    EXPECT_EQ(remembered.format(), "Arbeit\\Kunden###ID");
    EXPECT_EQ(StartViewRecord::parse("##Offen#").format(), "##Offen#");
    // An empty record formats as four empty fields.
    EXPECT_EQ(StartViewRecord::parse("").format(), "###");
}

struct CommandCase
{
    const char *record;
    const char *command;
};

TEST(StartViewCommandOfRecord, CategoryBeforeFilterAndNothingForAllNotes)
{
    // The start category "*.* Alle" stands for all notes and gives no command; the same text in
    // the last-category field gives none either.
    const CommandCase cases[] = {
        {"#*.* Alle##", ""},
        {"Arbeit#*.* Alle##", "/K:Arbeit"}, // the last category wins over the start category
        {"#Privat##", "/K:Privat"},
        {"##Offene Punkte#", "/F:Offene Punkte"},
        {"#Privat#Offene Punkte#", "/K:Privat"}, // a filter only applies without a category
        {"*.* Alle###ID", ""},
        {"###", ""},
    };
    for (const CommandCase &c : cases)
        EXPECT_EQ(StartViewCommand(StartViewRecord::parse(c.record)), QString(c.command)) << c.record;
}

struct ClosingCase
{
    const char *record;
    const char *selected;
    int noteId;
    const char *expected;
};

TEST(StartViewRecordForClosing, OnlyRememberedFieldsTakeTheCurrentView)
{
    // Only non-empty fields take the current view. For example, "Alt###ID" with "Arbeit" selected
    // and note 7 gives "Arbeit###7".
    const ClosingCase cases[] = {
        {"#*.* Alle##", "Arbeit", 7, "#*.* Alle##"}, // nothing remembered: unchanged
        {"Alt###", "Arbeit\\Kunden", 7, "Arbeit\\Kunden###"},
        {"Alt###ID", "Arbeit", 7, "Arbeit###7"},
        {"#Privat##ID", "Arbeit", 12, "#Privat##12"}, // a fixed start category stays
        {"Alt###5", "", -1, "Alt###5"},               // no selection, no note: the options survive
    };
    for (const ClosingCase &c : cases)
        EXPECT_EQ(RecordForClosing(StartViewRecord::parse(c.record), c.selected, c.noteId).format(),
                  QString(c.expected))
            << c.record;
}

TEST(StartViewRecordForClosing, NewCollectionsAndNoFileKeepNoRecord)
{
    // An empty name and "Unbenannt" in any case give no record; a full file path does.
    EXPECT_FALSE(HasStartViewRecord(""));
    EXPECT_FALSE(HasStartViewRecord("Unbenannt"));
    EXPECT_FALSE(HasStartViewRecord("unbenannt"));
    EXPECT_TRUE(HasStartViewRecord("/home/anna/Unbenannt.dbqbx"));
}

} // namespace
