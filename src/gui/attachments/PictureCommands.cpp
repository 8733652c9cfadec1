/*
 * Turns the buttons and two menus of the picture page into changes to the shown note's picture
 * links. Each change goes through NotePictureLinks on the session's store, then afterChange lets
 * the page read the links again with a given picture current and emits linksChanged. The page
 * supplies the shown note and the current path and place. The add menu is rebuilt on each popup
 * from the current picture's directory and the preset directories in the settings file.
 */
#include "PictureCommands.h"

#include "Interaction.h"
#include "PictureBox.h"
#include "PicturePanel.h"
#include "Tf_Order.h"
#include "Tf_Rename.h"
#include "app/AppSettings.h"
#include "app/PresetList.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "app/WindowUtilities.h"
#include "attachments/AttachmentTexts.h"
#include "attachments/FileDisposal.h"
#include "attachments/LinkedFileInfo.h"
#include "attachments/NoteFileLinks.h"
#include "attachments/NotePictureLinks.h"
#include "attachments/SaveAsPicture.h"
#include "common/Tf_ListEdit.h"
#include "output/DesktopOpener.h"
#include "store/NoteStore.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace {

const QString AddDialogCaption = QStringLiteral("Bildverknüpfung(en) hinzufügen...");
const QString PictureFilter =
    QStringLiteral("Bilder (*.jpg *.jpeg *.png *.bmp *.gif *.ico *.tif *.tiff *.webp);;Alle Dateien (*)");
const QString PresetEditorCaption = QStringLiteral("Vorgabeverzeichnisse für Bildverknüpfungen...");
const QString BitmapFilter = QStringLiteral("Bitmapdateien (*.bmp)");
const QString JpegFilter = QStringLiteral("JPeg-Dateien (*.Jpg *.Jpeg)");
// The fixed entries of the add menu; the preset directories follow them.
constexpr int FixedAddEntries = 4;

QString confirmRemove(const QString &path)
{
    return QStringLiteral("Wollen Sie die Verknüpfung zum Bild \r\r") + path +
           QStringLiteral("\r\rwirklich entfernen?");
}

// The whole file name is searched, not only its end, and case is ignored: both Foto.JPG and
// bild.jpg.bak contain ".jpg".
bool nameContains(const QString &path, const char *extension)
{
    return QFileInfo(path).fileName().contains(QLatin1String(extension), Qt::CaseInsensitive);
}

} // namespace

// m_viewing is built from the member m_runModal rather than the argument, which has been moved
// from by then; this relies on m_runModal being declared before m_viewing.
PictureCommands::PictureCommands(PicturePanel &page, Session &session, AppSettings &settings, Interaction &ui,
                                 ModalRunner runModal, DesktopOpener &opener, WindowRequests &window,
                                 const QString &zoomMemoryFile, QObject *parent)
    : QObject(parent), m_page(page), m_session(session), m_settings(settings), m_ui(ui),
      m_runModal(std::move(runModal)), m_opener(opener), m_window(window),
      PopAddPic(new QMenu(page.picturePage())), PopOnePic(new QMenu(page.picturePage())),
      m_viewing(settings, ui, m_runModal, zoomMemoryFile)
{
    buildAddMenu();
    buildPictureMenu();
    const PicturePanel::Buttons &buttons = page.buttons();
    connect(buttons.add, &QToolButton::released, this, &PictureCommands::showAddMenu);
    connect(buttons.edit, &QToolButton::clicked, this, &PictureCommands::sbEditPicClick);
    connect(buttons.remove, &QToolButton::clicked, this, &PictureCommands::sbRemovePicClick);
    connect(buttons.open, &QToolButton::clicked, this, &PictureCommands::openCurrent);
    connect(buttons.zoom, &QToolButton::clicked, this, &PictureCommands::bnZoom2Click);
    // Activating a row of the list opens the viewer, as the zoom button does.
    connect(&page, &PicturePanel::pictureActivated, this, &PictureCommands::bnZoom2Click);
    connect(page.list(), &QWidget::customContextMenuRequested, this, &PictureCommands::showPictureMenu);
    connect(&page, &PicturePanel::unreadablePicture, this,
            [this] { m_ui.inform(QStringLiteral("Datei ist ungültig!")); });
}

void PictureCommands::buildAddMenu()
{
    PopAddPic->setObjectName(QStringLiteral("PopAddPic"));
    // The placeholder text is replaced on each popup by the current picture's directory, which the
    // action carries as its data and reads only when triggered.
    mnu_Ex2 = PopAddPic->addAction(QStringLiteral("dummy"));
    mnu_Ex2->setObjectName(QStringLiteral("mnu_Ex2"));
    connect(mnu_Ex2, &QAction::triggered, this, [this] { addFromDirectory(mnu_Ex2->data().toString()); });
    QAction *fromDirectory = PopAddPic->addAction(QStringLiteral("Aus Verzeichnis..."));
    fromDirectory->setObjectName(QStringLiteral("mnu_OpenActPicDir"));
    // Starts in the directory of the last files chosen, or with an empty start directory before
    // any choice has been made.
    connect(fromDirectory, &QAction::triggered, this, [this] { addFromDirectory(m_lastDirectory); });
    connect(PopAddPic->addAction(QStringLiteral("Bild-Verzeichnisvorgaben verwalten...")),
            &QAction::triggered, this, &PictureCommands::editPresets);
    // These three entries and the separator are the FixedAddEntries that showAddMenu keeps.
    PopAddPic->addSeparator();
}

void PictureCommands::showAddMenu()
{
    // The first entry adds from the current picture's directory, the other pictures of the note are
    // most likely beside it.
    const QString directory = QFileInfo(m_page.currentPath()).path();
    // With no current picture the entry is hidden, as there is no directory to offer.
    mnu_Ex2->setVisible(!m_page.currentPath().isEmpty());
    mnu_Ex2->setText(LiteralMenuText(directory));
    mnu_Ex2->setData(directory);
    // Actions past the fixed four are the preset entries of the previous popup: with two presets
    // the menu held six, and places 4 and 5 are deleted.
    const QList<QAction *> entries = PopAddPic->actions();
    for (qsizetype entry = FixedAddEntries; entry < entries.size(); ++entry)
        delete entries[entry];
    // The presets are read again on each popup, so a change made in editPresets shows the next
    // time the menu opens.
    for (const QString &preset : PresetList::read(m_settings.file(), PresetList::PictureLinkDirectories))
        connect(PopAddPic->addAction(LiteralMenuText(preset)), &QAction::triggered, this,
                [this, preset] { addFromDirectory(preset); });
    const QToolButton *button = m_page.buttons().add;
    // The menu opens under the button, at its bottom-left corner.
    PopAddPic->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void PictureCommands::buildPictureMenu()
{
    PopOnePic->setObjectName(QStringLiteral("PopOnePic"));
    connect(PopOnePic->addAction(QStringLiteral("Öffnen")), &QAction::triggered, this,
            &PictureCommands::openCurrent);
    connect(PopOnePic->addAction(QStringLiteral("Löschen")), &QAction::triggered, this,
            &PictureCommands::deleteCurrentFile);
    PopOnePic->addSeparator();
    m_saveAsBitmap = PopOnePic->addAction(QStringLiteral("Als Bitmapdatei speichern unter..."));
    connect(m_saveAsBitmap, &QAction::triggered, this, &PictureCommands::saveAsBitmap);
    m_saveAsJpeg = PopOnePic->addAction(QStringLiteral("Als JPeg-Datei speichern unter..."));
    connect(m_saveAsJpeg, &QAction::triggered, this, &PictureCommands::saveAsJpeg);
    connect(PopOnePic->addAction(QStringLiteral("In Zwischenablage kopieren")), &QAction::triggered, this,
            &PictureCommands::copyToClipboard);
    PopOnePic->addSeparator();
    connect(PopOnePic->addAction(QStringLiteral("Reihenfolge der Bilder ändern...")), &QAction::triggered,
            this, &PictureCommands::changeOrder);
}

void PictureCommands::showPictureMenu(const QPoint &at)
{
    // With no links every entry is disabled, the order dialog included.
    const bool hasPictures = !m_page.paths().isEmpty();
    for (QAction *entry : PopOnePic->actions())
        entry->setEnabled(hasPictures);
    // The JPEG entry is offered only for a bitmap; the bitmap entry stays visible, and
    // saveAsBitmap itself ignores anything that is not a JPEG.
    m_saveAsJpeg->setVisible(nameContains(m_page.currentPath(), ".bmp"));
    // A list's context-menu point is given in its viewport's coordinates, not the list's.
    PopOnePic->popup(m_page.list()->viewport()->mapToGlobal(at));
}

void PictureCommands::addFromDirectory(const QString &startDirectory)
{
    const int note = m_page.shownNote();
    if (note < 0)
        return;
    Interaction::FileRequest request;
    request.caption = AddDialogCaption;
    request.filter = PictureFilter;
    request.startDirectory = startDirectory;
    const std::optional<QStringList> files = m_ui.openFileNames(request);
    if (!files)
        return;
    // The first chosen file's directory becomes the start of the next "Aus Verzeichnis...".
    m_lastDirectory = QFileInfo(files->first()).path();
    NotePictureLinks links(m_session.store(), note);
    links.addPictures(*files);
    // The place of the last link becomes current: with five links afterwards, that is place 4.
    afterChange(int(links.paths().size()) - 1);
}

void PictureCommands::editPresets()
{
    Tf_ListEdit::edit(m_settings.file(), PresetList::PictureLinkDirectories, PresetEditorCaption, m_ui,
                      m_runModal, &m_window.dialogParent());
}

void PictureCommands::sbEditPicClick()
{
    const QString path = m_page.currentPath();
    if (path.isEmpty())
        return;
    // The dialog offers as choices the directories of every note's picture links.
    Tf_Rename dialog(path, LinkDirectories(m_session.store().notes(), &TNotiz::PicturePath), m_ui,
                     &m_window.dialogParent());
    // A cancelled dialog or an empty new path leaves the link as it is.
    if (m_runModal(dialog) != QDialog::Accepted || dialog.newPath().isEmpty())
        return;
    const int place = m_page.currentPlace();
    // relink gets the dialog's choice of whether the file itself is renamed; a failure is shown as
    // a warning, and the page is shown again either way.
    WarnOnFailure(m_ui, NotePictureLinks(m_session.store(), m_page.shownNote())
                            .relink(place, dialog.newPath(), dialog.renameFile()));
    afterChange(place);
}

void PictureCommands::sbRemovePicClick()
{
    const QString path = m_page.currentPath();
    if (path.isEmpty())
        return;
    if (m_ui.ask(confirmRemove(path), Interaction::Buttons::YesNo, Interaction::Icon::Question,
                 AttachmentTexts::ConfirmRemoveCaption) != Interaction::Answer::Yes)
        return;
    const int place = m_page.currentPlace();
    // Only the link goes; the file stays on disk.
    NotePictureLinks(m_session.store(), m_page.shownNote()).remove(place);
    afterChange(place);
}

void PictureCommands::openCurrent()
{
    if (const QString path = m_page.currentPath(); !path.isEmpty())
        m_opener.openDocument(path);
}

void PictureCommands::deleteCurrentFile()
{
    const QString path = m_page.currentPath();
    if (path.isEmpty())
        return;
    if (m_ui.ask(AttachmentTexts::ConfirmDeleteFiles, Interaction::Buttons::YesNo,
                 Interaction::Icon::Question,
                 AttachmentTexts::ConfirmDeleteCaption) == Interaction::Answer::No)
        return;
    // A picture that cannot be disposed of keeps its link, so it can still be found.
    if (LinkedFileExists(path) || QFileInfo(path).isSymLink()) {
        if (const Status disposed = DisposeOfFile(path); !disposed) {
            // The warning puts the disposal's error text after the path, and both the file and its
            // link stay.
            m_ui.warn(AttachmentTexts::deleteFailed(path + QStringLiteral(": ") + disposed.error()));
            return;
        }
    }
    const int place = m_page.currentPlace();
    NotePictureLinks(m_session.store(), m_page.shownNote()).remove(place);
    afterChange(place);
}

void PictureCommands::saveAsBitmap()
{
    // Only a JPEG is offered as a bitmap; any other picture stays as it is.
    if (!nameContains(m_page.currentPath(), ".jpg"))
        return;
    Interaction::FileRequest request;
    request.filter = BitmapFilter;
    request.defaultSuffix = QStringLiteral("bmp");
    request.startDirectory = QFileInfo(m_page.currentPath()).path();
    if (const std::optional<QString> target = m_ui.saveFileName(request))
        WarnOnFailure(m_ui, SavePictureAs(m_page.pictureBox().fullImage(),
                                          WithPictureExtension(*target, SavedPictureFormat::Bitmap),
                                          SavedPictureFormat::Bitmap));
}

void PictureCommands::saveAsJpeg()
{
    if (!nameContains(m_page.currentPath(), ".bmp"))
        return;
    Interaction::FileRequest request;
    request.filter = JpegFilter;
    request.defaultSuffix = QStringLiteral("jpg");
    request.startDirectory = QFileInfo(m_page.currentPath()).path();
    if (const std::optional<QString> target = m_ui.saveFileName(request))
        WarnOnFailure(m_ui, SavePictureAs(m_page.pictureBox().fullImage(),
                                          WithPictureExtension(*target, SavedPictureFormat::Jpeg),
                                          SavedPictureFormat::Jpeg));
}

void PictureCommands::copyToClipboard()
{
    const QImage picture = m_page.pictureBox().fullImage();
    // A picture that could not be read leaves the clipboard unchanged.
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
}

void PictureCommands::changeOrder()
{
    if (m_page.paths().isEmpty())
        return;
    // The dialog starts at the current picture; on OK its order is written, and the place it
    // reports becomes current.
    Tf_Order dialog(m_page.paths(), m_page.currentPlace(), &m_window.dialogParent());
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    NotePictureLinks(m_session.store(), m_page.shownNote()).reorder(dialog.order());
    afterChange(dialog.currentPlace());
}

void PictureCommands::bnZoom2Click()
{
    const QStringList paths = m_page.paths();
    if (paths.isEmpty())
        return;
    // The viewer counts pictures from 1: from place 0 it starts at picture 1, and if it ends on
    // picture 3, place 2 becomes current.
    const int shown = m_viewing.view(paths, m_page.currentPlace() + 1, &m_window.dialogParent());
    // selectPicture ignores a place outside the list, so a result of 0 changes nothing.
    m_page.selectPicture(shown - 1);
}

void PictureCommands::afterChange(int place)
{
    // showAgain reads the links again from the store and clamps the place, so removing the last
    // picture leaves the new last one current.
    m_page.showAgain(place);
    emit linksChanged();
}
