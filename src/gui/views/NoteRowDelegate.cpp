#include "NoteRowDelegate.h"

#include "app/WindowUtilities.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

// The current row stands out in grey, marked notes in red, resubmissions in blue.
const QColor CurrentBackground(128, 128, 128);
const QColor MarkedText(Qt::red);
const QColor ResubmissionText(Qt::blue);
const QColor GridColorText(Qt::black);
const QColor EvenRowBackground(Qt::white);

// Icons of the category icon list.
constexpr int FilesIcon = 25;
constexpr int CurrentFilesIcon = 34;
constexpr int PicturesIcon = 37;

constexpr QSize IconSize(16, 16);
// The title starts right of the file or picture mark; the date keeps a little gap to the title.
constexpr int TitleIndent = 23;
constexpr int DateIndent = 3;
constexpr int LeftMarkX = 2;
// Room kept at the right of the title for one mark, or for two when files and pictures both are.
constexpr int OneMarkRoom = 21;
constexpr int TwoMarksRoom = 41;
constexpr int TextTop = 2;
constexpr int TallTextTop = 3;

void drawLine(QPainter *painter, const QRect &cell, int x, int y, const QString &text)
{
    const QRect area(QPoint(x, y), cell.bottomRight());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

NoteRowDelegate::NoteRowDelegate(const QVector<QIcon> &icons, QObject *parent)
    : QStyledItemDelegate(parent), m_icons(icons)
{
}

NoteRowDelegate::Look NoteRowDelegate::rowLook(const NoteListModel::RowFacts &facts, int row, bool highlighted,
                                               const Options &options, const QPalette &palette)
{
    const QColor windowText = palette.color(QPalette::WindowText);
    Look look{windowText, QColor()};
    if (options.gridColors) {
        if (facts.current)
            look.text = GridColorText;
        else if (row > 0)
            look.background = row % 2 == 0 ? EvenRowBackground : palette.color(QPalette::ToolTipBase);
    }
    if (facts.marked) {
        look.text = MarkedText;
        if (facts.current)
            look.background = CurrentBackground;
        return look;
    }
    if (facts.current) {
        look.background = CurrentBackground;
    } else {
        if (facts.resubmissionView) {
            look.text = ResubmissionText;
            // An unread resubmission is one step heavier than a read one.
            if (facts.hasResubmission) {
                look.bold = facts.unreadResubmission || options.boldFont;
                look.italic = facts.unreadResubmission && options.boldFont;
            }
        }
    }
    if (highlighted)
        look.text = palette.color(QPalette::HighlightedText);
    return look;
}

QVector<NoteRowDelegate::Mark> NoteRowDelegate::marks(const NoteListModel::RowFacts &facts, int cellWidth,
                                                      int textTop)
{
    // Marks sit one pixel below the text, except those beside a file mark's own row.
    const int markTop = textTop + 1;
    const bool privacy = facts.privacyIcon >= 0;
    const bool resubmission = facts.resubmissionIcon >= 0;
    QVector<Mark> result;
    const auto add = [&result](bool shown, int icon, int x, int y) {
        if (shown)
            result.append({icon, QPoint(x, y)});
    };
    if (!facts.hasFiles) {
        add(facts.hasPictures, PicturesIcon, LeftMarkX, markTop);
        add(privacy, facts.privacyIcon, cellWidth - 20, markTop);
        add(resubmission, facts.resubmissionIcon, cellWidth - (privacy ? 38 : 20), markTop);
        return result;
    }
    add(true, facts.current ? CurrentFilesIcon : FilesIcon, LeftMarkX, textTop);
    if (privacy) {
        add(true, facts.privacyIcon, cellWidth - 20, textTop);
        add(facts.hasPictures, PicturesIcon, cellWidth - 38, markTop);
        add(resubmission, facts.resubmissionIcon, cellWidth - (facts.hasPictures ? 58 : 38), markTop);
    } else {
        add(facts.hasPictures, PicturesIcon, cellWidth - 18, markTop);
        add(resubmission, facts.resubmissionIcon, cellWidth - 38, markTop);
    }
    return result;
}

int NoteRowDelegate::titleWidth(const NoteListModel::RowFacts &facts, int cellWidth)
{
    return titleWidth(facts, cellWidth, marks(facts, cellWidth, 0));
}

int NoteRowDelegate::titleWidth(const NoteListModel::RowFacts &facts, int cellWidth, const QVector<Mark> &marks)
{
    int width = cellWidth - (facts.hasFiles && facts.hasPictures ? TwoMarksRoom : OneMarkRoom);
    // The marks at the right end of the cell are not drawn over: the title ends before them.
    for (const Mark &mark : marks) {
        if (mark.at.x() > TitleIndent)
            width = std::min(width, mark.at.x() - TitleIndent - 2);
    }
    return width;
}

int NoteRowDelegate::textTop(const Options &options)
{
    return options.tallRows ? TallTextTop : TextTop;
}

void NoteRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect;
    const int top = cell.top() + textTop(m_options);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant factsValue = index.data(NoteListModel::RowFactsRole);
    painter->save();
    if (!factsValue.isValid()) {
        // The row of an empty view only explains why it is empty, across the whole row (the list
        // spans its one cell over both columns).
        painter->fillRect(cell, option.palette.base());
        painter->setPen(option.palette.color(QPalette::WindowText));
        drawLine(painter, cell, cell.left() + TitleIndent, top,
                 FitText(cell.width() - TitleIndent, option.fontMetrics, text));
        painter->restore();
        return;
    }
    const auto facts = factsValue.value<NoteListModel::RowFacts>();
    const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const Look look = rowLook(facts, index.row(), highlighted, m_options, option.palette);
    painter->fillRect(cell, look.background.isValid() ? QBrush(look.background) : option.palette.base());
    QFont font = option.font;
    font.setBold(look.bold);
    font.setItalic(look.italic);
    painter->setFont(font);
    painter->setPen(look.text);
    const QFontMetrics metrics(font);
    if (index.column() == NoteListModel::DateColumn) {
        drawLine(painter, cell, cell.left() + DateIndent, top, FitText(cell.width(), metrics, text));
        painter->restore();
        return;
    }
    const QVector<Mark> rowMarks = marks(facts, cell.width(), textTop(m_options));
    drawLine(painter, cell, cell.left() + TitleIndent, top,
             FitText(titleWidth(facts, cell.width(), rowMarks), metrics, text));
    for (const Mark &mark : rowMarks) {
        if (mark.icon < m_icons.size())
            m_icons[mark.icon].paint(painter, QRect(cell.topLeft() + mark.at, IconSize));
    }
    painter->restore();
}
