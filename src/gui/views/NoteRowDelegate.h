#pragma once

#include "NoteListModel.h"

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QVector>

class QPalette;

// Draws the note list's cells: the title with the row's marks (files, pictures, privacy screen,
// resubmission) around it, the date the date section names, and the colours that tell marked,
// current and unread rows apart. Everything it needs about a row comes from the model's
// RowFactsRole; the decisions are static functions of those facts, so they can be checked without
// painting.
class NoteRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The display settings the rows follow.
    struct Options
    {
        bool gridColors = false; // alternate row colours
        bool boldFont = false;   // resubmission rows drawn heavier
        bool tallRows = false;   // cell lines with the large font: the text sits one pixel lower
    };

    // How a row is drawn. An invalid background leaves the grid's own base colour.
    struct Look
    {
        QColor text;
        QColor background;
        bool bold = false;
        bool italic = false;
    };

    // One mark of the title cell: an icon of the category icon list and its top-left corner,
    // relative to the cell.
    struct Mark
    {
        int icon;
        QPoint at;
        bool operator==(const Mark &other) const = default;
    };

    explicit NoteRowDelegate(const QVector<QIcon> &icons, QObject *parent = nullptr);

    void setOptions(const Options &options) { m_options = options; }

    // The colours and style of a row; `highlighted` when the cell is selected or has the focus.
    static Look rowLook(const NoteListModel::RowFacts &facts, int row, bool highlighted, const Options &options,
                        const QPalette &palette);
    // The marks of a title cell `cellWidth` pixels wide, in drawing order.
    static QVector<Mark> marks(const NoteListModel::RowFacts &facts, int cellWidth, int textTop);
    // How wide the title may be in a title cell `cellWidth` pixels wide: the marks keep their room.
    static int titleWidth(const NoteListModel::RowFacts &facts, int cellWidth);
    // The distance of the text from the top of its cell.
    static int textTop(const Options &options);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static int titleWidth(const NoteListModel::RowFacts &facts, int cellWidth, const QVector<Mark> &marks);

    const QVector<QIcon> &m_icons;
    Options m_options;
};
