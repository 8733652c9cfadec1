#include "MainWindowLayout.h"

#include "Hints.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString CategoryLabel = QStringLiteral("Katego&rie:");
const QString SearchLabel = QStringLiteral("&Suchen: ");
const QString FindNextHint =
    QStringLiteral("Nächste (Unter-) Kategorie mit gleichem Namen wie aktuell selektiert suchen |");
const QString ExpandHint = QStringLiteral("Kategorienbaum voll entfalten |");
const QString CollapseHint = QStringLiteral("Kategorienbaum zusammenfalten |");
const QString PrivacyHint =
    QStringLiteral("Sichtschutz zeitweilig für ALLE Notizen aktivieren / deaktivieren ");
const QString PrivacyCaption = QStringLiteral("Sichtschutz");
const QString PageNotiz = QStringLiteral("Notiz");
const QString PageDateien = QStringLiteral("Dateien");
const QString PageBilder = QStringLiteral("Bilder");
const QStringList FileGridTitles = {QStringLiteral("Dateiname"), QStringLiteral("Typ"),
                                    QStringLiteral("Verzeichnis"), QStringLiteral("Datum")};
const QString RecordCountHint = QStringLiteral("Anzahl der Datensätze |");
const QString MarkedCountHint = QStringLiteral("Anzahl der markierten Datensätze |");
const QString SelectionHint = QStringLiteral("Kategorie der aktuellen Notiz |");
const QString NoResubmission = QStringLiteral("(ohne)");
const QString SaveCaption = QStringLiteral("Speichern");
const QString SaveHint = QStringLiteral(" Notizen speichern |");
const QString AutoSaveHint =
    QStringLiteral("Temporär Autospeichern einschalten (=rote Diskette) oder ausschalten |");

// Room around the panels' contents, in pixels.
constexpr int Gap = 3;
// The toolbar's buttons: large ones with a caption under the picture, small ones with the picture only.
constexpr QSize LargeButton(69, 45);
constexpr QSize SmallButton(27, 26);
// The file grid's default row height.
constexpr int FileRowHeight = 19;

template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFrame *panel(const char *name, QWidget *parent = nullptr)
{
    return named(new QFrame(parent), name);
}

QToolButton *speedButton(const char *name, QStyle::StandardPixmap icon, const QString &hint)
{
    QToolButton *button = named(new QToolButton, name);
    button->setAutoRaise(true);
    button->setIcon(button->style()->standardIcon(icon));
    SetHint(button, hint);
    return button;
}

QBoxLayout *tightLayout(QBoxLayout *layout, int margin = 0)
{
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(Gap);
    return layout;
}

QLabel *statusPanel(const char *name, int minimumWidth, const QString &hint = {})
{
    QLabel *label = named(new QLabel, name);
    label->setMinimumWidth(minimumWidth);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetHint(label, hint);
    return label;
}

} // namespace

MainWindowLayout::MainWindowLayout(QMainWindow &window)
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("centralPanel"));
    QBoxLayout *column = tightLayout(new QVBoxLayout(central));

    buildToolbar();
    column->addWidget(pnFunc);

    Splitter1 = named(new QSplitter(Qt::Horizontal), "Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(buildCategoryPanel());
    Splitter2 = named(new QSplitter(Qt::Horizontal), "Splitter2");
    Splitter2->setChildrenCollapsible(false);
    Splitter2->addWidget(buildNoteListPanel());
    Splitter2->addWidget(buildPages());
    Splitter1->addWidget(Splitter2);
    // A wider window gives its room to the pages; the two lists keep their widths.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    column->addWidget(Splitter1, 1);

    window.setCentralWidget(central);
    buildStatusBar(window);
}

void MainWindowLayout::buildToolbar()
{
    // The toolbar's command buttons are placed by hand, not by a layout; its height follows them.
    // Only the switch for automatic saving keeps to the right end, through a layout of its own.
    pnFunc = panel("pnFunc");
    pnFunc->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnFunc->setFixedHeight(LargeButton.height() + 2);

    bnSave = named(new QToolButton(pnFunc), "bnSave");
    bnSave->setAutoRaise(true);
    bnSave->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bnSave->setText(SaveCaption);
    bnSave->setIcon(QIcon(QStringLiteral(":/icons/document-save-22.png")));
    bnSave->setIconSize(QSize(22, 22));
    bnSave->setGeometry(QRect(QPoint(1, 1), LargeButton));
    SetHint(bnSave, SaveHint);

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
    QBoxLayout *rightEnd = tightLayout(new QHBoxLayout(pnFunc), Gap);
    rightEnd->addStretch(1);
    rightEnd->addWidget(bnAutoSave);
}

QWidget *MainWindowLayout::buildCategoryPanel()
{
    Panel1 = panel("Panel1");
    QBoxLayout *rows = tightLayout(new QVBoxLayout(Panel1), Gap);

    QBoxLayout *searchRow = tightLayout(new QHBoxLayout);
    categoryLabel = named(new QLabel(CategoryLabel), "categoryLabel");
    Edit2 = named(new QLineEdit, "Edit2");
    categoryLabel->setBuddy(Edit2);
    bnFindNext = speedButton("bnFindNext", QStyle::SP_ArrowForward, FindNextHint);
    searchRow->addWidget(categoryLabel);
    searchRow->addWidget(Edit2, 1);
    searchRow->addWidget(bnFindNext);
    rows->addLayout(searchRow);

    QBoxLayout *buttonRow = tightLayout(new QHBoxLayout);
    SpeedButton1 = speedButton("SpeedButton1", QStyle::SP_ArrowDown, ExpandHint);
    SpeedButton2 = speedButton("SpeedButton2", QStyle::SP_ArrowUp, CollapseHint);
    sbCatchOne = speedButton("sbCatchOne", QStyle::SP_FileDialogDetailedView, {});
    sbCatchOne->setCheckable(true);
    bnPassword = named(new QToolButton, "bnPassword");
    bnPassword->setText(PrivacyCaption);
    bnPassword->setAutoRaise(true);
    bnPassword->setCheckable(true);
    // The privacy screen is on whenever the program starts.
    bnPassword->setChecked(true);
    SetHint(bnPassword, PrivacyHint);
    buttonRow->addWidget(SpeedButton1);
    buttonRow->addWidget(SpeedButton2);
    buttonRow->addWidget(sbCatchOne);
    buttonRow->addStretch(1);
    Image1 = named(new QLabel, "Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/lock-16.png")));
    Image1->hide();
    buttonRow->addWidget(Image1);
    buttonRow->addWidget(bnPassword);
    rows->addLayout(buttonRow);

    TVKat = named(new QTreeWidget, "TVKat");
    TVKat->setHeaderHidden(true);
    rows->addWidget(TVKat, 1);
    return Panel1;
}

QWidget *MainWindowLayout::buildNoteListPanel()
{
    pnListBack = panel("pnListBack");
    QBoxLayout *rows = tightLayout(new QVBoxLayout(pnListBack), Gap);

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
    pnDataSplitter->setChildrenCollapsible(false);

    Panel3 = panel("Panel3");
    QBoxLayout *listColumn = tightLayout(new QVBoxLayout(Panel3));
    sgNames = named(new QTableView, "sgNames");
    // The rows and the header texts come from the note list's model (NoteListPanel).
    sgNames->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgNames->setSelectionMode(QAbstractItemView::SingleSelection);
    sgNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per note: a long title is cut at the column's end, not wrapped at a blank.
    sgNames->setWordWrap(false);
    sgNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgNames->verticalHeader()->hide();
    hc1 = named(sgNames->horizontalHeader(), "hc1");
    hc1->setHighlightSections(false);
    listColumn->addWidget(sgNames);
    pnDataSplitter->addWidget(Panel3);

    // Shown while the list holds a search result or a filter instead of a category.
    pnAuswahlInfo = panel("pnAuswahlInfo");
    pnAuswahlInfo->hide();
    pnDataSplitter->addWidget(pnAuswahlInfo);
    pnDataSplitter->setStretchFactor(0, 1);

    dataColumn->addWidget(pnDataSplitter);
    rows->addWidget(pnData, 1);
    return pnListBack;
}

QWidget *MainWindowLayout::buildPages()
{
    pc1 = named(new QTabWidget, "pc1");

    TabNotiz = named(new QWidget, "TabNotiz");
    memo1 = named(new QPlainTextEdit, "memo1");
    memo1->setUndoRedoEnabled(false);
    memo1->setReadOnly(true);
    memo1->setFrameStyle(QFrame::NoFrame);
    tightLayout(new QVBoxLayout(TabNotiz), Gap)->addWidget(memo1);
    pc1->addTab(TabNotiz, PageNotiz);

    TabFiles = named(new QWidget, "TabFiles");
    sgFiles = named(new QTableWidget(0, FileGridTitles.size()), "sgFiles");
    sgFiles->setHorizontalHeaderLabels(FileGridTitles);
    sgFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sgFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgFiles->verticalHeader()->hide();
    sgFiles->verticalHeader()->setDefaultSectionSize(FileRowHeight);
    sgFiles->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tightLayout(new QVBoxLayout(TabFiles), Gap)->addWidget(sgFiles);
    pc1->addTab(TabFiles, PageDateien);

    TabBilder = named(new QWidget, "TabBilder");
    pc1->addTab(TabBilder, PageBilder);
    return pc1;
}

void MainWindowLayout::buildStatusBar(QMainWindow &window)
{
    Panel3D2 = named(new QStatusBar, "Panel3D2");
    // Plain widgets, not permanent ones: while a hint is shown the bar hides them, as it should.
    IDText = statusPanel("IDText", 130, RecordCountHint);
    pMarked = statusPanel("pMarked", 50, MarkedCountHint);
    pnSize = statusPanel("pnSize", 70);
    pnWV = panel("pnWV");
    pnWV->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    wvInfo = named(new QLabel(NoResubmission), "wvInfo");
    tightLayout(new QHBoxLayout(pnWV), 1)->addWidget(wvInfo);
    pnWV->setMinimumWidth(90);
    pnAuswahl = statusPanel("pnAuswahl", 100, SelectionHint);
    Panel3D2->addWidget(IDText);
    Panel3D2->addWidget(pMarked);
    Panel3D2->addWidget(pnSize);
    Panel3D2->addWidget(pnWV);
    Panel3D2->addWidget(pnAuswahl, 1);
    window.setStatusBar(Panel3D2);
}
