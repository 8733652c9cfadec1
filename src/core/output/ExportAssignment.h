#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One note field in the export's field choice: whether it is exported and the column name it is
// written under.
struct ExportRow
{
    QString field;
    bool exported = false;
    QString columnName;
};

// Which note fields the export writes, in which order and under which column names. The rows start
// in the order of the notes file's field names; the user may reorder them.
class ExportAssignment
{
public:
    enum class Kind {
        Database,   // every field, under its own name
        Individual, // no field yet; the user names each one
    };

    // The twelve note fields in the order of the notes file.
    static QStringList fieldNames();

    explicit ExportAssignment(Kind kind = Kind::Database) { setKind(kind); }

    // Starts again with the twelve fields in file order as the kind sets them.
    void setKind(Kind kind);

    const std::vector<ExportRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    // A click on the export column: exported rows are no longer exported and lose their column name;
    // the others are exported under their field name.
    void toggleExport(int row);
    // A new column name; a non-empty one also exports the row, an empty one leaves that as it was.
    void rename(int row, const QString &columnName);
    // Moves a row to another place; the rows between shift by one.
    void moveRow(int from, int to);

    // True when some row has a column name: without one there is nothing to export.
    bool hasColumnName() const;
    // The rows that go into the file, in order.
    std::vector<ExportRow> exportedRows() const;

    // For loading a scheme: no row is exported any more (column names stay) ...
    void clearExportMarks();
    // ... and then a field named by the scheme is exported under the name, or with an empty name
    // loses its column name. Unknown fields change nothing.
    void applySchemeEntry(const QString &field, const QString &columnName);

private:
    std::vector<ExportRow> m_rows;
};
