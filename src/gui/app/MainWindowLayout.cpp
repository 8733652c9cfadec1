#include "MainWindowLayout.h"

#include "Hints.h"
#include "editing/ElidedLabel.h"
#include "editing/WrappingLayout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <initializer_list>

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
const QString CutHint = QStringLiteral(" Markierten Text ausschneiden (Ctrl+X)");
const QString CopyHint = QStringLiteral("Markierten Text kopieren (Ctrl+C) ");
const QString PasteHint = QStringLiteral("Text einfügen (Ctrl+V) ");
const QString UndoHint = QStringLiteral("Rückgängig ");
const QString RedoHint = QStringLiteral("Wiederherstellen (Rückgängig widerrufen)");
const QString DateHint = QStringLiteral("Aktuelles Datum in Text einfügen (Ctrl+D) ");
const QString TimeHint = QStringLiteral("Aktuelle Zeit in Text einfügen (Ctrl+T) ");
const QString FindTextHint = QStringLiteral(" Text in aktueller Notiz suchen ");
const QString ReplaceTextHint = QStringLiteral(" Text in aktueller Notiz suchen und ersetzen ");
const QString MarkAllHint = QStringLiteral(" Ganzen Text markieren ");
const QString TextBlockHint = QStringLiteral("Textbaustein einfügen ");
const QString PrintOneHint = QStringLiteral("Aktuelle Notiz ohne Vorschau formatiert drucken ");
const QString KeywordHint = QStringLiteral("Der Notiz zugeordnete Schlawörter (klicken zum Bearbeiten)");
const QString PrivateNoteCaption = QStringLiteral("Sichtschut&z");
const QString PrivateNoteHint = QStringLiteral("DIESE Notiz mit oder ohne Sichtschutz anzeigen ");
const QString AutoSaveHint =
    QStringLiteral("Temporär Autospeichern einschalten (=rote Diskette) oder ausschalten |");

// Room around the panels' contents, in pixels.
constexpr int Gap = 3;
// The toolbar's buttons: large ones with a caption under the picture, small ones with the picture only.
constexpr QSize LargeButton(69, 45);
constexpr QSize SmallButton(27, 26);
// The pictures of the editor's format bar.
constexpr QSize FormatIcon(16, 16);
// The white strips that frame the editor.
constexpr int MemoMargin = 4;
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
    const auto styleIcon = [this](QStyle::StandardPixmap icon) { return pnFunc->style()->standardIcon(icon); };
    bnSave = largeButton("bnSave", Command::mnu_Speichern, SaveCaption, SaveHint,
                         QIcon(QStringLiteral(":/icons/document-save-22.png")), 0);
    bnAdd = largeButton("bnAdd", Command::MNU_AdresseNeu, AddCaption, AddHint, styleIcon(QStyle::SP_FileIcon), 1);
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

    pc1->addTab(buildNotePage(), PageNotiz);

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

QWidget *MainWindowLayout::buildNotePage()
{
    TabNotiz = named(new QWidget, "TabNotiz");
    QBoxLayout *rows = tightLayout(new QVBoxLayout(TabNotiz), Gap);
    rows->addWidget(buildFormatBar());

    // The editor on a white ground, with a strip of it to the left and above.
    auto *memoGround = panel("memoGround");
    memoGround->setAutoFillBackground(true);
    QPalette white = memoGround->palette();
    white.setColor(QPalette::Window, Qt::white);
    memoGround->setPalette(white);
    Panel4 = panel("Panel4", memoGround);
    Panel4->setFixedWidth(MemoMargin);
    Panel5 = panel("Panel5", memoGround);
    Panel5->setFixedHeight(MemoMargin);
    memo1 = named(new QPlainTextEdit, "memo1");
    // The editor keeps its own history of whole-text snapshots.
    memo1->setUndoRedoEnabled(false);
    memo1->setTabChangesFocus(false);
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setFrameStyle(QFrame::NoFrame);
    memo1->setContextMenuPolicy(Qt::NoContextMenu);
    QBoxLayout *memoColumn = tightLayout(new QVBoxLayout(memoGround));
    memoColumn->setSpacing(0);
    memoColumn->addWidget(Panel5);
    QBoxLayout *memoRow = tightLayout(new QHBoxLayout);
    memoRow->setSpacing(0);
    memoRow->addWidget(Panel4);
    memoRow->addWidget(memo1, 1);
    memoColumn->addLayout(memoRow, 1);
    rows->addWidget(memoGround, 1);

    QBoxLayout *statusRow = tightLayout(new QHBoxLayout);
    lbMemoPos = named(new ElidedLabel, "lbMemoPos");
    cbSichtschutz = named(new QCheckBox(PrivateNoteCaption), "cbSichtschutz");
    QPalette red = cbSichtschutz->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::ButtonText, Qt::red);
    cbSichtschutz->setPalette(red);
    SetHint(cbSichtschutz, PrivateNoteHint);
    statusRow->addWidget(lbMemoPos, 1);
    statusRow->addWidget(cbSichtschutz);
    rows->addLayout(statusRow);

    // Not in a layout: the privacy screen is put over whichever page is shown.
    PnSichtschutz = named(new QLabel(PrivacyCaption, TabNotiz), "PnSichtschutz");
    PnSichtschutz->setAlignment(Qt::AlignCenter);
    PnSichtschutz->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnSichtschutz->setAutoFillBackground(true);
    QPalette cover = PnSichtschutz->palette();
    cover.setColor(QPalette::Window, QColor(234, 234, 213));
    cover.setColor(QPalette::WindowText, Qt::red);
    PnSichtschutz->setPalette(cover);
    QFont coverFont(QStringLiteral("Arial"));
    coverFont.setPixelSize(13);
    coverFont.setBold(true);
    PnSichtschutz->setFont(coverFont);
    PnSichtschutz->hide();
    Image1 = named(new QLabel(PnSichtschutz), "Image1");
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->hide();
    return TabNotiz;
}

QFrame *MainWindowLayout::buildFormatBar()
{
    pnFormat = panel("pnFormat");
    // A narrow page puts the buttons that do not fit on a second row, whole; the keyword label
    // takes the rest of the last row and cuts its text.
    auto *row = new WrappingLayout(pnFormat);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Gap);
    const auto formatButton = [row](const char *name, const char *picture, const QString &hint) {
        QToolButton *button = named(new QToolButton, name);
        button->setAutoRaise(true);
        button->setIcon(QIcon(QStringLiteral(":/icons/editor/%1.png").arg(QLatin1String(picture))));
        button->setIconSize(FormatIcon);
        SetHint(button, hint);
        row->addWidget(button);
        return button;
    };
    bnCut = formatButton("bnCut", "cut", CutHint);
    bnCopy = formatButton("bnCopy", "copy", CopyHint);
    bnPaste = formatButton("bnPaste", "paste", PasteHint);
    bnUndo = formatButton("bnUndo", "undo", UndoHint);
    bnRedo = formatButton("bnRedo", "redo", RedoHint);
    bnDate = formatButton("bnDate", "date", DateHint);
    bnTime = formatButton("bnTime", "time", TimeHint);
    bnFindText = formatButton("bnFindText", "find", FindTextHint);
    bnReplaceText = formatButton("bnReplaceText", "replace", ReplaceTextHint);
    bnMarkAll = formatButton("bnMarkAll", "select-all", MarkAllHint);
    sTextbau = formatButton("sTextbau", "text-block", TextBlockHint);
    bnPrintOne = formatButton("bnPrintOne", "print", PrintOneHint);
    for (QToolButton *button : {bnCut, bnCopy, bnPaste, bnUndo, bnRedo, bnDate, bnTime, bnMarkAll})
        button->setEnabled(false);
    pnSchlagwort = named(new ElidedLabel, "pnSchlagwort");
    pnSchlagwort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetHint(pnSchlagwort, KeywordHint);
    row->addWidget(pnSchlagwort);
    return pnFormat;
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
