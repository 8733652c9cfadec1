/*
 * Builds and drives the note list: a search row and a table over NoteListModel, inside a vertical
 * splitter that can also take an info panel. The store's view list holds the current position. The
 * table's current row follows it through selectCurrentRow, and a changed row feeds back through
 * sgNamesClick. lbNamesClick turns the position into the store's current index, the status texts
 * and the currentNoteShown signal. Keys, mouse presses, drags and double clicks arrive through an
 * event filter on the table, its viewport and the search field. Marks, sorting, title editing and
 * the context menu change the store, then redraw rows, recount marks or ask for a rebuilt view
 * through signals.
 */
#include "NoteListPanel.h"

#include "IncrementalSearch.h"
#include "Interaction.h"
#include "NoteListModel.h"
#include "app/AppSettings.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "views/CategoryNames.h"
#include "views/NoteMarks.h"
#include "views/StatusPanelTexts.h"
#include "views/TypeAhead.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDrag>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

const QString SearchLabel = QStringLiteral("&Suchen: ");

const QString SortByName = QStringLiteral("Nach Namen sortieren");
const QString SortByChange = QStringLiteral("Nach Änderungsdatem sortieren");
const QString SortByCreation = QStringLiteral("Nach Erfassungsdatum sortieren");

const QString TitleField = QStringLiteral("Stichwort");
const QString CreationField = QStringLiteral("Erfasst");
const QString ChangeField = QStringLiteral("Geändert");

const QString NothingMarked = QStringLiteral("Es wurde der Befehl aufgerufen, nur markierte Notizen "
                                             "anzuzeigen, es sind\raber in der aktuellen Auswahl "
                                             "keine Notizen markiert!\r\rUm markierte Notizen einer anderen "
                                             "Kategorie bzw. aller\rKategorien anzuzeigen, "
                                             "wählen Sie zunächst eine andere\rKategorie bzw. die Kategorie "
                                             "\"*.* Alle\".\r\rRufen Sie dann den Befehl "
                                             "erneut auf.");
const QString TitleMissing = QStringLiteral("Sie sollten hier einen Text eingeben!");
const QString MarksFilter = QStringLiteral("Markierungsdateien (*.mak *.MAK)");
const QString MarksSuffix = QStringLiteral("MAK");
const QString SaveMarksCaption = QStringLiteral("Markierungen speichern");
const QString RestoreMarksCaption = QStringLiteral("Markierungen wiederherstellen");

// The sort entries of the menu "&Ansicht" and the field each one sorts by.
struct SortEntry
{
    Command command;
    // A reference to one of the namespace strings above, which live for the whole program, so the
    // lambdas in bindSortMenu can capture it by reference.
    const QString &field;
};
const SortEntry SortEntries[] = {
    {Command::sortByTitle, TitleField},
    {Command::sortByCreation, CreationField},
    {Command::sortByChange, ChangeField},
};
const QString ViewMenu = QStringLiteral("Ansicht1");

// The widest text of the date column.
const QString NoteDateSample = QStringLiteral(" AA.AA.AAAA  ");
// Rows of the list: taller with cell lines and the large font.
constexpr int RowHeight = 20;
constexpr int TallRowHeight = 22;
// The title column never vanishes.
constexpr int MinimumTitleColumnWidth = 10;

// How far the mouse moves with the button held before a row is dragged.
constexpr int DragDistance = 10;

} // namespace

// PopSort, m_popup, Edit1 and m_search use hc1, sgNames and txtSuchen, which exist only once
// buildWidgets has returned pnListBack.
NoteListPanel::NoteListPanel(Session &session, const QVector<QIcon> &icons, Interaction &ui, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_model(new NoteListModel(session.store(), this)),
      m_delegate(new NoteRowDelegate(icons, this)), pnListBack(buildWidgets()), PopSort(new QMenu(hc1)),
      m_popup(sgNames), Edit1(new TitleEditor(sgNames->viewport())),
      m_search(new IncrementalSearch(*txtSuchen, session, *this, this))
{
    QTableView *grid = sgNames;
    grid->setModel(m_model);
    grid->setItemDelegate(m_delegate);
    // Any change of the current row, whether by click, key or selectCurrentRow, reaches
    // sgNamesClick, which takes it up as the view's current position.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &NoteListPanel::sgNamesClick);
    // The status texts include whether the file is modified, so they are rebuilt when that state
    // changes.
    connect(&m_session, &Session::modifiedChanged, this, &NoteListPanel::UpdateStatusPanels);
    hc1->setSectionsClickable(true);
    connect(hc1, &QHeaderView::sectionClicked, this, &NoteListPanel::hc1SectionClick);
    buildPopSort();

    // The table receives key presses. Its viewport receives mouse, resize and drag events. The
    // search field receives the focus-in that the S key handling needs.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    // Accepting drops on the viewport lets drag-enter and drag-move events reach the filter, which
    // accepts them.
    grid->viewport()->setAcceptDrops(true);
    txtSuchen->installEventFilter(this);

    connect(Edit1, &TitleEditor::committed, this, &NoteListPanel::commitTitle);
    // An empty title is refused with a message. When the refusal came from Return, the focus also
    // goes back to the list.
    connect(Edit1, &TitleEditor::emptyRefused, this, [this](bool byReturn) {
        refuseEmptyTitle();
        if (byReturn)
            closeTitleEditor();
    });
    connect(Edit1, &TitleEditor::cancelled, this, &NoteListPanel::closeTitleEditor);

    connect(m_popup.bind(NoteListPopup::Edit), &QAction::triggered, this,
            [this] { editTitle(TitleEditKind::ExistingNote); });
    connect(m_popup.bind(NoteListPopup::GoToCategory), &QAction::triggered, this,
            [this] { emit goToCategoryRequested(m_session.store().currentIndex()); });

    // Gives the initial empty view its spanned message row before any file is shown.
    refreshRows();
}

QWidget *NoteListPanel::buildWidgets()
{
    using namespace WidgetBuilding;
    QFrame *back = panel("pnListBack");
    QBoxLayout *rows = tightLayout(new QVBoxLayout(back), Gap);

    pnSuche = panel("pnSuche");
    QBoxLayout *searchRow = tightLayout(new QHBoxLayout(pnSuche));
    lbSuchen = named(new QLabel(SearchLabel), "lbSuchen");
    txtSuchen = named(new QLineEdit, "txtSuchen");
    lbSuchen->setBuddy(txtSuchen);
    searchRow->addWidget(lbSuchen);
    searchRow->addWidget(txtSuchen, 1);
    rows->addWidget(pnSuche);

    pnData = panel("pnData");
    QBoxLayout *dataColumn = tightLayout(new QVBoxLayout(pnData));
    pnDataSplitter = named(new QSplitter(Qt::Vertical), "pnDataSplitter");
    // Neither the list nor an info panel added later can be collapsed away by dragging the
    // splitter.
    pnDataSplitter->setChildrenCollapsible(false);

    Panel3 = panel("Panel3");
    QBoxLayout *listColumn = tightLayout(new QVBoxLayout(Panel3));
    sgNames = named(new QTableView, "sgNames");
    // The rows and the header texts come from the note list's model.
    sgNames->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgNames->setSelectionMode(QAbstractItemView::SingleSelection);
    sgNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per note: a long title is cut at the column's end, not wrapped at a blank.
    sgNames->setWordWrap(false);
    sgNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgNames->verticalHeader()->hide();
    // hc1 is the table's own horizontal header, given a name so it can be found like the other
    // controls.
    hc1 = named(sgNames->horizontalHeader(), "hc1");
    hc1->setHighlightSections(false);
    listColumn->addWidget(sgNames);
    pnDataSplitter->addWidget(Panel3);
    // With stretch factor 1 the list takes any extra height when the splitter grows.
    pnDataSplitter->setStretchFactor(0, 1);

    connect(pnDataSplitter, &QSplitter::splitterMoved, this,
            [this] { m_listHeight = pnDataSplitter->sizes().value(0); });
    dataColumn->addWidget(pnDataSplitter);
    rows->addWidget(pnData, 1);
    return back;
}

void NoteListPanel::refreshCurrentRow()
{
    sgNames->viewport()->update();
    UpdateStatusPanels();
}

void NoteListPanel::readSettings(const AppSettings &settings)
{
    NoteStore &store = m_session.store();
    store.setSortField(settings.sortField());
    store.setTextSortDown(settings.textSortDown());
    m_listHeight = settings.noteListHeight();
    applyDisplaySettings(settings);
}

void NoteListPanel::applyDisplaySettings(const AppSettings &settings)
{
    // Rows are taller with cell lines and the large font.
    const bool gridLines = settings.showGridLines();
    // Both grid lines and the large font are needed for the taller rows; the large font alone
    // keeps RowHeight.
    const bool tallRows = gridLines && settings.largeFont();
    sgNames->setShowGrid(gridLines);
    sgNames->verticalHeader()->setDefaultSectionSize(tallRows ? TallRowHeight : RowHeight);
    setDisplayOptions({settings.showGridColor(), settings.boldFont(), tallRows});
}

void NoteListPanel::writeSettings(AppSettings &settings) const
{
    const NoteStore &store = m_session.store();
    (void)settings.setSortField(store.sortField());
    (void)settings.setTextSortDown(store.textSortDown());
    (void)settings.setNoteListHeight(m_listHeight);
}

void NoteListPanel::applyListHeight()
{
    const int dataHeight = pnData->height();
    // A stored height of zero becomes half the data panel less 80, at least 1. A 500-pixel panel
    // gives 170.
    if (m_listHeight == 0)
        m_listHeight = std::max(1, dataHeight / 2 - 80);
    // The second part gets the rest less the handle, at least 1. With a 500-pixel panel, a
    // 170-pixel list and a 5-pixel handle, it gets 325.
    pnDataSplitter->setSizes(
        {m_listHeight, std::max(1, dataHeight - m_listHeight - pnDataSplitter->handleWidth())});
}

void NoteListPanel::fitColumns()
{
    // The date column is as wide as the sample in the header's font, and the title column takes
    // the rest of the viewport. This runs on each viewport resize.
    const int dateWidth = hc1->fontMetrics().horizontalAdvance(NoteDateSample);
    sgNames->setColumnWidth(1, dateWidth);
    sgNames->setColumnWidth(0, std::max(MinimumTitleColumnWidth, sgNames->viewport()->width() - dateWidth));
}

void NoteListPanel::setInfoPanel(QWidget *panel)
{
    // Shown while the list holds a search result or a filter instead of a category.
    pnDataSplitter->addWidget(panel);
}

void NoteListPanel::setFilterShown(bool shown)
{
    // The flag is only read when the popup's facts are gathered in openPopup.
    m_filterShown = shown;
}

void NoteListPanel::setEnlarged(bool enlarged)
{
    // The note list with its search field gives its room to the pages.
    for (QWidget *widget : {static_cast<QWidget *>(hc1), static_cast<QWidget *>(sgNames),
                            static_cast<QWidget *>(lbSuchen), static_cast<QWidget *>(txtSuchen),
                            static_cast<QWidget *>(Panel3), static_cast<QWidget *>(pnSuche), pnListBack})
        widget->setVisible(!enlarged);
}

void NoteListPanel::focusList()
{
    if (sgNames->isVisible() && sgNames->isEnabled())
        sgNames->setFocus();
}

void NoteListPanel::restartSearch(bool keepText, bool takeFocus)
{
    m_search->restart(keepText, takeFocus);
}

void NoteListPanel::searchFor(const QString &title)
{
    // Setting the text fires the field's textChanged, so IncrementalSearch jumps to the first
    // title with this beginning.
    txtSuchen->setText(title);
}

void NoteListPanel::setSearchHint(const QString &hint)
{
    SetHint(txtSuchen, hint);
}

void NoteListPanel::focusSearchField()
{
    if (txtSuchen->isVisible() && txtSuchen->isEnabled())
        txtSuchen->setFocus();
}

void NoteListPanel::buildPopSort()
{
    PopSort->setObjectName(QStringLiteral("PopSort"));
    // The two date entries switch the date column's field first and then sort by that column, as a
    // header click would.
    connect(PopSort->addAction(SortByName), &QAction::triggered, this, &NoteListPanel::sortByTitleFromHeader);
    connect(PopSort->addAction(SortByChange), &QAction::triggered, this,
            [this] { sortByDateFromHeader(ChangeField); });
    connect(PopSort->addAction(SortByCreation), &QAction::triggered, this,
            [this] { sortByDateFromHeader(CreationField); });
    QHeaderView *header = hc1;
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint &at) { PopSort->popup(header->mapToGlobal(at)); });
}

void NoteListPanel::setDisplayOptions(const NoteRowDelegate::Options &options)
{
    m_delegate->setOptions(options);
    sgNames->viewport()->update();
}

void NoteListPanel::bindSortMenu(MainMenu &menu)
{
    m_menu = &menu;
    for (const SortEntry &entry : SortEntries) {
        const QString &field = entry.field;
        // Each entry sets its field. Rebuilding the view is left to the receiver of
        // sortFieldChanged.
        menu.bind(entry.command, this, [this, &field] { sortBy(field); });
    }
    menu.bind(Command::sortAscending, this, &NoteListPanel::invertSortDirection);
    // The checks are set just before the "Ansicht1" menu opens, so they also reflect sorts made
    // through the header. m_menu must be set first, because updateSortChecks reads it.
    connect(menu.menu(ViewMenu), &QMenu::aboutToShow, this, &NoteListPanel::updateSortChecks);
}

void NoteListPanel::bindMarksMenu(MainMenu &menu, const QString &marksDirectory)
{
    m_marksDirectory = marksDirectory;
    menu.bind(Command::markCurrent, this, [this] { markCurrent(true); });
    menu.bind(Command::unmarkCurrent, this, [this] { markCurrent(false); });
    menu.bind(Command::AlleMarkieren1, this, [this] { setAllMarks(true); });
    menu.bind(Command::unmarkAll, this, [this] { setAllMarks(false); });
    menu.bind(Command::invertMarks, this, &NoteListPanel::invertMarks);
    menu.bind(Command::showMarkedOrAll, this, &NoteListPanel::showMarkedOrAll);
    menu.bind(Command::saveMarks, this, &NoteListPanel::saveMarks);
    menu.bind(Command::restoreMarks, this, &NoteListPanel::restoreMarks);
    // Emitting the state once here gives the commands the state of the view that is already shown.
    EnableNoteCommands(!m_session.store().view().isEmpty());
}

void NoteListPanel::bindSelectButton(QAbstractButton &button)
{
    // The button only shows the state; its click is the command "showMarkedOrAll".
    bnSelect = &button;
    button.setCheckable(true);
    // The button starts in the session's state; later setShowOnlyMarked sets it with its signals
    // blocked.
    button.setChecked(m_session.showsOnlyMarked());
}

void NoteListPanel::updateSortChecks()
{
    const NoteStore &store = m_session.store();
    for (const SortEntry &entry : SortEntries)
        m_menu->action(entry.command)->setChecked(entry.field == store.sortField());
    m_menu->action(Command::sortAscending)->setChecked(store.textSortDown());
}

void NoteListPanel::showResult(const std::vector<int> &found)
{
    // The view is filled with the found collection indices. The empty category path gives an empty
    // result no message text.
    m_session.store().showInView(found);
    showView(QString());
}

void NoteListPanel::showView(const QString &categoryPath)
{
    NoteStore &store = m_session.store();
    ViewList &view = store.view();
    // Any open title editor is closed before the rows change under it.
    Edit1->close();
    // The first row is current, whichever end of the list it shows.
    view.setCurrentPosition(view.isEmpty() ? -1 : store.RowToPosition(0));
    m_categoryPath = categoryPath;
    m_selectionText.clear();
    refreshRows();
    EnableNoteCommands(!view.isEmpty());
    // Shows the first row's note, or with no position clears the table's current index and reports
    // that no note is shown.
    selectCurrentRow();
    // Marks are counted again for the new view.
    Setmarked();
}

void NoteListPanel::clear()
{
    Edit1->close();
    m_session.store().view().setCurrentPosition(-1);
    m_categoryPath.clear();
    m_selectionText.clear();
    refreshRows();
    EnableNoteCommands(false);
    // Everything the list reported is taken back: empty status texts, no marks, and
    // currentNoteShown(-1), which also empties the search field.
    emit statusTextsChanged(QString(), QString());
    m_session.setMarkedCount(0);
    emit markedCountCleared();
    emit currentNoteShown(-1);
}

void NoteListPanel::refreshRows()
{
    m_model->refresh(m_categoryPath);
    // The one row of an empty view explains why it is empty, in a text longer than the title
    // column: it takes the whole row.
    QTableView *grid = sgNames;
    // Spans are cleared every time, so a view that has gained notes loses the span of its former
    // message row.
    grid->clearSpans();
    if (m_session.store().view().isEmpty())
        grid->setSpan(0, NoteListModel::TitleColumn, 1, NoteListModel::ColumnCount);
}

int NoteListPanel::currentNoteId() const
{
    return m_session.store().currentNoteId();
}

std::optional<QString> NoteListPanel::showNoteWithId(int id)
{
    const NoteCollection &notes = m_session.store().notes();
    for (int index = 0; index < notes.count(); ++index) {
        if (notes[index].ID == id)
            return showNoteAt(index) ? std::optional(notes[index].Stichwort) : std::nullopt;
    }
    return std::nullopt;
}

bool NoteListPanel::showNoteAt(int collectionIndex)
{
    ViewList &view = m_session.store().view();
    const int position = view.positionOfIndex(collectionIndex);
    // A note outside the view has no position; nothing changes and false is returned.
    if (position < 0)
        return false;
    view.setCurrentPosition(position);
    selectCurrentRow();
    return true;
}

void NoteListPanel::selectCurrentRow()
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    QTableView *grid = sgNames;
    if (position < 0) {
        // With no current position the table's current index is cleared, and lbNamesClick reports
        // that no note is shown.
        grid->selectionModel()->clearCurrentIndex();
        lbNamesClick();
        return;
    }
    // The row mapping is its own inverse: the row of a position is found like the position of a row.
    const QModelIndex row = m_model->index(store.RowToPosition(position), NoteListModel::TitleColumn);
    // Compared before setCurrentIndex, because afterwards the current row is always the target
    // row.
    const bool rowUnchanged = grid->currentIndex().row() == row.row();
    grid->selectionModel()->setCurrentIndex(row,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(row);
    // A new current row shows its note through the selection; the row that was current already
    // changes nothing, so its note is taken up here.
    if (rowUnchanged)
        sgNamesClick();
}

void NoteListPanel::showRow(int row)
{
    NoteStore &store = m_session.store();
    // The last row is left alone: after a move it may show nothing or another view's note.
    if (row < 0 || row >= store.view().count() - 1)
        return;
    // With five rows only rows 0 to 3 pass; row 4, negative rows and an empty view return.
    store.view().setCurrentPosition(store.RowToPosition(row));
    selectCurrentRow();
}

void NoteListPanel::sgNamesClick()
{
    NoteStore &store = m_session.store();
    const QModelIndex current = sgNames->currentIndex();
    // The message row of an empty view stands for no note, so its row is never taken as a
    // position.
    if (!store.view().isEmpty() && current.isValid())
        store.view().setCurrentPosition(store.RowToPosition(current.row()));
    lbNamesClick();
}

void NoteListPanel::lbNamesClick()
{
    NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    int index = -1;
    // A position out of range shows no note: the selection text is cleared and currentNoteShown
    // carries -1.
    if (position < 0 || position >= store.view().count()) {
        m_selectionText.clear();
    } else {
        index = store.view().index(position);
        // The store's current index follows the view position here, and commands such as the
        // keyword dialog read it.
        store.setCurrentIndex(index);
        m_selectionText = StatusPanelTexts::selectionText(store.notes()[index].Kategorie);
    }
    UpdateStatusPanels();
    emit currentNoteShown(index);
    // Redrawn so the current-row marking (RowFacts::current) moves to the new row.
    sgNames->viewport()->update();
}

void NoteListPanel::UpdateStatusPanels()
{
    const NoteStore &store = m_session.store();
    // With no notes at all in the collection, both status texts are empty.
    if (store.notes().isEmpty()) {
        emit statusTextsChanged(QString(), QString());
        return;
    }
    const int position = store.view().currentPosition();
    // The row number shown counts from 1, and is 0 when nothing is current. A current position at
    // row 4 shows 5.
    const int row = position < 0 ? 0 : store.RowToPosition(position) + 1;
    emit statusTextsChanged(
        StatusPanelTexts::idText(store.isModified(), row, store.view().count(), store.LiveNoteCount()),
        StatusPanelTexts::auswahlText(m_selectionText));
}

void NoteListPanel::Setmarked()
{
    const int count = NoteMarks::countInView(m_session.store(), m_categoryPath == CategoryNames::PaperBin);
    m_session.setMarkedCount(count);
    emit markedCountChanged(count);
}

void NoteListPanel::EnableNoteCommands(bool on)
{
    emit noteCommandsEnabled(on);
}

void NoteListPanel::setShowOnlyMarked(bool on)
{
    m_session.setShowOnlyMarked(on);
    if (bnSelect) {
        // The button's signals are blocked while its check state follows the session, so setting
        // it triggers nothing.
        const QSignalBlocker quiet(bnSelect);
        bnSelect->setChecked(on);
    }
}

void NoteListPanel::bnSelectClick()
{
    // Showing only marked notes when none is marked is switched back and explained, without a
    // rebuild.
    if (m_session.markedCount() == 0 && m_session.showsOnlyMarked()) {
        setShowOnlyMarked(false);
        m_ui.inform(NothingMarked);
        return;
    }
    // Released, the button shows all notes again even when none is marked any more.
    emit viewRebuildRequested();
}

bool NoteListPanel::eventFilter(QObject *watched, QEvent *event)
{
    QTableView *grid = sgNames;
    if (watched == grid && event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent *>(event));
    // A plain S typed in the list can move the focus to the search field through the label's &S.
    // During that key press the focus is sent straight back to the list.
    if (watched == txtSuchen && event->type() == QEvent::FocusIn && m_searchKeyPressed) {
        m_searchKeyPressed = false;
        grid->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (watched != grid->viewport())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        fitColumns();
        return false;
    case QEvent::MouseButtonPress:
        return gridMousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return gridMouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        // Releasing the button ends any pending drag start.
        m_pressPosition.reset();
        return false;
    case QEvent::MouseButtonDblClick:
        // Only a left double click with an open file edits the title; others go on to the table.
        if (!m_session.hasOpenFile() || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        editTitle(TitleEditKind::ExistingNote);
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // The list takes any drag over it; dropping there does nothing.
        static_cast<QDragMoveEvent *>(event)->acceptProposedAction();
        return true;
    default:
        return false;
    }
}

bool NoteListPanel::gridKeyPress(QKeyEvent *event)
{
    // The keypad modifier is dropped, so the number-block Enter and Insert work like the main
    // keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Delete:
        emit deleteRequested();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editTitle(TitleEditKind::ExistingNote);
        return true;
    case Qt::Key_Insert:
        // Shift+Insert edits the title and plain Insert asks for a new note. Other modifiers
        // swallow the key without effect.
        if (modifiers == Qt::ShiftModifier)
            editTitle(TitleEditKind::ExistingNote);
        else if (modifiers == Qt::NoModifier)
            emit newNoteRequested();
        return true;
    case Qt::Key_F:
        if (modifiers & Qt::ControlModifier) {
            emit findRequested();
            return true;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    // Type-ahead takes one letter or digit, without Control and not with Alt alone. Shift+A goes
    // to type-ahead; Alt+A goes on to the menus.
    if (typed.size() != 1 || !typed.front().isLetterOrNumber() || (modifiers & Qt::ControlModifier) ||
        modifiers == Qt::AltModifier)
        return false;
    if (event->key() == Qt::Key_S && !(modifiers & Qt::AltModifier)) {
        // Only for the handling of this very key press.
        m_searchKeyPressed = true;
        // The zero-delay timer clears the flag once control is back in the event loop, after this
        // key press.
        QTimer::singleShot(0, this, [this] { m_searchKeyPressed = false; });
    }
    typeAhead(typed.front());
    return true;
}

void NoteListPanel::typeAhead(QChar typed)
{
    ViewList &view = m_session.store().view();
    const int position = TypeAhead::nextPosition(view, typed);
    // A negative position means no title matched, and the current row stays.
    if (position < 0)
        return;
    view.setCurrentPosition(position);
    selectCurrentRow();
}

bool NoteListPanel::gridMousePress(QMouseEvent *event)
{
    if (!m_session.hasOpenFile())
        return false;
    NoteStore &store = m_session.store();
    QTableView *grid = sgNames;
    const int row = grid->rowAt(int(event->position().y()));
    if (event->button() == Qt::RightButton) {
        // A right click on a note row makes it current, through currentRowChanged, before the
        // popup is filled. On the message row or below the rows, the current row stays.
        if (row >= 0 && !store.view().isEmpty())
            grid->selectionModel()->setCurrentIndex(m_model->index(row, NoteListModel::TitleColumn),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        openPopup(event->globalPosition().toPoint());
        return true;
    }
    if (event->button() != Qt::LeftButton)
        return false;
    // The row and point of the press are kept for the drag start in gridMouseMove.
    m_dragSourceRow = row;
    m_pressPosition = event->position().toPoint();
    const int current = store.view().currentPosition();
    // A Shift+click with the list focused inverts the marks of the rows from the current row to
    // the clicked one.
    if ((event->modifiers() & Qt::ShiftModifier) && !store.view().isEmpty() && grid->hasFocus() && row >= 0 &&
        current >= 0) {
        // From the current note's row to the clicked one, which becomes current after this.
        NoteMarks::invertRows(store, store.RowToPosition(current), row);
        afterMarksChanged();
    }
    // Returning false lets the table handle the press too, which makes the clicked row current.
    return false;
}

bool NoteListPanel::gridMouseMove(QMouseEvent *event)
{
    if (!m_pressPosition || !(event->buttons() & Qt::LeftButton))
        return false;
    // A drag starts once the mouse has moved DragDistance in Manhattan length, for example 6 right
    // and 4 down. The press point is reset, so one press starts at most one drag.
    if ((event->position().toPoint() - *m_pressPosition).manhattanLength() >= DragDistance) {
        m_pressPosition.reset();
        startDrag();
    }
    // The current row stays where the button went down.
    return true;
}

void NoteListPanel::startDrag()
{
    if (m_dragSourceRow < 0 || m_session.store().view().isEmpty())
        return;
    auto *data = new QMimeData;
    // The drag carries only the source row's number as text, for example "7" for row 7.
    data->setData(RowMimeType, QByteArray::number(m_dragSourceRow));
    auto *drag = new QDrag(sgNames);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void NoteListPanel::openPopup(const QPoint &globalPosition)
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    const bool hasNote = position >= 0 && position < store.view().count();
    // The index is -1 without a current note, and popupOpening passes it on as it is.
    const int index = hasNote ? store.view().index(position) : -1;
    NoteListPopup::Facts facts;
    facts.viewHasEntries = !store.view().isEmpty();
    facts.hasCurrentNote = hasNote;
    // Here any non-empty Automation text counts as a resubmission.
    facts.currentHasResubmission = hasNote && !store.notes()[index].Automation.isEmpty();
    facts.paperBinSelected = m_categoryPath == CategoryNames::PaperBin;
    facts.allSelected = m_categoryPath == CategoryNames::All;
    facts.filterShown = m_filterShown;
    facts.markedCount = m_session.markedCount();
    m_popup.update(facts);
    emit popupOpening(index);
    m_popup.menu()->popup(globalPosition);
}

void NoteListPanel::markCurrent(bool marked)
{
    if (m_session.store().view().isEmpty())
        return;
    NoteMarks::setCurrent(m_session.store(), marked);
    afterMarksChanged();
}

void NoteListPanel::setAllMarks(bool mark)
{
    if (m_session.store().view().isEmpty())
        return;
    NoteMarks::setAll(m_session.store(), mark);
    // Unmarking all notes also ends showing only marked notes.
    if (!mark)
        setShowOnlyMarked(false);
    afterMarksChanged();
}

void NoteListPanel::invertMarks()
{
    if (m_session.store().view().isEmpty())
        return;
    NoteMarks::invertAll(m_session.store());
    afterMarksChanged();
}

void NoteListPanel::showMarkedOrAll()
{
    // The menu entry and the button both turn the state round; the button has turned itself
    // already, and setShowOnlyMarked keeps it in step.
    if (m_session.store().view().isEmpty()) {
        // With an empty view the unchanged state is written back, which resets a button that has
        // already turned itself.
        setShowOnlyMarked(m_session.showsOnlyMarked());
        return;
    }
    setShowOnlyMarked(!m_session.showsOnlyMarked());
    // bnSelectClick then either refuses, when nothing is marked, or asks for the view to be
    // rebuilt.
    bnSelectClick();
}

void NoteListPanel::saveMarks()
{
    if (m_session.store().view().isEmpty())
        return;
    const std::optional<QString> chosen =
        m_ui.saveFileName({SaveMarksCaption, MarksFilter, m_marksDirectory, QString(), MarksSuffix});
    if (chosen) {
        // The marks are saved under the chosen name with the marks extension, and a failure shows
        // its error. afterMarksChanged runs even when the dialog was cancelled.
        if (const Status saved =
                NoteMarks::save(m_session.store().notes(), NoteMarks::withMarksExtension(*chosen));
            !saved)
            m_ui.warn(saved.error());
    }
    afterMarksChanged();
}

void NoteListPanel::restoreMarks()
{
    if (m_session.store().view().isEmpty())
        return;
    const std::optional<QString> chosen =
        m_ui.openFileName({RestoreMarksCaption, MarksFilter, m_marksDirectory, QString(), MarksSuffix});
    if (chosen) {
        // Restoring reads the chosen name unchanged, and a failure shows its error.
        if (const Status restored = NoteMarks::restore(m_session.store().notes(), *chosen); !restored)
            m_ui.warn(restored.error());
    }
    afterMarksChanged();
}

void NoteListPanel::afterMarksChanged()
{
    sgNames->viewport()->update();
    Setmarked();
}

void NoteListPanel::editTitle(TitleEditKind kind)
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    if (store.view().isEmpty() || position < 0)
        return;
    m_titleEditKind = kind;
    QTableView *grid = sgNames;
    // The list takes the focus and scrolls the cell into view, so the editor opens over the
    // visible title cell. For a new note it opens in new-note mode.
    grid->setFocus(Qt::OtherFocusReason);
    const QModelIndex cell = m_model->index(store.RowToPosition(position), NoteListModel::TitleColumn);
    grid->scrollTo(cell);
    Edit1->open(grid->visualRect(cell), store.notes()[store.view().index(position)].Stichwort,
                kind == TitleEditKind::NewNote);
}

void NoteListPanel::commitTitle(const QString &title)
{
    NoteStore &store = m_session.store();
    ViewList &view = store.view();
    const int position = view.currentPosition();
    // The position is checked again, since the view may have changed while the editor was open.
    if (position < 0 || position >= view.count())
        return;
    const int index = view.index(position);
    store.notes()[index].Stichwort = title;
    // The note takes its place under its new key; the entry stays the current one.
    view.removeAt(position);
    // addToView returns the note's new position. Under title sort, renaming "Zebra" to "Apfel"
    // moves it towards the front, and it stays current there.
    view.setCurrentPosition(store.addToView(index));
    m_session.markModified();
    refreshRows();
    selectCurrentRow();
    sgNames->setFocus(Qt::OtherFocusReason);
    // m_titleEditKind comes from editTitle, so only the title of a new note emits newNoteTitled.
    if (m_titleEditKind == TitleEditKind::NewNote)
        emit newNoteTitled();
}

void NoteListPanel::refuseEmptyTitle()
{
    // The message appears only while a file is open.
    if (m_session.hasOpenFile())
        m_ui.inform(TitleMissing);
}

void NoteListPanel::closeTitleEditor()
{
    sgNames->setFocus(Qt::OtherFocusReason);
}

void NoteListPanel::hc1SectionClick(int section)
{
    NoteStore &store = m_session.store();
    // The header text is the field name: "Stichwort" for the title column and the chosen date
    // field for the date column. Any other section gives an empty text, and the click is ignored.
    const QString field = m_model->headerData(section, Qt::Horizontal).toString();
    if (field.isEmpty())
        return;
    // A different field is stored, and sortFieldChanged asks for a rebuilt view. Clicking the
    // sorted field again only flips the direction.
    if (field != store.sortField()) {
        store.setSortField(field);
        emit sortFieldChanged();
        return;
    }
    // The view's order stays; only its rows are read from the other end.
    store.setTextSortDown(!store.textSortDown());
    // The rows are read in the new direction, and selectCurrentRow brings the current note into
    // view at its new row.
    refreshRows();
    selectCurrentRow();
}

void NoteListPanel::sortByTitleFromHeader()
{
    hc1SectionClick(NoteListModel::TitleColumn);
}

void NoteListPanel::sortByDateFromHeader(const QString &field)
{
    // The header text changes first, so the click compares the new field with the sort field.
    // Going from "Geändert" to "Erfasst" sorts anew; choosing the field already sorted flips the
    // direction.
    m_model->setDateSectionField(field);
    hc1SectionClick(NoteListModel::DateColumn);
}

void NoteListPanel::sortBy(const QString &field)
{
    m_session.store().setSortField(field);
    emit sortFieldChanged();
}

void NoteListPanel::invertSortDirection()
{
    NoteStore &store = m_session.store();
    // Unlike a second click on the sorted header, the menu's direction switch asks for a rebuilt
    // view through sortFieldChanged.
    store.setTextSortDown(!store.textSortDown());
    emit sortFieldChanged();
}
