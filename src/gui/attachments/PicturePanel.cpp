/*
 * Builds the picture page from three rows: a wrapping row of buttons with a count, a splitter
 * holding the link list and the picture box, and a row with the path and the file size. showAgain
 * reads the shown note's picture paths from the store into m_paths and fills the list.
 * selectPicture and the user's row changes make one place current, and showCurrentPicture shows
 * that place's path and, only while the page is visible, its picture. The event filter calls
 * showCurrentPicture whenever the page is shown or hidden.
 */
#include "PicturePanel.h"

#include "LinkRowDelegate.h"
#include "PictureBox.h"
#include "app/AppSettings.h"
#include "app/FormatFileSize.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "attachments/LinkList.h"
#include "attachments/LinkedFileInfo.h"
#include "common/ElidedLabel.h"
#include "common/WrappingLayout.h"
#include "store/NoteStore.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>

namespace {

const QString NotFoundPrefix = QStringLiteral("Nicht gefunden: ");

QString countText(int count)
{
    return QStringLiteral("( Bilder: %1 )").arg(count);
}

QString placeText(int place, int count)
{
    return QStringLiteral("( Bild: %1 von %2 )").arg(place).arg(count);
}

} // namespace

PicturePanel::PicturePanel(const Session &session, QObject *parent) : QObject(parent), m_session(session)
{
    using namespace WidgetBuilding;
    TabBilder = named(new QWidget, "TabBilder");
    picList = named(new QListWidget, "picList");
    picList->setItemDelegate(new LinkRowDelegate(picList));
    picList->setContextMenuPolicy(Qt::CustomContextMenu);
    picList->setMinimumWidth(40);
    pbBild = new PictureBox;
    m_splitter = new QSplitter(Qt::Horizontal);
    // Neither side can be dragged down to nothing, and the picture box takes any extra width.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(picList);
    m_splitter->addWidget(pbBild);
    m_splitter->setStretchFactor(1, 1);

    QBoxLayout *rows = tightLayout(new QVBoxLayout(TabBilder), Gap);
    rows->addWidget(buildButtonRow());
    rows->addWidget(m_splitter, 1);
    rows->addWidget(buildStatusRow());

    TabBilder->installEventFilter(this);
    connect(picList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Only the user's changes arrive here, because showAgain and selectPicture block the
        // list's signals while they set the row; -1 and the row already current are ignored.
        if (row >= 0 && row != m_current)
            selectPicture(row);
    });
    connect(picList, &QListWidget::itemActivated, this, &PicturePanel::pictureActivated);
    enableButtons(false);
    lbPicCount->setText(countText(0));
}

QWidget *PicturePanel::buildButtonRow()
{
    using namespace WidgetBuilding;
    QWidget *row = new QWidget;
    m_buttons.add =
        speedButton("sbAddPic", QStyle::SP_FileLinkIcon, QStringLiteral(" Bildverknüpfung(en) hinzufügen "));
    m_buttons.remove = speedButton("sbRemovePic", QStyle::SP_DialogDiscardButton,
                                   QStringLiteral(" Bildverknüpfung entfernen "));
    m_buttons.edit = speedButton("sbEditPic", QStyle::SP_FileDialogDetailedView,
                                 QStringLiteral(" Bildverknüpfung bearbeiten "));
    m_buttons.zoom = speedButton("bnZoom2", QStyle::SP_TitleBarMaxButton,
                                 QStringLiteral(" Bild in Originalgröße anzeigen "));
    m_buttons.zoom->setText(QStringLiteral("Zoom"));
    m_buttons.print = speedButton("bnPrintPic", QStyle::SP_FileIcon, QStringLiteral(" Bild drucken "));
    // The theme's print icon is used when the theme has one, otherwise the style's file icon.
    m_buttons.print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), m_buttons.print->icon()));
    m_buttons.open = speedButton("bnOpenPicfile", QStyle::SP_DialogOpenButton,
                                 QStringLiteral(" Bilddatei mit zugehörigem Programm öffnen "));
    m_buttons.capture =
        speedButton("sbCatchFoto", QStyle::SP_DesktopIcon, QStringLiteral(" Bild vom Bildschirm kopieren "));
    m_buttons.capture->setText(QStringLiteral("Bildschirmfoto"));
    for (QToolButton *button : {m_buttons.zoom, m_buttons.capture})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lbPicCount = named(new QLabel, "lbPicCount");
    // A narrow page puts the buttons that do not fit on a second row rather than widening the pages.
    auto *layout = new WrappingLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Gap);
    for (QToolButton *button : {m_buttons.add, m_buttons.remove, m_buttons.edit, m_buttons.zoom,
                                m_buttons.print, m_buttons.open, m_buttons.capture})
        layout->addWidget(button);
    layout->addWidget(lbPicCount);
    return row;
}

QWidget *PicturePanel::buildStatusRow()
{
    using namespace WidgetBuilding;
    QWidget *row = new QWidget;
    // A long path is cut rather than widening the pages.
    lbPicPath = named(new ElidedLabel, "lbPicPath");
    lbPicSize = named(new QLabel, "lbPicSize");
    QBoxLayout *layout = tightLayout(new QHBoxLayout(row));
    layout->addWidget(lbPicPath, 1);
    layout->addWidget(lbPicSize);
    return row;
}

void PicturePanel::readSettings(const AppSettings &settings)
{
    m_splitter->setSizes({settings.pictureListWidth(), 1});
}

void PicturePanel::writeSettings(AppSettings &settings) const
{
    (void)settings.setPictureListWidth(picList->width());
}

void PicturePanel::showNote(int index)
{
    // An index outside the store's notes counts as no note, which leaves the page empty.
    m_shownNote = index >= 0 && index < m_session.store().notes().count() ? index : -1;
    showAgain(0);
}

void PicturePanel::showAgain(int place)
{
    m_paths.clear();
    if (m_shownNote >= 0) {
        // The note's PicturePath field holds its links; only their paths are kept, in the same
        // order.
        for (const LinkEntry &link :
             LinkList::fromField(m_session.store().notes()[m_shownNote].PicturePath).links)
            m_paths << link.path;
    }
    // Without the blocker, clearing and filling the list would call selectPicture through
    // currentRowChanged.
    const QSignalBlocker quiet(picList);
    picList->clear();
    for (const QString &path : std::as_const(m_paths)) {
        auto *item = new QListWidgetItem(QFileInfo(path).fileName(), picList);
        item->setToolTip(path);
    }
    // The place is clamped to the list: 5 with three paths gives 2, -1 gives 0, and no paths at
    // all give -1.
    m_current = m_paths.isEmpty() ? -1 : std::clamp(place, 0, int(m_paths.size()) - 1);
    picList->setCurrentRow(m_current);
    // After a reload the label shows the count; selecting a picture shows its place instead.
    lbPicCount->setText(countText(int(m_paths.size())));
    showCurrentPicture();
}

void PicturePanel::selectPicture(int place)
{
    if (place < 0 || place >= m_paths.size())
        return;
    m_current = place;
    {
        const QSignalBlocker quiet(picList);
        picList->setCurrentRow(place);
    }
    // Places count from 1 on the label: place 0 of three shows "Bild: 1 von 3".
    lbPicCount->setText(placeText(place + 1, int(m_paths.size())));
    showCurrentPicture();
    // A file that exists but gave no image is reported, and only while the page is visible; a
    // missing file shows in red on the path row instead.
    if (pageActive() && LinkedFileExists(currentPath()) && pbBild->image().isNull())
        emit unreadablePicture(currentPath());
}

QString PicturePanel::currentPath() const
{
    return m_current >= 0 && m_current < m_paths.size() ? m_paths[m_current] : QString();
}

bool PicturePanel::pageActive() const
{
    // A widget counts as visible only when it and every parent are shown.
    return TabBilder->isVisible();
}

void PicturePanel::showCurrentPicture()
{
    const QString path = currentPath();
    // An empty path counts as found, so no "Nicht gefunden" prefix appears when there is no
    // picture.
    const bool found = path.isEmpty() || LinkedFileExists(path);
    showPath(path, found);
    // Only the page in front reads its picture: a large photo costs nothing while the user reads notes.
    const bool shown = pageActive() && found && !path.isEmpty() && pbBild->showFile(path);
    // A hidden page, a missing file or a failed read each leave the box empty.
    if (!shown)
        pbBild->clear();
    // Zoom, print and open follow whether a picture is actually on screen.
    enableButtons(shown);
}

void PicturePanel::showPath(const QString &path, bool found)
{
    lbPicPath->setText(found ? path : NotFoundPrefix + path);
    // A missing file's path is shown in red; an empty style sheet takes the red off again.
    lbPicPath->setStyleSheet(found ? QString() : QStringLiteral("color: red"));
    // An empty path, or a size that GetFileSize reports as negative, shows no size.
    const qint64 size = path.isEmpty() ? -1 : GetFileSize(path);
    lbPicSize->setText(size >= 0 ? FormatFileSize(size) : QString());
}

void PicturePanel::enableButtons(bool pictureShown)
{
    const bool hasLinks = !m_paths.isEmpty();
    for (QToolButton *button : {m_buttons.zoom, m_buttons.print, m_buttons.open})
        button->setEnabled(pictureShown);
    // A link to a missing file can still be re-pointed or taken away.
    for (QToolButton *button : {m_buttons.edit, m_buttons.remove})
        button->setEnabled(hasLinks);
    // Adding and capturing need a note, not a picture.
    m_buttons.add->setEnabled(m_shownNote >= 0);
    m_buttons.capture->setEnabled(m_shownNote >= 0);
}

bool PicturePanel::eventFilter(QObject *watched, QEvent *event)
{
    // On Show the current picture is read; on Hide pageActive is false, so the box is cleared and
    // its image dropped.
    if (watched == TabBilder && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        showCurrentPicture();
    // Returning false lets the event go on to the page.
    return false;
}
