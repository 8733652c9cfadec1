/*
 * Checks how an ExportAssignment marks rows for export and names their columns, and how an
 * ExportScheme saves, loads and parses its settings and then applies them to another assignment.
 * The helper columnOf turns one field's row into "ja:" or "-:" followed by its column name, so a
 * single string checks both the export flag and the name. Later tests depend on rename also
 * exporting a row that was not yet exported.
 */
#include "output/ExportScheme.h"
#include "QStringPrinter.h"
#include "output/ExportAssignment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns an empty string when no row has the field, so a misspelled field never equals a "ja:" or
// "-:" expectation.
QString columnOf(const ExportAssignment &assignment, const QString &field)
{
    for (const ExportRow &row : assignment.rows())
        if (row.field == field)
            return (row.exported ? QStringLiteral("ja:") : QStringLiteral("-:")) + row.columnName;
    return {};
}

TEST(ExportAssignment, ClicksToggleTheExportAndRenamingExportsOnlyWithAName)
{
    ExportAssignment assignment(ExportAssignment::Kind::Individual);
    EXPECT_FALSE(assignment.hasColumnName());

    // In the Individual kind, row 3 is Stichwort; toggling it on gives the column the field's own
    // name.
    assignment.toggleExport(3);
    EXPECT_EQ(columnOf(assignment, "Stichwort"), "ja:Stichwort");
    assignment.rename(3, "Titel");
    EXPECT_EQ(columnOf(assignment, "Stichwort"), "ja:Titel");
    assignment.rename(3, "");
    EXPECT_EQ(columnOf(assignment, "Stichwort"), "ja:"); // the export column stays as it was
    assignment.toggleExport(3);
    EXPECT_EQ(columnOf(assignment, "Stichwort"), "-:");

    // Renaming row 6 (Notiz), which is not exported, exports it as well, and only then does
    // hasColumnName become true.
    assignment.rename(6, "Text");
    EXPECT_EQ(columnOf(assignment, "Notiz"), "ja:Text");
    EXPECT_TRUE(assignment.hasColumnName());
}

TEST(ExportScheme, SavedSchemeLoadsBackWithoutChangingTheRowOrder)
{
    QTemporaryDir dir;
    ExportAssignment saved(ExportAssignment::Kind::Individual);
    saved.rename(6, "Text");
    saved.rename(3, "Titel");
    // The saved field list has to keep this order, as the check of fields.front() after loading
    // shows.
    saved.moveRow(6, 0); // Notiz before everything else
    const QString path = dir.filePath("adressen.EPF");
    ASSERT_TRUE(ExportScheme::of("/tmp/aus.txt", Delimiter::Tab, true, saved).save(path).ok());

    const Result<ExportScheme> loaded = ExportScheme::load(path);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->fileName, "/tmp/aus.txt");
    EXPECT_EQ(loaded->delimiter, Delimiter::Tab);
    EXPECT_EQ(loaded->toDosCodePage, true);
    EXPECT_EQ(loaded->fields.front(), std::make_pair(QString("Notiz"), QString("Text")));

    ExportAssignment target; // every field exported, in file order
    // Only the fields named in the scheme are exported, and the target keeps its own row order: ID
    // stays first but is not exported, so two rows are exported in all.
    loaded->applyTo(target);
    EXPECT_EQ(target.rows().front().field, "ID");
    EXPECT_EQ(columnOf(target, "Notiz"), "ja:Text");
    EXPECT_EQ(columnOf(target, "Stichwort"), "ja:Titel");
    EXPECT_EQ(columnOf(target, "ID"), "-:");
    ASSERT_EQ(target.exportedRows().size(), 2u);
}

TEST(ExportScheme, ReadsBothFormsAndIgnoresUnknownFields)
{
    struct Case
    {
        QString text;
        QString fileName;
        std::optional<Delimiter> delimiter;
        std::optional<bool> toDos;
    };
    // The versioned form reads ToAnsi as false and ToAscii as true, and the unversioned CR LF form
    // has no code-page line, so its value stays unset. "|" gives no delimiter. GibtEsNicht is
    // ignored and "Notiz=" with an empty name exports nothing, so only Stichwort is exported.
    const Case cases[] = {
        {"[ORB-VER 3.0]\nneu.txt\n,\nToAnsi\nStichwort=Titel\nGibtEsNicht=x\nNotiz=\n", "neu.txt",
         Delimiter::Comma, false},
        {"alt.txt\r\n\a\r\nStichwort=Titel\r\nGibtEsNicht=x\r\n", "alt.txt", Delimiter::Bel, std::nullopt},
        {"[ORB-VER 3.0]\nneu.txt\n|\nToAscii\nStichwort=Titel\n", "neu.txt", std::nullopt, true},
    };
    for (const Case &c : cases) {
        const ExportScheme scheme = ExportScheme::fromText(c.text);
        EXPECT_EQ(scheme.fileName, c.fileName);
        EXPECT_EQ(scheme.delimiter, c.delimiter);
        EXPECT_EQ(scheme.toDosCodePage, c.toDos);
        ExportAssignment assignment;
        scheme.applyTo(assignment);
        EXPECT_EQ(columnOf(assignment, "Stichwort"), "ja:Titel");
        EXPECT_EQ(assignment.exportedRows().size(), 1u);
    }
}

} // namespace
