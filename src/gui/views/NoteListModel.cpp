#include "NoteListModel.h"

#include "app/GermanDates.h"
#include "store/NoteStore.h"
#include "views/CategoryNames.h"

#include <QColor>

namespace {

const QString TitleHeader = QStringLiteral("Stichwort");
const QString NoDueResubmissions = QStringLiteral("Keine fälligen Wiedervorlagen vorhanden.");
const QString PaperBinEmpty = QStringLiteral("Der Papierkorb ist leer.");
const QString InboxEmpty = QStringLiteral("Der Ordner \"Eingang\" ist leer.");

// Marked notes stand out in red, whichever row they are on.
const QColor MarkedText(Qt::red);

} // namespace

NoteListModel::NoteListModel(const NoteStore &store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store)
{
}

QString NoteListModel::emptyViewText(const QString &categoryPath)
{
    if (categoryPath == CategoryNames::Resubmissions)
        return NoDueResubmissions;
    if (categoryPath == CategoryNames::PaperBin)
        return PaperBinEmpty;
    if (categoryPath == CategoryNames::Inbox)
        return InboxEmpty;
    return QString();
}

void NoteListModel::refresh(const QString &categoryPath)
{
    beginResetModel();
    m_emptyText = emptyViewText(categoryPath);
    endResetModel();
}

bool NoteListModel::viewIsEmpty() const
{
    return m_store.view().isEmpty();
}

int NoteListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return viewIsEmpty() ? 1 : m_store.view().count();
}

int NoteListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NoteListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (viewIsEmpty()) {
        if (role == Qt::DisplayRole && index.column() == TitleColumn)
            return m_emptyText;
        return {};
    }
    const TNotiz &note = m_store.notes()[m_store.RowToIndex(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == TitleColumn)
            return note.Stichwort;
        // Always the creation date; the section's text names the date a click sorts by.
        return GermanDates::stampAsDate(note.CreateTime);
    case Qt::ForegroundRole:
        if (note.Marked)
            return MarkedText;
        return {};
    default:
        return {};
    }
}

QVariant NoteListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == TitleColumn)
        return TitleHeader;
    if (section == DateColumn)
        return m_dateSectionField;
    return {};
}

Qt::ItemFlags NoteListModel::flags(const QModelIndex &index) const
{
    // The empty row is only a message: it cannot be selected.
    if (!index.isValid() || viewIsEmpty())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
