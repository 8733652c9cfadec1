/*
 * Builds the main window's frame: a central widget whose column holds the toolbar panel pnFunc
 * and, below it, Splitter1, which holds Splitter2, which holds the tab widget pc1. Every toolbar
 * button and separator line is made hidden as a child of pnFunc and filed in m_items under its
 * lower-case object name. ReorderButtons then hides them all and shows and positions only those a
 * layout list names, with geometry from ToolbarLayout::arrange. place() is called afterwards to
 * put the panels in front of the splitters' present children and the pages into pc1.
 */
#include "MainWindowLayout.h"

#include "WidgetBuilding.h"
#include "app/ToolbarFile.h"
#include "app/ToolbarItems.h"
#include "app/ToolbarLayout.h"

#include <QIcon>
#include <QMainWindow>
#include <QSplitter>
#include <QTabWidget>

namespace {

// The tab captions of the three pages, in the order place() inserts them.
const QString PageNotiz = QStringLiteral("Notiz");
const QString PageDateien = QStringLiteral("Dateien");
const QString PageBilder = QStringLiteral("Bilder");

// Tooltip texts for the toolbar buttons, handed to SetHint as they stand.
const QString DeleteHint = QStringLiteral(" Notiz löschen |");
const QString AddHint = QStringLiteral(" Neue Notiz |");
const QString EditHint = QStringLiteral(" Notiz bearbeiten |");
const QString PrintHint = QStringLiteral(" Notizen drucken |");
const QString SaveHint = QStringLiteral(" Notizen speichern |");
const QString SelectHint = QStringLiteral(" Nur markierte oder alle Notizen anzeigen |");
const QString InternetHint = QStringLiteral(" Internetverbindung herstellen |");
const QString FindHint = QStringLiteral(" Text in Notizen der Datei suchen |");
const QString FilterHint = QStringLiteral(" Auswahl anzeigen |");
const QString CatchHint = QStringLiteral(" In Zwischenablage kopierten Text als Notiz einfangen |");
const QString MemoHint = QStringLiteral(" Notiz als \"Haftie\" auf den Desktop legen |");
const QString FavouritesHint = QStringLiteral(" Favorisierte Notizen anzeigen |");
const QString ShortNoteHint = QStringLiteral(" Neue Kurznotiz erstellen |");
const QString ZoomHint = QStringLiteral(" Registerfenster vergrößern / verkleinern |");
const QString ResubmissionHint = QStringLiteral(" Wiedervorlage |");
const QString EmailHint = QStringLiteral(" E-Mail senden |");
const QString AutoSaveHint =
    QStringLiteral("Temporär Autospeichern einschalten (=rote Diskette) oder ausschalten |");

// The icon size of every button made by addButton; bnAutoSave is not made there and keeps its own
// icon size.
constexpr QSize ButtonIconSize(22, 22);

} // namespace

using namespace WidgetBuilding;

// buildToolbar has to run before pnFunc is added to the column, because pnFunc is created inside
// it.
MainWindowLayout::MainWindowLayout(QMainWindow &window)
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("centralPanel"));
    m_column = tightLayout(new QVBoxLayout(central));

    buildToolbar();
    m_column->addWidget(pnFunc);

    Splitter1 = named(new QSplitter(Qt::Horizontal), "Splitter1");
    // Neither splitter lets a pane be dragged down to nothing.
    Splitter1->setChildrenCollapsible(false);
    Splitter2 = named(new QSplitter(Qt::Horizontal), "Splitter2");
    Splitter2->setChildrenCollapsible(false);
    pc1 = named(new QTabWidget, "pc1");
    Splitter2->addWidget(pc1);
    Splitter1->addWidget(Splitter2);
    m_column->addWidget(Splitter1, 1);

    window.setCentralWidget(central);
}

// The button is a child of pnFunc but in no layout, so ReorderButtons sets its geometry by hand.
// It stays hidden until a layout list names it. Because emplace keeps the first entry, a second
// item with the same lower-case name would not be filed.
QToolButton *MainWindowLayout::addButton(const char *name, const QString &hint, const QIcon &icon)
{
    QToolButton *button = named(new QToolButton(pnFunc), name);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setIconSize(ButtonIconSize);
    SetHint(button, hint);
    button->hide();
    m_items.emplace(button->objectName().toLower(), button);
    return button;
}

// Separators are filed in m_items just like buttons, so a layout list can place them by name.
void MainWindowLayout::addSeparator(const char *name)
{
    // A line at the separator's left edge.
    QFrame *line = named(new QFrame(pnFunc), name);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->hide();
    m_items.emplace(line->objectName().toLower(), line);
}

void MainWindowLayout::buildToolbar()
{
    // The toolbar's items are placed by hand (ReorderButtons), not by a layout; the bar's height
    // follows the button size. Only the switch for automatic saving keeps to the right end,
    // through a layout of its own.
    pnFunc = panel("pnFunc");
    pnFunc->setFrameStyle(QFrame::Panel | QFrame::Raised);

    const auto styleIcon = [this](QStyle::StandardPixmap icon) {
        return pnFunc->style()->standardIcon(icon);
    };
    // Takes a named icon from the desktop theme, or the style's standard icon when the theme has
    // none of that name.
    const auto themeIcon = [&](const char *name, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QString::fromLatin1(name), styleIcon(fallback));
    };
    // In the toolbar's own order.
    addSeparator("Bevel3");
    bnMin = addButton("bnMin", DeleteHint, styleIcon(QStyle::SP_TrashIcon));
    bnAdd = addButton("bnAdd", AddHint, styleIcon(QStyle::SP_FileIcon));
    bnEdit = addButton("bnEdit", EditHint, styleIcon(QStyle::SP_FileDialogContentsView));
    bnPrint = addButton("bnPrint", PrintHint, QIcon(QStringLiteral(":/icons/editor/print.png")));
    bnSave = addButton("bnSave", SaveHint, QIcon(QStringLiteral(":/icons/document-save-22.png")));
    bnSelect = addButton("bnSelect", SelectHint, styleIcon(QStyle::SP_DialogYesButton));
    // Checkable, so the button stays down while only the marked notes are shown.
    bnSelect->setCheckable(true);
    bnInternet = addButton("bnInternet", InternetHint, styleIcon(QStyle::SP_DriveNetIcon));
    addSeparator("Bevel1");
    addSeparator("Bevel2");
    addSeparator("Bevel4");
    bnFind = addButton("bnFind", FindHint, styleIcon(QStyle::SP_FileDialogContentsView));
    bnFilter = addButton("bnFilter", FilterHint, styleIcon(QStyle::SP_FileDialogListView));
    addSeparator("Bevel5");
    bnCatchClipboard = addButton("bnCatchClipboard", CatchHint, styleIcon(QStyle::SP_DialogApplyButton));
    bnHaftie = addButton("bnHaftie", MemoHint, styleIcon(QStyle::SP_FileDialogInfoView));
    bnFavoriten =
        addButton("bnFavoriten", FavouritesHint, themeIcon("emblem-favorite", QStyle::SP_DirLinkIcon));
    bnShortNote = addButton("bnShortNote", ShortNoteHint, styleIcon(QStyle::SP_FileDialogNewFolder));
    bnRegisterZoom = addButton("bnRegisterZoom", ZoomHint, styleIcon(QStyle::SP_TitleBarMaxButton));
    bnWV = addButton("bnWV", ResubmissionHint, QIcon(QStringLiteral(":/icons/category/67.png")));
    bnEmail = addButton("bnEmail", EmailHint, themeIcon("mail-send", QStyle::SP_CommandLink));

    // The favourites menu opens on the button's own release, like the filter menu; it has no
    // command of its own.
    toolbarCommands = {{Command::MNU_AdresseLoeschen, bnMin},
                       {Command::MNU_AdresseNeu, bnAdd},
                       {Command::MNU_Edit, bnEdit},
                       {Command::MNU_Report, bnPrint},
                       {Command::mnu_Speichern, bnSave},
                       {Command::showMarkedOrAll, bnSelect},
                       {Command::Internetverbindungherstellen1, bnInternet},
                       {Command::Suchen1, bnFind},
                       // The filter menu opens when the mouse button is released over the button:
                       // that is a click.
                       {Command::bnFilter, bnFilter},
                       {Command::AusZwischenablagenderungen1, bnCatchClipboard},
                       {Command::AufWindowsDesktoplegen1, bnHaftie},
                       {Command::NeueKurznotiz1, bnShortNote},
                       {Command::mnu_Zoom, bnRegisterZoom},
                       {Command::Wiedervorlage1, bnWV},
                       {Command::mnuMain_SendEMail, bnEmail},
                       {Command::bnFavoriten, bnFavoriten}};

    // The two templates are never shown, and they are not in m_items, so a layout list cannot name
    // them. ReorderButtons reads only their fixed sizes.
    sbBig = named(new QToolButton(pnFunc), "sbBig");
    sbBig->setFixedSize(ToolbarLayout::LargeButton);
    sbBig->hide();
    sbSmall = named(new QToolButton(pnFunc), "sbSmall");
    sbSmall->setFixedSize(ToolbarLayout::SmallButton);
    sbSmall->hide();

    // A red disk while automatic saving is on.
    QIcon autoSaveIcon(QStringLiteral(":/icons/document-save-16.png"));
    autoSaveIcon.addFile(QStringLiteral(":/icons/document-save-red-16.png"), QSize(), QIcon::Normal,
                         QIcon::On);
    // Made without a parent: adding it to rightEnd below makes it a child of pnFunc. Since it is
    // not in m_items, ReorderButtons never hides or moves it.
    bnAutoSave = named(new QToolButton, "bnAutoSave");
    bnAutoSave->setAutoRaise(true);
    bnAutoSave->setCheckable(true);
    bnAutoSave->setIcon(autoSaveIcon);
    bnAutoSave->setFixedSize(ToolbarLayout::SmallButton);
    SetHint(bnAutoSave, AutoSaveHint);
    toolbarCommands.push_back({Command::bnAutoSave, bnAutoSave});
    // This layout manages only the stretch and bnAutoSave; the hand-placed items are not in it.
    // The stretch therefore pushes the switch to the right end whatever the toolbar shows.
    QBoxLayout *rightEnd = tightLayout(new QHBoxLayout(pnFunc));
    rightEnd->setContentsMargins(Gap, 0, Gap, 0);
    rightEnd->addStretch(1);
    rightEnd->addWidget(bnAutoSave, 0, Qt::AlignVCenter);

    // Until the window lays the bar out from the user's list, it shows the default one.
    ReorderButtons(ToolbarItems::defaultLayout(), true);
}

// The name is lower-cased, as the keys are, so "BNADD" and "bnAdd" find the same button.
QWidget *MainWindowLayout::toolbarItem(const QString &name) const
{
    const auto found = m_items.find(name.toLower());
    return found == m_items.end() ? nullptr : found->second;
}

// Hiding every item first makes items left out of the list disappear from the bar.
void MainWindowLayout::ReorderButtons(const QStringList &layoutLines, bool large)
{
    for (const auto &[name, item] : m_items)
        item->hide();
    const QToolButton *sizeTemplate = large ? sbBig : sbSmall;
    // The chosen template's size is the button size for the whole arrangement, and the panel's
    // fixed height comes from the result.
    const ToolbarLayout::Result layout = ToolbarLayout::arrange(layoutLines, large, sizeTemplate->size());
    pnFunc->setFixedHeight(layout.panelHeight);
    for (const ToolbarLayout::Placement &placement : layout.placements) {
        QWidget *item = toolbarItem(placement.item);
        item->setGeometry(placement.geometry);
        // Separators are QFrames, so the cast gives null and they only get their geometry. Large
        // buttons show their caption under the icon; small ones show the icon only and their text
        // is cleared.
        if (auto *button = qobject_cast<QToolButton *>(item)) {
            button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
            button->setText(large ? ToolbarItems::ButtonCaption(placement.item) : QString());
        }
        item->show();
    }
}

// The lines load() returns are applied even when it also reports a problem; the problem is then
// handed back to the caller.
Status MainWindowLayout::ReorderButtons(const QString &buttonsFile, bool large)
{
    ToolbarFile::Layout layout = ToolbarFile::load(buttonsFile);
    ReorderButtons(layout.lines, large);
    return std::move(layout.problem);
}

// The panels go in front of what the constructor already put in. The file tab strip goes right
// below the toolbar, the category panel in front of Splitter2, and the note list in front of pc1.
// The tabs, inserted at 0, 1 and 2, come out as note, files and pictures, and the note page is
// shown first.
void MainWindowLayout::place(QWidget *fileTabStrip, QWidget *categoryPanel, QWidget *noteListPanel,
                             QWidget *notePage, QWidget *filePage, QWidget *picturePage)
{
    m_column->insertWidget(m_column->indexOf(pnFunc) + 1, fileTabStrip);
    Splitter1->insertWidget(0, categoryPanel);
    Splitter2->insertWidget(0, noteListPanel);
    pc1->insertTab(0, notePage, PageNotiz);
    pc1->insertTab(1, filePage, PageDateien);
    pc1->insertTab(2, picturePage, PageBilder);
    pc1->setCurrentIndex(0);
    // A wider window gives its room to the pages; the two lists keep their widths.
    Splitter1->setStretchFactor(0, 0);
    // Index 0 is the panel inserted just above, and index 1 is the constructor's child (Splitter2
    // or pc1).
    Splitter1->setStretchFactor(1, 1);
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
}
