/*
 * Lets the user pick and order toolbar entries. The entries loaded from the buttons file fill a
 * ToolbarChoice, which the list shows through a delegate that draws a check box, a separator mark
 * and the caption. Ticking an item writes into the choice by row. The arrow buttons move the
 * current entry within the choice and rebuild the whole list from it. On OK the checked names go
 * to the buttons file first, then the tab-strip and button-size switches go to the settings, and
 * fileTabsShown reports the tab-strip choice.
 */
#include "Tf_SymbolBar.h"

#include "Interaction.h"
#include "OptionsTexts.h"
#include "app/AppSettings.h"
#include "app/Texts.h"
#include "app/ToolbarFile.h"
#include "app/ToolbarItems.h"
#include "app/WidgetBuilding.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// Every row is this high, whatever the base delegate measures; with uniform item sizes the list
// needs no per-row measuring.
constexpr int RowHeight = 16;
constexpr int ClearFrom = 20;
// Horizontal offsets from the row's left edge: the separator mark fills the 6 pixels from 24 to
// 30, and the caption starts at 30.
constexpr int SeparatorMarkAt = 24;
constexpr int CaptionAt = 30;
const QString SeparatorMark = QStringLiteral("|");
// An entry whose stored name contains this, in any case, is drawn as a separator with the mark
// before its caption.
const QString SeparatorNamePart = QStringLiteral("Bevel");

// A row of the list: its check box, a "|" for a separator, and the entry's caption.
class EntryDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The style draws the row background from a copy with the text cleared, so the caption is
        // not painted twice; the check box and the texts are drawn by hand below.
        QStyleOptionViewItem box = option;
        initStyleOption(&box, index);
        box.text.clear();
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &box, painter, option.widget);
        QStyleOptionViewItem check = box;
        check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, option.widget);
        // The check indicator gets no focus frame, and its on or off state comes from the item's
        // check role.
        check.state = check.state & ~QStyle::State_HasFocus;
        check.state |=
            index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, option.widget);

        painter->save();
        // Selected rows use the highlighted text colour so that the caption stays readable on the
        // selection.
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        const QRect row = option.rect;
        // The stored entry name, not the shown caption, decides whether the row is a separator.
        const QString name = index.data(Qt::UserRole).toString();
        if (name.contains(SeparatorNamePart, Qt::CaseInsensitive))
            painter->drawText(QRect(row.left() + SeparatorMarkAt, row.top() + 1, CaptionAt - SeparatorMarkAt,
                                    row.height() - 1),
                              Qt::AlignLeft | Qt::AlignVCenter, SeparatorMark);
        painter->drawText(
            QRect(row.left() + CaptionAt, row.top() + 1, row.width() - CaptionAt, row.height() - 1),
            Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Widened by CaptionAt to leave room for the check box and mark before the caption; the
        // height is always RowHeight.
        return {QStyledItemDelegate::sizeHint(option, index).width() + CaptionAt, RowHeight};
    }
};

} // namespace

using WidgetBuilding::named;

// m_choice is initialised from m_buttonsFile, which the class declares before it and which is
// therefore already set; the parameter has been moved from by then and must not be read here.
Tf_SymbolBar::Tf_SymbolBar(AppSettings &settings, Interaction &ui, QString buttonsFile, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_ui(ui), m_buttonsFile(std::move(buttonsFile)),
      m_choice(ToolbarFile::load(m_buttonsFile).lines),
      clbButtons(named(new QListWidget(this), "clbButtons")), sbUp(named(new QToolButton(this), "sbUp")),
      sbDown(named(new QToolButton(this), "sbDown")),
      cbBigButtons(named(new QCheckBox(OptionsTexts::BigButtons, this), "cbBigButtons")),
      cbShowFiles(named(new QCheckBox(OptionsTexts::ShowFiles, this), "cbShowFiles"))
{
    setObjectName(QStringLiteral("f_SymbolBar"));
    setWindowTitle(OptionsTexts::SymbolBarCaption);
    clbButtons->setItemDelegate(new EntryDelegate(clbButtons));
    clbButtons->setUniformItemSizes(true);
    sbUp->setArrowType(Qt::UpArrow);
    sbDown->setArrowType(Qt::DownArrow);
    connect(sbUp, &QToolButton::clicked, this, &Tf_SymbolBar::sbUpClick);
    connect(sbDown, &QToolButton::clicked, this, &Tf_SymbolBar::sbDownClick);
    // Only the user's changes arrive here: showEntries blocks the list's signals while it builds
    // items, so setting their check states does not write back into the choice.
    connect(clbButtons, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        m_choice.setChecked(clbButtons->row(item), item->checkState() == Qt::Checked);
    });
    // The first entry starts as current; with an empty choice row 0 does not exist and no row is
    // selected.
    showEntries(0);
    cbShowFiles->setChecked(m_settings.showFileHeader());
    cbBigButtons->setChecked(m_settings.bigToolbarButtons());

    auto *explanation = new QLabel(OptionsTexts::SymbolBarExplanation, this);
    explanation->setWordWrap(true);
    auto *sizeExplanation = new QLabel(OptionsTexts::SymbolBarSizeExplanation, this);
    sizeExplanation->setWordWrap(true);
    auto *arrows = new QVBoxLayout;
    arrows->addWidget(sbUp);
    arrows->addWidget(sbDown);
    arrows->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(explanation);
    right->addWidget(sizeExplanation);
    right->addWidget(cbBigButtons);
    right->addWidget(cbShowFiles);
    right->addStretch();
    auto *body = new QHBoxLayout;
    body->addWidget(clbButtons);
    body->addLayout(arrows);
    body->addLayout(right, 1);

    QHBoxLayout *buttons = OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel);
    auto *bnHelp = named(new QPushButton(OptionsTexts::Help, this), "bnHelp");
    buttons->addWidget(bnHelp);
    connect(bnHelp, &QPushButton::clicked, this, &Tf_SymbolBar::helpRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    ApplyStandardFont(this);
    // A fixed border: the list shows every item without scrolling far.
    setFixedSize(sizeHint().expandedTo(QSize(520, 400)));
}

void Tf_SymbolBar::showEntries(int currentRow)
{
    // The old items are destroyed and rebuilt from m_choice each time, so the list always mirrors
    // the choice; the blocker lasts to the end of the function, setCurrentRow included.
    const QSignalBlocker quiet(clbButtons);
    clbButtons->clear();
    for (const ToolbarChoice::Entry &entry : m_choice.entries()) {
        auto *item = new QListWidgetItem(ToolbarItems::ButtonCaption(entry.name), clbButtons);
        // The entry name is kept in UserRole for the delegate, while the display text is its
        // caption.
        item->setData(Qt::UserRole, entry.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    clbButtons->setCurrentRow(currentRow);
}

void Tf_SymbolBar::sbUpClick()
{
    // moveUp returns the row where the entry ends up, which becomes current again, so repeated
    // clicks keep moving the same entry; with no current row nothing happens.
    if (const int row = clbButtons->currentRow(); row >= 0)
        showEntries(m_choice.moveUp(row));
}

void Tf_SymbolBar::sbDownClick()
{
    // As with moving up, the returned row keeps the moved entry current.
    if (const int row = clbButtons->currentRow(); row >= 0)
        showEntries(m_choice.moveDown(row));
}

void Tf_SymbolBar::accept()
{
    // Nothing is taken over unless the list is stored: the dialog stays open to try again.
    if (const Status stored = ToolbarFile::write(m_buttonsFile, m_choice.checkedNames()); !stored) {
        m_ui.warn(OptionsTexts::ToolbarNotStored + QStringLiteral("\n\n") + stored.error());
        return;
    }
    // The settings switches are written only after the buttons file was stored; if their commit
    // fails, a warning appears but the dialog still closes.
    SettingsFile::Transaction settingsWrite(m_settings.file());
    (void)m_settings.setShowFileHeader(cbShowFiles->isChecked());
    (void)m_settings.setBigToolbarButtons(cbBigButtons->isChecked());
    WarnOnFailure(m_ui, settingsWrite.commit());
    // Sent on every OK, whether or not the switch changed.
    emit fileTabsShown(cbShowFiles->isChecked());
    QDialog::accept();
}
