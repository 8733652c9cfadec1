/*
 * Shows a list of pictures one at a time on a scrolled canvas in a maximised window, with a tool
 * bar, an optional thumbnail column and three status panels. showPicture is the only way a picture
 * changes: it loads the image, picks its zoom from the zoom memory or the standard view, refreshes
 * the combos, panels, buttons and thumbnail frame, and then calls layOutPicture. layOutPicture
 * asks PictureZoom for the paint box and canvas size, sets the scroll bars and records the zoom;
 * it also runs whenever the scroll area is resized. The dialog takes every key and maps most of
 * them to the button actions.
 */
#include "Tf_Zoompic.h"

#include "MiniPicDelegate.h"
#include "PictureCanvas.h"
#include "PictureTexts.h"
#include "ThumbnailLoader.h"
#include "Tf_OptPictures.h"
#include "app/AppSettings.h"
#include "app/FormatFileSize.h"
#include "app/WidgetBuilding.h"
#include "app/WindowPlacementIO.h"
#include "app/WindowUtilities.h"
#include "attachments/LinkedFileInfo.h"
#include "attachments/PictureLoader.h"
#include "attachments/PictureZoom.h"
#include "attachments/ZoomMemory.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// The key under which the window placement is read from and written to the settings file.
const QString PlacementKey = QStringLiteral("Zoom");
const QSize MinimumSize(520, 374);
// The size of one thumbnail cell. It sets the column width and the fixed row height, and together
// with the scroll bar and the frame it sets the panel width.
const QSize MiniPicCell(94, 120);
// Room for the number above the thumbnail and the frame round it.
const QSize ThumbnailSize(84, 90);
// The amount that one arrow key press moves a scroll bar.
constexpr int ScrollStep = 10;

// A flat tool button with a text caption instead of an icon, used for the three fixed zoom
// buttons.
QToolButton *textButton(const char *name, const QString &caption, const QString &hint)
{
    QToolButton *button = WidgetBuilding::named(new QToolButton, name);
    button->setAutoRaise(true);
    button->setText(caption);
    SetHint(button, hint);
    return button;
}

// A sunken label used as one field of the status line.
QLabel *statusPanel(const char *name)
{
    QLabel *panel = WidgetBuilding::named(new QLabel, name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

Tf_Zoompic::Tf_Zoompic(QStringList paths, int number, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                       ZoomMemory *zoomMemory, QWidget *parent)
    : QDialog(parent), m_paths(std::move(paths)), m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)),
      m_zoomMemory(zoomMemory), m_thumbnails(new ThumbnailLoader(m_paths, ThumbnailSize, this))
{
    setObjectName(QStringLiteral("f_Zoompic"));
    setWindowTitle(PictureTexts::ViewerCaption);
    // Adds minimise and maximise buttons to the dialog's title bar.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(MinimumSize);
    // Every key belongs to the viewer itself: letters, digits and arrows are its commands.
    setFocusPolicy(Qt::StrongFocus);

    m_canvas = WidgetBuilding::named(new PictureCanvas, "pbZoom");
    m_scrollBox = WidgetBuilding::named(new QScrollArea, "sbxZoom");
    m_scrollBox->setWidget(m_canvas);
    // The scroll area takes no focus, so arrow keys reach keyPressEvent instead of scrolling the
    // area directly. Its resizes are watched in eventFilter.
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->installEventFilter(this);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(buildMiniPics());
    body->addWidget(m_scrollBox, 1);

    auto *layout = WidgetBuilding::tightLayout(new QVBoxLayout(this));
    layout->addWidget(buildToolBar());
    layout->addLayout(body, 1);
    layout->addWidget(buildStatusPanels());
    ApplyStandardFont(this);

    // Each thumbnail the loader finishes is put into its row.
    connect(m_thumbnails, &ThumbnailLoader::loaded, this, &Tf_Zoompic::thumbnailLoaded);

    resize(800, 600);
    // The placement is read after the default size has been set; the window is then maximised
    // regardless of what was stored.
    LoadWindowPlacement(this, m_settings.file(), PlacementKey, false);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The start number is clamped; for example, 0 or 99 with 5 paths shows picture 1 or 5. With no
    // paths, no picture is loaded.
    if (!m_paths.isEmpty())
        showPicture(std::clamp(number, 1, int(m_paths.size())));
}

QWidget *Tf_Zoompic::buildToolBar()
{
    using WidgetBuilding::speedButton;
    QToolButton *sbESC = speedButton("sbESC", QStyle::SP_DialogCloseButton, PictureTexts::HintClose);
    bnFirstPage = speedButton("bnFirstPage", QStyle::SP_MediaSkipBackward, PictureTexts::HintFirst);
    bnDecPage = speedButton("bnDecPage", QStyle::SP_MediaSeekBackward, PictureTexts::HintPrevious);
    bnIncPage = speedButton("bnIncPage", QStyle::SP_MediaSeekForward, PictureTexts::HintNext);
    bnLastPage = speedButton("bnLastPage", QStyle::SP_MediaSkipForward, PictureTexts::HintLast);
    QToolButton *s100 = textButton("s100", PictureZoom::Original, PictureTexts::HintOriginal);
    QToolButton *sbreit = textButton("sbreit", PictureZoom::WindowWidth, PictureTexts::HintWindowWidth);
    QToolButton *sganz = textButton("sganz", PictureZoom::WholePage, PictureTexts::HintWholePage);
    sbSlides = speedButton("sbSlides", QStyle::SP_FileDialogListView, PictureTexts::HintSlides);
    sbSlides->setCheckable(true);
    // Thumbnails are offered only when there is more than one picture.
    sbSlides->setEnabled(m_paths.size() > 1);
    QToolButton *sboptPictures =
        speedButton("sboptPictures", QStyle::SP_FileDialogDetailedView, PictureTexts::HintOptions);

    cbZoom = WidgetBuilding::named(new QComboBox, "cbZoom");
    cbZoom->addItems(PictureZoom::entries());
    SetHint(cbZoom, PictureTexts::HintZoom);
    cbPicList = WidgetBuilding::named(new QComboBox, "cbPicList");
    cbPicList->addItems(m_paths);
    cbPicList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbPicList->setMinimumContentsLength(30);
    SetHint(cbPicList, PictureTexts::HintPicList);
    // The combo boxes take no focus, so keys keep reaching the dialog.
    for (QComboBox *combo : {cbZoom, cbPicList})
        combo->setFocusPolicy(Qt::NoFocus);

    connect(sbESC, &QToolButton::clicked, this, &QDialog::reject);
    connect(bnFirstPage, &QToolButton::clicked, this, [this] { showPicture(1); });
    connect(bnDecPage, &QToolButton::clicked, this, [this] { showPicture(m_number - 1); });
    connect(bnIncPage, &QToolButton::clicked, this, [this] { showPicture(m_number + 1); });
    connect(bnLastPage, &QToolButton::clicked, this, [this] { showPicture(int(m_paths.size())); });
    connect(s100, &QToolButton::clicked, this, [this] { setZoom(PictureZoom::Original); });
    connect(sbreit, &QToolButton::clicked, this, [this] { setZoom(PictureZoom::WindowWidth); });
    connect(sganz, &QToolButton::clicked, this, [this] { setZoom(PictureZoom::WholePage); });
    // toggled also fires when the B key clicks this checkable button, so both key and mouse show
    // or hide the thumbnails.
    connect(sbSlides, &QToolButton::toggled, this, &Tf_Zoompic::setMiniPicsShown);
    connect(sboptPictures, &QToolButton::clicked, this, &Tf_Zoompic::openOptions);
    // activated fires only on a user's choice, not on the setCurrentText calls in showPicture and
    // setZoom, so no loop arises.
    connect(cbZoom, &QComboBox::activated, this, [this](int index) { setZoom(cbZoom->itemText(index)); });
    connect(cbPicList, &QComboBox::activated, this, [this](int index) { showPicture(index + 1); });

    // Letter keys pressed without Ctrl click these buttons; click does nothing on a disabled
    // button, so, for example, N on the last picture is ignored.
    m_letterButtons = {{Qt::Key_A, bnFirstPage}, {Qt::Key_V, bnDecPage}, {Qt::Key_N, bnIncPage},
                       {Qt::Key_Z, bnLastPage},  {Qt::Key_O, s100},      {Qt::Key_F, sbreit},
                       {Qt::Key_G, sganz},       {Qt::Key_B, sbSlides}};

    auto *bar = new QFrame;
    auto *row = WidgetBuilding::tightLayout(new QHBoxLayout(bar));
    for (QWidget *control : std::initializer_list<QWidget *>{sbESC, bnFirstPage, bnDecPage, bnIncPage, bnLastPage,
                                                             s100, sbreit, sganz, cbZoom, sbSlides, sboptPictures})
        row->addWidget(control);
    // The picture list takes all the remaining width.
    row->addWidget(cbPicList, 1);
    return bar;
}

// One row per picture; the delegate paints each cell, and a click on a cell shows that picture.
// The panel starts hidden until the slides button is checked.
QWidget *Tf_Zoompic::buildMiniPics()
{
    pnMiniPics = WidgetBuilding::panel("pnMiniPics");
    sgMiniPics = WidgetBuilding::named(new QTableWidget(int(m_paths.size()), 1), "sgMiniPics");
    sgMiniPics->horizontalHeader()->hide();
    sgMiniPics->verticalHeader()->hide();
    sgMiniPics->horizontalHeader()->setDefaultSectionSize(MiniPicCell.width());
    sgMiniPics->verticalHeader()->setDefaultSectionSize(MiniPicCell.height());
    sgMiniPics->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgMiniPics->setShowGrid(false);
    sgMiniPics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgMiniPics->setSelectionMode(QAbstractItemView::NoSelection);
    sgMiniPics->setFocusPolicy(Qt::NoFocus);
    sgMiniPics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgMiniPics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_miniPicDelegate = new MiniPicDelegate(sgMiniPics);
    sgMiniPics->setItemDelegate(m_miniPicDelegate);
    for (int row = 0; row < m_paths.size(); ++row)
        sgMiniPics->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    connect(sgMiniPics, &QTableWidget::cellClicked, this, [this](int row) { showPicture(row + 1); });

    auto *layout = WidgetBuilding::tightLayout(new QVBoxLayout(pnMiniPics));
    layout->addWidget(sgMiniPics);
    // The fixed width is one cell plus the always-visible vertical scroll bar plus the frame on
    // both sides; for example, 94 + bar width + 2 × frame.
    pnMiniPics->setFixedWidth(MiniPicCell.width() + sgMiniPics->verticalScrollBar()->sizeHint().width() +
                              2 * sgMiniPics->frameWidth());
    pnMiniPics->hide();
    return pnMiniPics;
}

QWidget *Tf_Zoompic::buildStatusPanels()
{
    pnPageInfo = statusPanel("pnPageInfo");
    pnPicSize = statusPanel("pnPicSize");
    pnPicStatus = statusPanel("pnPicStatus");
    auto *bar = new QFrame;
    auto *row = WidgetBuilding::tightLayout(new QHBoxLayout(bar));
    row->addWidget(pnPageInfo);
    row->addWidget(pnPicSize);
    row->addWidget(pnPicStatus, 1);
    return bar;
}

// The setting is read again on each use, so a change made in the options dialog applies to the
// next picture shown.
QString Tf_Zoompic::standardView() const
{
    return PictureZoom::standardView(m_settings.pictureStandardView());
}

void Tf_Zoompic::showPicture(int number)
{
    // Numbers outside 1 to the count are ignored, which makes the previous and next actions
    // harmless at either end.
    if (number < 1 || number > m_paths.size())
        return;
    m_number = number;
    const QString &path = m_paths[number - 1];
    // An unreadable picture leaves a null image; its number, size and path are still shown.
    m_picture = LoadPicture(path).image;
    // The path and the standard view go either to the zoom memory or to PictureZoom, which picks
    // this picture's zoom.
    m_zoom = m_zoomMemory ? m_zoomMemory->zoomFor(path, standardView())
                          : PictureZoom::standardViewFor(path, standardView());
    // Setting the combos this way does not fire activated, so no second setZoom or showPicture
    // follows.
    cbZoom->setCurrentText(m_zoom);
    cbPicList->setCurrentIndex(number - 1);

    const int count = int(m_paths.size());
    pnPageInfo->setText(PictureTexts::PageInfo.arg(number).arg(count));
    const qint64 bytes = GetFileSize(path);
    // A negative size from GetFileSize is shown as an unknown size.
    pnPicSize->setText(bytes >= 0 ? PictureTexts::PicSize.arg(FormatFileSize(bytes)) : PictureTexts::PicSizeUnknown);
    pnPicStatus->setText(PictureTexts::PicStatus.arg(path));
    // For example, picture 1 of 5 disables first and previous, and picture 5 disables next and
    // last; with a single picture all four are disabled.
    bnFirstPage->setEnabled(number > 1);
    bnDecPage->setEnabled(number > 1);
    bnIncPage->setEnabled(number < count);
    bnLastPage->setEnabled(number < count);

    // Moves the red frame to the new row. The viewport is repainted explicitly because the current
    // row is held by the delegate, not by the model.
    m_miniPicDelegate->setCurrentRow(number - 1);
    sgMiniPics->viewport()->update();
    sgMiniPics->scrollTo(sgMiniPics->model()->index(number - 1, 0));

    // The layout runs before the scroll bars are reset, so the reset applies to the new canvas.
    layOutPicture();
    m_scrollBox->horizontalScrollBar()->setValue(0);
    m_scrollBox->verticalScrollBar()->setValue(0);
}

void Tf_Zoompic::setZoom(const QString &zoom)
{
    // Unknown texts are ignored, so m_zoom always stays a list entry.
    if (!PictureZoom::isEntry(zoom))
        return;
    m_zoom = zoom;
    cbZoom->setCurrentText(zoom);
    layOutPicture();
}

void Tf_Zoompic::stepZoom(int step)
{
    const QStringList &entries = PictureZoom::entries();
    // indexOf gives -1 for an unknown zoom, so a step of +1 or -1 then lands on entry 0. At either
    // end of the list the step has no effect.
    const qsizetype index = std::clamp<qsizetype>(entries.indexOf(m_zoom) + step, 0, entries.size() - 1);
    setZoom(entries[index]);
}

void Tf_Zoompic::layOutPicture()
{
    // maximumViewportSize is the viewport size as if there were no scroll bars, so the layout does
    // not depend on whether bars are currently shown.
    const PictureZoom::Layout layout =
        PictureZoom::layOut(m_picture.size(), m_scrollBox->maximumViewportSize(), m_zoom);
    const Qt::ScrollBarPolicy bars = layout.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_scrollBox->setHorizontalScrollBarPolicy(bars);
    m_scrollBox->setVerticalScrollBarPolicy(bars);
    m_canvas->showPicture(m_picture, layout.paintBox, layout.canvas, m_settings.optimizeView());
    // A picture that could not be read has no zoom worth remembering.
    if (m_zoomMemory && !m_picture.isNull())
        m_zoomMemory->remember(m_paths[m_number - 1], m_zoom, standardView());
}

void Tf_Zoompic::scrollBy(int dx, int dy)
{
    // The scroll bars keep the position within 0 and their maximum.
    QScrollBar *horizontal = m_scrollBox->horizontalScrollBar();
    QScrollBar *vertical = m_scrollBox->verticalScrollBar();
    horizontal->setValue(horizontal->value() + dx);
    vertical->setValue(vertical->value() + dy);
}

void Tf_Zoompic::setMiniPicsShown(bool shown)
{
    // Thumbnails load only while the column is visible; hiding the column stops the loader.
    pnMiniPics->setVisible(shown);
    if (shown)
        m_thumbnails->start();
    else
        m_thumbnails->stop();
}

void Tf_Zoompic::thumbnailLoaded(int index, const QImage &thumbnail)
{
    // index is the picture's row; the delegate draws the stored pixmap centred in that row.
    sgMiniPics->item(index, 0)->setData(Qt::DecorationRole, QPixmap::fromImage(thumbnail));
}

void Tf_Zoompic::openOptions()
{
    // Ok there only stores the setting; the picture shown keeps its zoom until showPicture runs
    // again.
    Tf_OptPictures options(m_settings, m_ui, this);
    m_runModal(options);
}

void Tf_Zoompic::done(int result)
{
    // Every way of closing passes through here, whether the close button or the Esc key, so the
    // loader is stopped and the placement is saved each time.
    m_thumbnails->stop();
    SaveWindowPlacement(this, m_settings.file(), PlacementKey, m_ui);
    QDialog::done(result);
}

bool Tf_Zoompic::eventFilter(QObject *watched, QEvent *event)
{
    // The fitted zooms and the centring follow the size of the viewing area.
    if (watched == m_scrollBox && event->type() == QEvent::Resize && m_number > 0)
        layOutPicture();
    return QDialog::eventFilter(watched, event);
}

void Tf_Zoompic::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    // Only the number pad's plus and minus step the zoom, one list entry at a time.
    if (modifiers.testFlag(Qt::KeypadModifier) && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        stepZoom(key == Qt::Key_Plus ? 1 : -1);
    } else if (control && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        showPicture(m_number + (key == Qt::Key_Right ? 1 : -1));
    } else if (control) {
        QDialog::keyPressEvent(event);
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Digit keys choose pictures 1 to 9, and 0 stands for picture 10; a number beyond the
        // count does nothing.
        showPicture(key == Qt::Key_0 ? 10 : key - Qt::Key_0);
    } else if (QToolButton *button = m_letterButtons.value(key)) {
        button->click();
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        scrollBy(key == Qt::Key_Right ? ScrollStep : -ScrollStep, 0);
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        scrollBy(0, key == Qt::Key_Down ? ScrollStep : -ScrollStep);
    } else if (key == Qt::Key_Home) {
        // Home and End move only the vertical scroll bar.
        m_scrollBox->verticalScrollBar()->setValue(0);
    } else if (key == Qt::Key_End) {
        m_scrollBox->verticalScrollBar()->setValue(m_scrollBox->verticalScrollBar()->maximum());
    } else {
        // Everything else, Esc included, goes to the dialog's default handling, which closes the
        // dialog on Esc through reject and done.
        QDialog::keyPressEvent(event);
    }
}
