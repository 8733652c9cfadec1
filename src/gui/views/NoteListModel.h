#pragma once

#include "store/TNotiz.h"

#include <QAbstractTableModel>
#include <QMetaType>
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
    enum Role { RowFactsRole = Qt::UserRole + 1 };

    // What the drawing of a row needs to know about its note and its place, read once per cell
    // from the row's note (RowFactsRole). Icon numbers are those of the category icon list, -1
    // for none.
    struct RowFacts
    {
        bool current = false;
        bool marked = false;
        bool hasFiles = false;
        bool hasPictures = false;
        int privacyIcon = -1;
        int resubmissionIcon = -1;
        // The view is the paper bin or the due resubmissions, where resubmission rows stand out.
        bool resubmissionView = false;
        bool hasResubmission = false;
        // A resubmission nobody has looked at yet.
        bool unreadResubmission = false;
    };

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

    // The date field a click on the date section sorts by, which is also that section's text and
    // the date the section's column shows.
    void setDateSectionField(const QString &field);

private:
    bool viewIsEmpty() const;
    RowFacts rowFacts(int row) const;

    const NoteStore &m_store;
    QString m_emptyText;
    bool m_resubmissionView = false;
    // The date field a click on the date section sorts by, the section's text and the date its
    // column shows: "Geändert" until the header's sort menu switches it to "Erfasst".
    QString m_dateSectionField = QStringLiteral("Geändert");
    NoteField m_dateField = NoteField::LastTime;
};

Q_DECLARE_METATYPE(NoteListModel::RowFacts)
