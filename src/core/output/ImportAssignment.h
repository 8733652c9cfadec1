#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One note field of the import and the columns of the file assigned to it.
struct ImportRow
{
    QString field;
    QStringList items; // column items, in the order they were assigned
};

// Which columns of the import file go into which note field. A column is named by its item,
// "Titel {F1}": the text of the file's first line in that column and the column number. An item is
// either free or assigned to exactly one field.
class ImportAssignment
{
public:
    // The item of the column `column` (from 1) whose first-line text is `text`.
    static QString columnItem(const QString &text, int column);
    // The text before " {F", upper case, as the automatic assignment compares it.
    static QString itemName(const QString &item);
    // The number between "{F" and "}"; 0 when there is none.
    static int itemColumn(const QString &item);

    // The twelve note fields, nothing assigned, the items free.
    explicit ImportAssignment(const QStringList &items = {});

    // Free items, sorted.
    const QStringList &freeItems() const { return m_free; }
    const std::vector<ImportRow> &rows() const { return m_rows; }
    // A row's items joined by "+".
    QString rowText(int row) const;
    bool hasAssignment() const;

    // Moves a free item to the end of a row's items.
    void assign(int freeItem, int row);
    // The last item of a row becomes free again; it is returned (to be selected), none when the row
    // had none.
    std::optional<QString> free(int row);
    void freeAll();
    // Again and again the free items are scanned from the top; an item whose name equals the name
    // of a field without assignment, or else is contained in it, goes to the first such field.
    // Ends when a whole scan assigns nothing.
    void assignAll();
    // Assigns the free item of a column to a field by name; false when there is no such field or
    // free item.
    bool assignColumn(const QString &field, int column);

    // The row a typed character jumps to: the next one below `current` whose field begins with it
    // (upper case), wrapping round to the top; `current` when no field does.
    int rowForKey(QChar typed, int current) const;

private:
    void addFree(const QString &item);
    int rowOfField(const QString &field) const;

    QStringList m_free;
    std::vector<ImportRow> m_rows;
};
