#pragma once

#include <QAbstractTableModel>
#include <QString>

class NoteStore;

// The note list's rows over the store's view list. Nothing is copied per note: every cell is read
// from the note its row shows (RowToIndex) when the view asks for it, so filling a view of the
// whole collection costs the model nothing. An empty view still has one row, which carries the
// text that explains the empty category.
class NoteListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TitleColumn, DateColumn, ColumnCount };

    explicit NoteListModel(const NoteStore &store, QObject *parent = nullptr);

    // What the empty row says when the view of this category is empty; empty for most categories.
    static QString emptyViewText(const QString &categoryPath);

    // The view list or the sort settings changed: every row is read anew. `categoryPath` is the
    // category the view shows, for the empty row's text.
    void refresh(const QString &categoryPath);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool viewIsEmpty() const;

    const NoteStore &m_store;
    QString m_emptyText;
    // The date field a click on the date section sorts by, and the section's text: "Geändert"
    // until the header's sort menu switches it to "Erfasst".
    QString m_dateSectionField = QStringLiteral("Geändert");
};
