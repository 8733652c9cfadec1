#include "MainWindowLayout.h"

#include "WidgetBuilding.h"

#include <QIcon>
#include <QMainWindow>
#include <QSplitter>
#include <QTabWidget>

namespace {

const QString PageNotiz = QStringLiteral("Notiz");
const QString PageDateien = QStringLiteral("Dateien");
const QString PageBilder = QStringLiteral("Bilder");
const QString SaveCaption = QStringLiteral("Speichern");
const QString SaveHint = QStringLiteral(" Notizen speichern |");
const QString AddCaption = QStringLiteral("Neu");
const QString AddHint = QStringLiteral(" Neue Notiz |");
const QString EditCaption = QStringLiteral("Bearbeiten");
const QString EditHint = QStringLiteral(" Notiz bearbeiten |");
const QString DeleteCaption = QStringLiteral("Löschen");
const QString DeleteHint = QStringLiteral(" Notiz löschen |");
const QString SelectCaption = QStringLiteral("Anzeigen");
const QString SelectHint = QStringLiteral(" Nur markierte oder alle Notizen anzeigen |");
const QString FindCaption = QStringLiteral("Suchen");
const QString FindHint = QStringLiteral(" Text in Notizen der Datei suchen |");
const QString FilterCaption = QStringLiteral("Filter");
const QString FilterHint = QStringLiteral(" Auswahl anzeigen |");
const QString CatchCaption = QStringLiteral("Einfangen");
const QString CatchHint = QStringLiteral(" In Zwischenablage kopierten Text als Notiz einfangen |");
const QString ZoomCaption = QStringLiteral("Größe");
const QString ZoomHint = QStringLiteral(" Registerfenster vergrößern / verkleinern |");
const QString ResubmissionCaption = QStringLiteral("W.-Vorlg.");
const QString ResubmissionHint = QStringLiteral(" Wiedervorlage |");
const QString MemoCaption = QStringLiteral("Memo");
const QString MemoHint = QStringLiteral(" Notiz als \"Haftie\" auf den Desktop legen |");
const QString ShortNoteCaption = QStringLiteral("Kurznotiz");
const QString ShortNoteHint = QStringLiteral(" Neue Kurznotiz erstellen |");
const QString InternetCaption = QStringLiteral("Internet");
const QString InternetHint = QStringLiteral(" Internetverbindung herstellen |");
const QString AutoSaveHint =
    QStringLiteral("Temporär Autospeichern einschalten (=rote Diskette) oder ausschalten |");

// The toolbar's buttons: large ones with a caption under the picture, small ones with the picture only.
constexpr QSize LargeButton(69, 45);
constexpr QSize SmallButton(27, 26);

} // namespace

using namespace WidgetBuilding;

MainWindowLayout::MainWindowLayout(QMainWindow &window)
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("centralPanel"));
    m_column = tightLayout(new QVBoxLayout(central));

    buildToolbar();
    m_column->addWidget(pnFunc);

    Splitter1 = named(new QSplitter(Qt::Horizontal), "Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter2 = named(new QSplitter(Qt::Horizontal), "Splitter2");
    Splitter2->setChildrenCollapsible(false);
    pc1 = named(new QTabWidget, "pc1");
    Splitter2->addWidget(pc1);
    Splitter1->addWidget(Splitter2);
    m_column->addWidget(Splitter1, 1);

    window.setCentralWidget(central);
}

void MainWindowLayout::buildToolbar()
{
    // The toolbar's command buttons are placed by hand, not by a layout; its height follows them.
    // Only the switch for automatic saving keeps to the right end, through a layout of its own.
    pnFunc = panel("pnFunc");
    pnFunc->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnFunc->setFixedHeight(LargeButton.height() + 2);

    // The command buttons, in the order of the default toolbar layout.
    const auto largeButton = [this](const char *name, Command command, const QString &caption,
                                    const QString &hint, const QIcon &icon, int slot) {
        QToolButton *button = named(new QToolButton(pnFunc), name);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setText(caption);
        button->setIcon(icon);
        button->setIconSize(QSize(22, 22));
        button->setGeometry(QRect(QPoint(1 + slot * LargeButton.width(), 1), LargeButton));
        SetHint(button, hint);
        toolbarCommands.push_back({command, button});
        return button;
    };
    const auto styleIcon = [this](QStyle::StandardPixmap icon) {
        return pnFunc->style()->standardIcon(icon);
    };
    bnSave = largeButton("bnSave", Command::mnu_Speichern, SaveCaption, SaveHint,
                         QIcon(QStringLiteral(":/icons/document-save-22.png")), 0);
    bnAdd =
        largeButton("bnAdd", Command::MNU_AdresseNeu, AddCaption, AddHint, styleIcon(QStyle::SP_FileIcon), 1);
    bnEdit = largeButton("bnEdit", Command::MNU_Edit, EditCaption, EditHint,
                         styleIcon(QStyle::SP_FileDialogContentsView), 2);
    bnMin = largeButton("bnMin", Command::MNU_AdresseLoeschen, DeleteCaption, DeleteHint,
                        styleIcon(QStyle::SP_TrashIcon), 3);
    bnSelect = largeButton("bnSelect", Command::showMarkedOrAll, SelectCaption, SelectHint,
                           styleIcon(QStyle::SP_DialogYesButton), 4);
    bnSelect->setCheckable(true);
    bnFind = largeButton("bnFind", Command::Suchen1, FindCaption, FindHint,
                         styleIcon(QStyle::SP_FileDialogContentsView), 5);
    // The filter menu opens when the mouse button is released over the button: that is a click.
    bnFilter = largeButton("bnFilter", Command::bnFilter, FilterCaption, FilterHint,
                           styleIcon(QStyle::SP_FileDialogListView), 6);
    bnCatchClipboard = largeButton("bnCatchClipboard", Command::AusZwischenablagenderungen1, CatchCaption,
                                   CatchHint, styleIcon(QStyle::SP_DialogApplyButton), 7);
    bnRegisterZoom = largeButton("bnRegisterZoom", Command::mnu_Zoom, ZoomCaption, ZoomHint,
                                 styleIcon(QStyle::SP_TitleBarMaxButton), 8);
    bnWV = largeButton("bnWV", Command::Wiedervorlage1, ResubmissionCaption, ResubmissionHint,
                       QIcon(QStringLiteral(":/icons/category/67.png")), 9);
    bnHaftie = largeButton("bnHaftie", Command::AufWindowsDesktoplegen1, MemoCaption, MemoHint,
                           styleIcon(QStyle::SP_FileDialogInfoView), 10);
    // Not in the default toolbar: shown once the user puts them there.
    bnShortNote = largeButton("bnShortNote", Command::NeueKurznotiz1, ShortNoteCaption, ShortNoteHint,
                              styleIcon(QStyle::SP_FileDialogNewFolder), 11);
    bnShortNote->hide();
    bnInternet = largeButton("bnInternet", Command::Internetverbindungherstellen1, InternetCaption,
                             InternetHint, styleIcon(QStyle::SP_DriveNetIcon), 11);
    bnInternet->hide();

    // A red disk while automatic saving is on.
    QIcon autoSaveIcon(QStringLiteral(":/icons/document-save-16.png"));
    autoSaveIcon.addFile(QStringLiteral(":/icons/document-save-red-16.png"), QSize(), QIcon::Normal,
                         QIcon::On);
    bnAutoSave = named(new QToolButton, "bnAutoSave");
    bnAutoSave->setAutoRaise(true);
    bnAutoSave->setCheckable(true);
    bnAutoSave->setIcon(autoSaveIcon);
    bnAutoSave->setFixedSize(SmallButton);
    SetHint(bnAutoSave, AutoSaveHint);
    toolbarCommands.push_back({Command::bnAutoSave, bnAutoSave});
    QBoxLayout *rightEnd = tightLayout(new QHBoxLayout(pnFunc), Gap);
    rightEnd->addStretch(1);
    rightEnd->addWidget(bnAutoSave);
}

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
    Splitter1->setStretchFactor(1, 1);
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
}
