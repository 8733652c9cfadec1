/*
 * Checks ImportAssignment, which pairs import column items written "heading {Fn}" with note
 * fields, and ImportSample, which reads the first records of an import text to make those items.
 * rowOf returns the shown text of the row holding a field, or "?" if no row has it. The free item
 * list is kept sorted, and assign and free address items by their place in that list.
 */
#include "output/ImportAssignment.h"
#include "QStringPrinter.h"
#include "output/ImportSample.h"

#include <gtest/gtest.h>

namespace {

QString rowOf(const ImportAssignment &assignment, const QString &field)
{
    for (int row = 0; row < int(assignment.rows().size()); ++row)
        if (assignment.rows()[std::size_t(row)].field == field)
            return assignment.rowText(row);
    return "?";
}

TEST(ImportAssignment, AssignAllTakesEqualNamesFirstThenContainedOnes)
{
    // " {F5}" is a column with no heading. "NOTIZ" matches Notiz regardless of case, while "Kat"
    // is only contained in Kategorie.
    ImportAssignment assignment({"Titel {F1}", "Kat {F2}", "NOTIZ {F3}", "Zeit {F4}", " {F5}"});
    assignment.assignAll();
    EXPECT_EQ(rowOf(assignment, "Notiz"), "NOTIZ {F3}");
    EXPECT_EQ(rowOf(assignment, "Kategorie"), "Kat {F2}");
    // "ZEIT" is in no field name; a column without a heading is in every one and is left alone.
    EXPECT_EQ(assignment.freeItems(), QStringList({" {F5}", "Titel {F1}", "Zeit {F4}"}));
}

TEST(ImportAssignment, ContainmentDoesNotTakeAFieldAnEqualItemIsWaitingFor)
{
    // "TIME" is contained in CreateTime and LastTime; "CREATETIME" equals the first, so it keeps it.
    ImportAssignment assignment({"CreateTime {F2}", "time {F1}"});
    assignment.assignAll();
    EXPECT_EQ(rowOf(assignment, "CreateTime"), "CreateTime {F2}");
    EXPECT_EQ(rowOf(assignment, "LastTime"), "time {F1}");
}

TEST(ImportAssignment, ItemsMoveBetweenTheListAndOneRow)
{
    ImportAssignment assignment({"Vorname {F1}", "Name {F2}"});
    // Index 1 of the sorted free list is Vorname; after it is moved, Name is at index 0, which is
    // why the next call also uses 0.
    assignment.assign(1, 3); // "Vorname" (sorted after "Name") to Stichwort
    assignment.assign(0, 3);
    // The row shows its items in the order they were assigned, joined with "+".
    EXPECT_EQ(rowOf(assignment, "Stichwort"), "Vorname {F1}+Name {F2}");
    EXPECT_TRUE(assignment.freeItems().isEmpty());
    EXPECT_TRUE(assignment.hasAssignment());

    // free takes the item added last back to the list and returns it; row 0 (ID) holds nothing, so
    // freeing it gives nullopt.
    EXPECT_EQ(assignment.free(3), "Name {F2}");
    EXPECT_EQ(assignment.free(0), std::nullopt);
    assignment.freeAll();
    EXPECT_EQ(assignment.freeItems(), QStringList({"Name {F2}", "Vorname {F1}"}));
    EXPECT_FALSE(assignment.hasAssignment());

    // assignColumn finds the field by name regardless of case and the item by its column number;
    // it fails for a column with no item or a field that does not exist.
    EXPECT_TRUE(assignment.assignColumn("notiz", 2));
    EXPECT_EQ(rowOf(assignment, "Notiz"), "Name {F2}");
    EXPECT_FALSE(assignment.assignColumn("Notiz", 7));
    EXPECT_FALSE(assignment.assignColumn("Unbekannt", 1));
}

TEST(ImportAssignment, TypingJumpsToTheNextFieldWithThatInitialAndWrapsRound)
{
    const ImportAssignment assignment;
    // ID Deleted Automation Stichwort Kategorie Sichtschutz Notiz Schlagwort Dateiliste PicturePath
    // CreateTime LastTime
    EXPECT_EQ(assignment.rowForKey(u's', 0), 3);
    EXPECT_EQ(assignment.rowForKey(u'S', 3), 5);
    EXPECT_EQ(assignment.rowForKey(u's', 7), 3);
    EXPECT_EQ(assignment.rowForKey(u'x', 4), 4);
}

TEST(ImportSample, FirstRecordGivesTheColumnItemsAndAnEmptyFieldMeansItIsData)
{
    // Items are numbered from F1. The rows include the heading line and the empty line, which is
    // why "B;zwei" is at index 3.
    const ImportSample headed = ImportSample::read("Titel;Text\nA;eins\n\nB;zwei\n", Delimiter::Semicolon);
    EXPECT_EQ(headed.columnItems, QStringList({"Titel {F1}", "Text {F2}"}));
    EXPECT_FALSE(headed.firstRecordHasEmptyField);
    ASSERT_EQ(headed.rows.size(), 4u);
    EXPECT_EQ(headed.rows[3], QStringList({"B", "zwei"}));

    // The empty second field gives " {F2}" and sets the flag, while the empty field after the
    // final ";" produces no item.
    const ImportSample data = ImportSample::read("A;;x;\n", Delimiter::Semicolon);
    EXPECT_EQ(data.columnItems, QStringList({"A {F1}", " {F2}", "x {F3}"}));
    EXPECT_TRUE(data.firstRecordHasEmptyField);

    QString many;
    for (int i = 0; i < 30; ++i)
        many += QStringLiteral("%1\n").arg(i);
    // Only the first ImportSample::Rows lines of the 30 are kept.
    EXPECT_EQ(ImportSample::read(many, Delimiter::Tab).rows.size(), std::size_t(ImportSample::Rows));
}

} // namespace
