/*
 * Presents the store's view list as a two-column table without copying notes: each cell is read
 * from the note its row maps to, at the moment the view asks for it. An empty view becomes a
 * single message row. Its title cell carries a text chosen from the category path given to
 * refresh, and the row has no flags, so it cannot be selected. Besides display text, each row
 * answers RowFactsRole with the marks, privacy and resubmission facts its delegate draws. The date
 * column shows the field set by setDateSectionField, which is also the header text the panel reads
 * back to sort.
 */
#include "NoteListModel.h"

#include "app/GermanDates.h"
#include "reminders/ResubmissionEntry.h"
#include "store/NoteStore.h"
#include "views/CategoryNames.h"

namespace {

const QString TitleHeader = QStringLiteral("Stichwort");
const QString NoDueResubmissions = QStringLiteral("Keine fälligen Wiedervorlagen vorhanden.");
const QString PaperBinEmpty = QStringLiteral("Der Papierkorb ist leer.");
const QString InboxEmpty = QStringLiteral("Der Ordner \"Eingang\" ist leer.");

// Icons of the category icon list that mark a row.
constexpr int PrivacyWithPassword = 27;
constexpr int PrivacyWithoutPassword = 62;
constexpr int PresentAgain = 67;   // the resubmission shows the note again
constexpr int MoveToPaperBin = 68; // the resubmission moves it to the paper bin

} // namespace

NoteListModel::NoteListModel(const NoteStore &store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store)
{
}

QString NoteListModel::emptyViewText(const QString &categoryPath)
{
    // Only the resubmissions, the paper bin and the inbox have a message; for every other path the
    // message row stays blank.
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
    // Both values change inside the reset, so attached views ask for every row and header again
    // only after they are set.
    beginResetModel();
    m_emptyText = emptyViewText(categoryPath);
    // Set for the paper bin and for the resubmissions, where rows with a resubmission are drawn
    // apart from the rest.
    m_resubmissionView =
        categoryPath == CategoryNames::PaperBin || categoryPath == CategoryNames::Resubmissions;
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
    // An empty view reports one row, the message, so a top-level count is never zero.
    return viewIsEmpty() ? 1 : m_store.view().count();
}

int NoteListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NoteListModel::data(const QModelIndex &index, int role) const
{
    // The bound is the top-level row count, so an index past the current view yields nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (viewIsEmpty()) {
        if (role == Qt::DisplayRole && index.column() == TitleColumn)
            return m_emptyText;
        return {};
    }
    // RowToIndex maps the table row to the note's collection index, so the row order can differ
    // from the view's order, for example when the list is read from the other end.
    const TNotiz &note = m_store.notes()[m_store.RowToIndex(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == TitleColumn)
            return note.Stichwort;
        // The date the section's text names, so that a list sorted by it shows its order.
        return GermanDates::stampAsDate(GetNoteField(m_dateField, note));
    case RowFactsRole:
        return QVariant::fromValue(rowFacts(index.row()));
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

NoteListModel::RowFacts NoteListModel::rowFacts(int row) const
{
    // The view position is needed both to find the note and to compare it with the current
    // position.
    const int position = m_store.RowToPosition(row);
    const TNotiz &note = m_store.notes()[m_store.view().index(position)];
    RowFacts facts;
    facts.current = position == m_store.view().currentPosition();
    facts.marked = note.Marked;
    facts.hasFiles = !note.Dateiliste.isEmpty();
    facts.hasPictures = !note.PicturePath.isEmpty();
    // The privacy icon depends on whether the store has a password: PrivacyWithPassword with one,
    // PrivacyWithoutPassword without.
    if (IsPrivate(note))
        facts.privacyIcon = m_store.hasPassword() ? PrivacyWithPassword : PrivacyWithoutPassword;
    facts.resubmissionView = m_resubmissionView;
    const std::optional<ResubmissionEntry> resubmission = ResubmissionEntry::withDate(note.Automation);
    facts.hasResubmission = resubmission.has_value();
    if (resubmission) {
        // presentsAgain chooses between the PresentAgain and MoveToPaperBin icons. The icon and
        // the unread flag are only set when the note's Automation text yields a resubmission with
        // a date.
        facts.resubmissionIcon = resubmission->presentsAgain() ? PresentAgain : MoveToPaperBin;
        facts.unreadResubmission = !resubmission->read;
    }
    return facts;
}

void NoteListModel::setDateSectionField(const QString &field)
{
    // Setting the field already shown emits nothing.
    if (field == m_dateSectionField)
        return;
    m_dateSectionField = field;
    m_dateField = NoteFieldToGet(field);
    emit headerDataChanged(Qt::Horizontal, DateColumn, DateColumn);
    // The whole date column is announced as changed at once; on an empty view this covers only the
    // message row, whose date cell is empty.
    emit dataChanged(index(0, DateColumn), index(rowCount() - 1, DateColumn), {Qt::DisplayRole});
}

Qt::ItemFlags NoteListModel::flags(const QModelIndex &index) const
{
    // The empty row is only a message: it cannot be selected.
    if (!index.isValid() || viewIsEmpty())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
