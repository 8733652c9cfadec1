/*
 * Builds a dialog that shows the open file's text blocks as a single-column table and shows the
 * selected block's text below it. A search field jumps to the first block whose name starts with
 * what is typed. Add, edit and delete change m_blocks, rebuild the whole table with fillList, and
 * reselect through selectRow, which always refreshes the shown text. insertText() returns that
 * shown text, and the dialog's window placement is saved on every way of closing.
 */
#include "Tf_Textbau.h"

#include "Tf_TBauEd.h"
#include "Interaction.h"
#include "app/WindowPlacementIO.h"
#include "app/WindowUtilities.h"
#include "editing/TextBlockTexts.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QString FindLabel = QStringLiteral("Suche:");
const QString ListLabel = QStringLiteral("Textbausteinliste:");
const QString TextLabel = QStringLiteral("Inhalt:");
const QString InsertButton = QStringLiteral("Einfügen");
const QString AddButton = QStringLiteral("Neu");
const QString EditButton = QStringLiteral("Bearbeiten");
const QString DeleteButton = QStringLiteral("Löschen");
const QString CloseButton = QStringLiteral("Schließen");

// Auto-default is switched off so that Enter does not press whichever button has focus, leaving it
// to reach sInsert, the one default button.
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAutoDefault(false);
    return result;
}

QLabel *labelFor(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}
} // namespace

// m_blocks is built from the store. sgTxtList starts with no rows and one column, and fillList
// sets its row count.
Tf_Textbau::Tf_Textbau(NoteStore &store, Interaction &ui, ModalRunner runModal, SettingsFile &settings,
                       const QFont &editorFont, QWidget *parent)
    : QDialog(parent), m_blocks(store), m_ui(ui), m_runModal(std::move(runModal)), m_settings(settings),
      m_editorFont(editorFont), edFind(new QLineEdit(this)), sgTxtList(new QTableWidget(0, 1, this)),
      mTxt(new QPlainTextEdit(this)), sInsert(button(InsertButton, "sInsert", this)),
      sAdd(button(AddButton, "sAdd", this)), sEdit(button(EditButton, "sEdit", this)),
      sDelete(button(DeleteButton, "sDelete", this)), sClose(button(CloseButton, "sClose", this))
{
    setObjectName(QStringLiteral("f_Textbau"));
    setWindowTitle(TextBlockTexts::InsertCaption);
    edFind->setObjectName(QStringLiteral("edFind"));
    sgTxtList->setObjectName(QStringLiteral("sgTxtList"));
    // The table has no headers, no grid and no in-place editing, and selects whole rows one at a
    // time, so it behaves like a plain list of names.
    sgTxtList->horizontalHeader()->hide();
    sgTxtList->verticalHeader()->hide();
    sgTxtList->horizontalHeader()->setStretchLastSection(true);
    sgTxtList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgTxtList->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTxtList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTxtList->setShowGrid(false);
    mTxt->setObjectName(QStringLiteral("mTxt"));
    mTxt->setReadOnly(true);
    sInsert->setDefault(true);

    // The list and the text share the height equally; both take the full width.
    auto *lists = new QVBoxLayout;
    lists->addWidget(labelFor(FindLabel, edFind, this));
    lists->addWidget(edFind);
    lists->addWidget(labelFor(ListLabel, sgTxtList, this));
    lists->addWidget(sgTxtList, 1);
    lists->addWidget(labelFor(TextLabel, mTxt, this));
    lists->addWidget(mTxt, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {sInsert, sAdd, sEdit, sDelete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(sClose);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    connect(edFind, &QLineEdit::textChanged, this, &Tf_Textbau::edFindChange);
    connect(sgTxtList, &QTableWidget::currentCellChanged, this, &Tf_Textbau::showText);
    // A double click accepts only on a row that is a real block, the same check Insert relies on.
    connect(sgTxtList, &QTableWidget::cellDoubleClicked, this, [this] {
        if (currentRow() >= 0)
            accept();
    });
    connect(sInsert, &QPushButton::clicked, this, &QDialog::accept);
    connect(sAdd, &QPushButton::clicked, this, &Tf_Textbau::sAddClick);
    connect(sEdit, &QPushButton::clicked, this, &Tf_Textbau::sEditClick);
    connect(sDelete, &QPushButton::clicked, this, &Tf_Textbau::sDeleteClick);
    connect(sClose, &QPushButton::clicked, this, &QDialog::reject);

    // With no blocks, selectRow(0) selects nothing but still clears the text, and updateButtons
    // then disables Insert, Edit and Delete.
    fillList();
    selectRow(0);
    updateButtons();
    setMinimumSize(163, 325);
    resize(420, 420);
    ApplyStandardFont(this);
    edFind->setFocus();
    // Without a stored placement the dialog opens centred on its parent, as Qt places it.
    LoadWindowPlacement(this, m_settings, TextBlockTexts::PlacementKey, false);
}

QString Tf_Textbau::insertText() const
{
    return mTxt->toPlainText();
}

// Accept, reject and Escape all pass through done(), so the placement is saved whichever way the
// dialog closes.
void Tf_Textbau::done(int result)
{
    SaveWindowPlacement(this, m_settings, TextBlockTexts::PlacementKey, m_ui);
    QDialog::done(result);
}

// When no name starts with the typed text, the row gives -1 and the current selection stays where
// it was.
void Tf_Textbau::edFindChange(const QString &typed)
{
    const int row = m_blocks.findBeginning(typed);
    if (row >= 0)
        selectRow(row);
}

// add() returns the new block's row. That row is selected after the rebuild, and the buttons are
// updated because the list may have been empty before.
void Tf_Textbau::sAddClick()
{
    Tf_TBauEd editor(TextBlockTexts::AddCaption, QString(), QString(), m_editorFont, this);
    if (m_runModal(editor) != QDialog::Accepted)
        return;
    const int row = m_blocks.add(editor.name(), editor.text());
    fillList();
    selectRow(row);
    updateButtons();
}

// The editor starts with the text shown in mTxt, which is the current block's text. The buttons
// are not updated, since the number of blocks does not change.
void Tf_Textbau::sEditClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    Tf_TBauEd editor(TextBlockTexts::EditCaption, m_blocks.name(row), mTxt->toPlainText(), m_editorFont, this);
    if (m_runModal(editor) != QDialog::Accepted)
        return;
    // replace() returns the row the edited block now occupies, which may differ from `row`, and
    // that row is selected after the rebuild.
    const int newRow = m_blocks.replace(row, editor.name(), editor.text());
    fillList();
    selectRow(newRow);
}

void Tf_Textbau::sDeleteClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    if (m_ui.ask(TextBlockTexts::deleteQuestion(m_blocks.name(row)), Interaction::Buttons::YesNo,
                 Interaction::Icon::Question, TextBlockTexts::DeleteCaption) != Interaction::Answer::Yes)
        return;
    m_blocks.remove(row);
    fillList();
    // Selects the same row, or the new last row. For example, deleting row 2 of 3 selects min(2,
    // 1) = 1. Deleting the only block gives min(0, -1) = -1, so nothing is selected and the text
    // is cleared.
    selectRow(std::min(row, m_blocks.count() - 1));
    updateButtons();
}

void Tf_Textbau::fillList()
{
    // Signals are blocked while the rows are rebuilt, so currentCellChanged does not call showText
    // part-way through. Every caller follows this with selectRow.
    const QSignalBlocker quiet(sgTxtList);
    const QStringList names = m_blocks.names();
    sgTxtList->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row)
        sgTxtList->setItem(row, 0, new QTableWidgetItem(names.at(row)));
}

// A row outside the table leaves the selection unchanged, but the shown text is still refreshed.
void Tf_Textbau::selectRow(int row)
{
    if (row >= 0 && row < sgTxtList->rowCount()) {
        sgTxtList->setCurrentCell(row, 0);
        sgTxtList->scrollToItem(sgTxtList->item(row, 0));
    }
    showText();
}

void Tf_Textbau::showText()
{
    const int row = currentRow();
    mTxt->setPlainText(row >= 0 ? m_blocks.text(row) : QString());
}

void Tf_Textbau::updateButtons()
{
    const bool any = !m_blocks.isEmpty();
    sInsert->setEnabled(any);
    sEdit->setEnabled(any);
    sDelete->setEnabled(any);
}

// Returns -1 when the table's current row is not a valid index into m_blocks, so callers never ask
// m_blocks for a missing row.
int Tf_Textbau::currentRow() const
{
    const int row = sgTxtList->currentRow();
    return row >= 0 && row < m_blocks.count() ? row : -1;
}
