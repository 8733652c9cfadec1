/*
 * Builds the options dialog as a sorted tree of page titles beside a stacked widget of pages, each
 * page a column of controls filled from AppSettings when it is built. Choosing a tree node shows
 * the page whose object name is its title without blanks. The help button opens a help file
 * derived from the same title. OK writes every control back in one settings transaction and stays
 * open when the commit fails; the notice buttons, by contrast, store their changes at once.
 * Whichever way the dialog closes, done stores the shown page, which selectPage finds again next
 * time.
 */
#include "Tfrm_Options.h"

#include "Interaction.h"
#include "OptionsTexts.h"
#include "Tf_ProgInf.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/FieldHelpers.h"
#include "app/StartFileChoice.h"
#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Sizes offered in the editable size box; any other positive whole number can be typed.
const QStringList FontSizes{
    QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
    QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
    QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
// The dialog shows this size while none is stored.
constexpr int ShownFontSizeWhenAbsent = 8;
// The two pages whose help files are not named after their titles.
const QString HelpGeneral = QStringLiteral("Allgemeine_Einstellungen");
const QString HelpInternet = QStringLiteral("Internetprogramm");
const QString HelpSuffix = QStringLiteral(".htm");
// Separates the fields of the stored start-file setting that showStartChoice reads.
const QChar StartSeparator(u'#');

QString withoutBlanks(QString text)
{
    // Page object names are their titles with every blank removed, e.g. "Akustische Signale"
    // becomes "AkustischeSignale"; the tree's page lookup relies on addPage using the same rule.
    return text.remove(QLatin1Char(' '));
}

QCheckBox *checkBox(const char *name, const QString &caption, bool checked, QWidget *parent)
{
    QCheckBox *box = WidgetBuilding::named(new QCheckBox(caption, parent), name);
    box->setChecked(checked);
    return box;
}

// A page of controls from top to bottom.
QWidget *column(std::initializer_list<QWidget *> controls)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (QWidget *control : controls)
        layout->addWidget(control);
    // The stretch keeps the controls at the top of a taller page.
    layout->addStretch();
    return page;
}

// An entry with its "Suchen..." button beside it.
QWidget *browseRow(QLineEdit *entry, const char *buttonName, QObject *context, std::function<void()> browse)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = WidgetBuilding::named(new QPushButton(OptionsTexts::Browse, row), buttonName);
    // The connection is tied to context, so the browse call is dropped once that object is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, context, std::move(browse));
    layout->addWidget(entry, 1);
    layout->addWidget(button);
    return row;
}

} // namespace

using WidgetBuilding::named;

// icons.value(0) gives an empty icon when the list is empty; the icon editor and icon path are
// read here only to be written back unchanged on OK.
Tfrm_Options::Tfrm_Options(AppSettings &settings, Interaction &ui, ModalRunner runModal,
                           const Directories &directories, const QVector<QIcon> &icons,
                           std::function<void(const QString &)> openHelpPage, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)),
      m_directories(directories), m_nodeIcon(icons.value(0)), m_openHelpPage(std::move(openHelpPage)),
      TreeView1(named(new QTreeWidget(this), "TreeView1")), m_pages(new QStackedWidget(this)),
      m_iconEditor(settings.iconEditorProgram()), m_iconPath(settings.iconPathForOptions(directories))
{
    setObjectName(QStringLiteral("frm_Options"));
    setWindowTitle(OptionsTexts::OptionsCaption);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting orders the nodes by title, so the tree's order does not depend on the order of the
    // addPage calls, and topLevelItem(0) is the alphabetically first page.
    TreeView1->setSortingEnabled(true);
    TreeView1->sortByColumn(0, Qt::AscendingOrder);

    addPage(OptionsTexts::PageAcoustic, acousticPage());
    addPage(OptionsTexts::PageGeneral, generalPage());
    addPage(OptionsTexts::PageView, viewPage());
    addPage(OptionsTexts::PageDataDirectory, dataDirectoryPage());
    addPage(OptionsTexts::PageCatch, catchPage());
    addPage(OptionsTexts::PageInternet, internetPage());
    addPage(OptionsTexts::PageNotices, noticesPage());
    addPage(OptionsTexts::PageStart, startPage());
    addPage(OptionsTexts::PageFont, fontPage());
    addPage(OptionsTexts::PageSave, savePage());
    // Connected before selectPage, so that selecting the remembered page already switches the
    // stack; a null item, as when the tree empties, changes nothing.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            m_pages->setCurrentWidget(m_pages->findChild<QWidget *>(withoutBlanks(item->text(0))));
    });
    selectPage(m_settings.lastOptionsPage());

    QHBoxLayout *buttons = OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel);
    auto *bnHelp = named(new QPushButton(OptionsTexts::Help, this), "bnHelp");
    buttons->addWidget(bnHelp);
    // The help page follows the node that is current at the time of the click.
    connect(bnHelp, &QPushButton::clicked, this, [this] { m_openHelpPage(helpPage(shownPage())); });
    auto *body = new QHBoxLayout;
    body->addWidget(TreeView1);
    body->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    TreeView1->setFixedWidth(170);
    resize(620, 360);
    ApplyStandardFont(this);
}

QWidget *Tfrm_Options::addPage(const QString &title, QWidget *page)
{
    // Object name, stack entry and tree node all come from the one title; two titles that differ
    // only in blanks would get the same object name.
    page->setObjectName(withoutBlanks(title));
    m_pages->addWidget(page);
    auto *node = new QTreeWidgetItem(TreeView1, {title});
    node->setIcon(0, m_nodeIcon);
    return page;
}

void Tfrm_Options::selectPage(const QString &title)
{
    // MatchFixedString compares without regard to case; an unknown or empty stored title selects
    // the first node.
    const QList<QTreeWidgetItem *> found = TreeView1->findItems(title, Qt::MatchFixedString);
    TreeView1->setCurrentItem(found.isEmpty() ? TreeView1->topLevelItem(0) : found.first());
}

QString Tfrm_Options::shownPage() const
{
    const QTreeWidgetItem *item = TreeView1->currentItem();
    // Empty when no node is current, and done then stores an empty last page.
    return item ? item->text(0) : QString();
}

QString Tfrm_Options::helpPage(const QString &optionsPage)
{
    // E.g. "Allgemein" gives "Allgemeine_Einstellungen.htm", "Akustische Signale" gives
    // "Akustische_Signale.htm", and an empty title gives ".htm".
    if (optionsPage == OptionsTexts::PageGeneral)
        return HelpGeneral + HelpSuffix;
    if (optionsPage == OptionsTexts::PageInternet)
        return HelpInternet + HelpSuffix;
    // The other pages have help pages of their own name, blanks written as "_".
    return QString(optionsPage).replace(QLatin1Char(' '), QLatin1Char('_')) + HelpSuffix;
}

QWidget *Tfrm_Options::acousticPage()
{
    cbSignal = checkBox("cbSignal", OptionsTexts::Signal, m_settings.screenCopySignal(), this);
    cbTextSignal = checkBox("cbTextSignal", OptionsTexts::TextSignal, m_settings.textCopySignal(), this);
    return column({cbSignal, cbTextSignal});
}

QWidget *Tfrm_Options::generalPage()
{
    cbInfo = checkBox("cbInfo", OptionsTexts::Info, m_settings.helpLine(), this);
    cbLogo = checkBox("cbLogo", OptionsTexts::Logo, m_settings.splashScreen(), this);
    cbAskMove = checkBox("cbAskMove", OptionsTexts::AskMove, m_settings.askMove(), this);
    // The option is stored as text, and the box is ticked only when the setting equals
    // AutoRegisterChangeOn exactly.
    cbAutoRegisterChange =
        checkBox("cbAutoRegisterChange", OptionsTexts::AutoRegisterChange,
                 m_settings.autoRegisterChange() == OptionsTexts::AutoRegisterChangeOn, this);
    auto *tabs = new QTabWidget;
    tabs->addTab(column({cbInfo, cbLogo, cbAskMove}), OptionsTexts::GeneralPage1);
    tabs->addTab(column({cbAutoRegisterChange}), OptionsTexts::GeneralPage2);
    return column({tabs});
}

QWidget *Tfrm_Options::viewPage()
{
    cbShowGridlines =
        checkBox("cbShowGridlines", OptionsTexts::ShowGridlines, m_settings.showGridLines(), this);
    cbShowGridColor =
        checkBox("cbShowGridColor", OptionsTexts::ShowGridColor, m_settings.showGridColor(), this);
    // Alternating colours go with the cell lines.
    connect(cbShowGridlines, &QCheckBox::toggled, this, [this](bool on) {
        // Only turning the lines off clears the colours; the colours may still be switched on
        // alone.
        if (!on)
            cbShowGridColor->setChecked(false);
    });
    return column({cbShowGridlines, cbShowGridColor});
}

QWidget *Tfrm_Options::dataDirectoryPage()
{
    // While none is set, the file dialogs start in the default data directory: that is what shows.
    edPath = named(new QLineEdit(m_settings.dataDirectory(m_directories.defaultDataDir), this), "edPath");
    return column({browseRow(edPath, "bnSearchPath", this, [this] {
        Interaction::FileRequest request;
        request.caption = OptionsTexts::PageDataDirectory;
        request.startDirectory = edPath->text();
        // A cancelled directory dialog gives no value and leaves the entry as it was.
        if (const std::optional<QString> chosen = m_ui.directoryName(request))
            edPath->setText(*chosen);
    })});
}

QWidget *Tfrm_Options::catchPage()
{
    cbCatchClip = checkBox("cbCatchClip", OptionsTexts::CatchClip, m_settings.catchToOne(), this);
    cbShowAfterOneCatch = checkBox("cbShowAfterOneCatch", OptionsTexts::ShowAfterOneCatch,
                                   m_settings.showAfterOneCatch(), this);
    return column({cbCatchClip, cbShowAfterOneCatch});
}

QWidget *Tfrm_Options::internetPage()
{
    edBrowser = named(new QLineEdit(m_settings.browserProgram(), this), "edBrowser");
    return column({browseRow(edBrowser, "bnSearchBrowser", this, [this] {
        Interaction::FileRequest request;
        request.caption = OptionsTexts::PageInternet;
        // The chooser starts in the folder of the program currently entered.
        request.startDirectory = QFileInfo(edBrowser->text()).path();
        if (const std::optional<QString> chosen = m_ui.openFileName(request))
            edBrowser->setText(*chosen);
    })});
}

QWidget *Tfrm_Options::noticesPage()
{
    lbStatInfo = named(new QLabel(this), "lbStatInfo");
    auto *bnNoNotices = named(new QPushButton(OptionsTexts::NoNotices, this), "bnNoNotices");
    auto *bnAllNotices = named(new QPushButton(OptionsTexts::AllNotices, this), "bnAllNotices");
    auto *bnChooseNotices = named(new QPushButton(OptionsTexts::ChooseNotices, this), "bnChooseNotices");
    connect(bnNoNotices, &QPushButton::clicked, this, &Tfrm_Options::noNoticesClick);
    connect(bnAllNotices, &QPushButton::clicked, this, &Tfrm_Options::allNoticesClick);
    connect(bnChooseNotices, &QPushButton::clicked, this, &Tfrm_Options::chooseNoticesClick);
    // The status label is filled now and again after each notice button that succeeded.
    showNoticeMode();
    return column({lbStatInfo, bnNoNotices, bnAllNotices, bnChooseNotices});
}

void Tfrm_Options::showNoticeMode()
{
    lbStatInfo->setText(m_settings.showProgramHints() ? OptionsTexts::NoticesOn : OptionsTexts::NoticesOff);
}

void Tfrm_Options::noNoticesClick()
{
    // These buttons store at once, outside the dialog's OK transaction, so Cancel does not undo
    // them; after a failure the label keeps showing the old state.
    if (const Status stored = m_settings.setShowProgramHints(false); !stored) {
        WarnOnFailure(m_ui, stored);
        return;
    }
    showNoticeMode();
    m_ui.inform(OptionsTexts::NoNoticesDone);
}

void Tfrm_Options::allNoticesClick()
{
    // Clearing the individual switches and turning the mode on are committed together; the label
    // and the message follow only a successful commit.
    SettingsFile::Transaction settingsWrite(m_settings.file());
    (void)m_settings.clearProgramNotices();
    (void)m_settings.setShowProgramHints(true);
    if (const Status stored = settingsWrite.commit(); !stored) {
        WarnOnFailure(m_ui, stored);
        return;
    }
    showNoticeMode();
    m_ui.inform(OptionsTexts::AllNoticesDone);
}

void Tfrm_Options::chooseNoticesClick()
{
    // With no notice key known there is nothing to switch back on, so no chooser opens.
    if (m_settings.programNoticeKeys().isEmpty()) {
        m_ui.inform(OptionsTexts::NoNoticesSwitchedOff);
        return;
    }
    Tf_ProgInf chooser(m_settings, m_ui, this);
    // The chooser stores its own switches on OK; the mode is then turned on here, a failure only
    // warns, and the label is refreshed either way.
    if (m_runModal(chooser) != QDialog::Accepted)
        return;
    WarnOnFailure(m_ui, m_settings.setShowProgramHints(true));
    showNoticeMode();
}

QWidget *Tfrm_Options::startPage()
{
    rbNofile = named(new QRadioButton(OptionsTexts::StartNoFile, this), "rbNofile");
    rbLastFile = named(new QRadioButton(OptionsTexts::StartLastFile, this), "rbLastFile");
    rbDefaultFile = named(new QRadioButton(OptionsTexts::StartDefaultFile, this), "rbDefaultFile");
    edLoadFile = named(new QLineEdit(this), "edLoadFile");
    showStartChoice();
    return column(
        {rbNofile, rbLastFile, rbDefaultFile, browseRow(edLoadFile, "bnSearchLoadFile", this, [this] {
             Interaction::FileRequest request;
             request.caption = OptionsTexts::StartDefaultFile;
             request.filter = OptionsTexts::NotesFileFilter;
             // Starts in the data directory while no file is entered, else in the folder of the
             // entered file.
             request.startDirectory = edLoadFile->text().isEmpty()
                                          ? m_settings.dataDirectory(m_directories.defaultDataDir)
                                          : QFileInfo(edLoadFile->text()).path();
             // Choosing a file also selects the fixed-file radio, so a browsed file is taken over
             // on OK.
             if (const std::optional<QString> chosen = m_ui.openFileName(request)) {
                 edLoadFile->setText(*chosen);
                 rbDefaultFile->setChecked(true);
             }
         })});
}

void Tfrm_Options::showStartChoice()
{
    // The radio follows what the start would do with the setting: field 2 set opens the last file,
    // else field 3 this file, else field 1 set opens none. An empty setting is the default.
    const QString setting = m_settings.loadFile();
    // When the last-file field is set, fileToOpen is not asked: the order of the tests gives that
    // field priority over a fixed file and over the no-file field.
    const bool lastFile = !GetField(StartSeparator, setting, 2).isEmpty();
    const std::optional<QString> fixedFile =
        lastFile ? std::nullopt : StartFileChoice::fileToOpen(setting, QString(), false);
    if (fixedFile) {
        rbDefaultFile->setChecked(true);
        edLoadFile->setText(*fixedFile);
    } else if (!lastFile && !GetField(StartSeparator, setting, 1).isEmpty()) {
        rbNofile->setChecked(true);
    } else {
        // Also reached by an empty setting, which the start treats as the default.
        rbLastFile->setChecked(true);
    }
}

QString Tfrm_Options::startChoice() const
{
    if (rbNofile->isChecked())
        return StartFileChoice::NoFile;
    if (rbDefaultFile->isChecked())
        return StartFileChoice::fixedFile(edLoadFile->text());
    // The mapping back: the no-file and fixed-file radios give their own values, and anything else
    // gives the last file; the entered path counts only while its radio is checked.
    return StartFileChoice::LastFile;
}

QWidget *Tfrm_Options::fontPage()
{
    // The families installed here; a stored family that is not among them stays as it is.
    cbFontNames = named(new QComboBox(this), "cbFontNames");
    cbFontNames->addItems(QFontDatabase::families());
    const QString family = m_settings.standardFontName();
    // findText with MatchFixedString ignores case, so a stored family in another case matches the
    // installed entry instead of adding a second one.
    if (cbFontNames->findText(family, Qt::MatchFixedString) < 0)
        cbFontNames->insertItem(0, family);
    cbFontNames->setCurrentIndex(cbFontNames->findText(family, Qt::MatchFixedString));
    cbFontSize = named(new QComboBox(this), "cbFontSize");
    cbFontSize->setEditable(true);
    cbFontSize->addItems(FontSizes);
    // The box is editable, so it may hold text that is no number; storeFontSize checks it on OK.
    cbFontSize->setCurrentText(QString::number(m_settings.standardFontSize(ShownFontSizeWhenAbsent)));
    cbFontSizeBig = checkBox("cbFontSizeBig", OptionsTexts::FontSizeBig, m_settings.largeFont(), this);
    cbFontBold = checkBox("cbFontBold", OptionsTexts::FontBold, m_settings.boldFont(), this);
    return column({cbFontNames, cbFontSize, cbFontSizeBig, cbFontBold});
}

QWidget *Tfrm_Options::savePage()
{
    cbAutoSave = checkBox("cbAutoSave", OptionsTexts::AutoSave, m_settings.autoSave(), this);
    return column({cbAutoSave});
}

void Tfrm_Options::storeFontSize()
{
    bool number = false;
    // Whitespace around the number is ignored, e.g. " 14 " stores 14, while "14pt", "0" or "-2"
    // only bring a notice and keep the stored size.
    const int size = cbFontSize->currentText().trimmed().toInt(&number);
    if (!number || size <= 0) {
        // The other options are still stored and the dialog still closes; only the size is
        // skipped.
        m_ui.inform(OptionsTexts::FontSizeNotNumber.arg(cbFontSize->currentText()));
        return;
    }
    (void)m_settings.setStandardFontSize(size);
}

void Tfrm_Options::accept()
{
    // Every setter below joins this transaction, and none of the writes counts until the commit.
    SettingsFile::Transaction settingsWrite(m_settings.file());
    AppSettings &s = m_settings;
    // Each write joins the transaction; its outcome is that of the commit.
    (void)s.setScreenCopySignal(cbSignal->isChecked());
    (void)s.setTextCopySignal(cbTextSignal->isChecked());
    (void)s.setHelpLine(cbInfo->isChecked());
    (void)s.setSplashScreen(cbLogo->isChecked());
    (void)s.setAskMove(cbAskMove->isChecked());
    (void)s.setAutoRegisterChange(cbAutoRegisterChange->isChecked() ? OptionsTexts::AutoRegisterChangeOn
                                                                    : QString());
    (void)s.setShowGridLines(cbShowGridlines->isChecked());
    (void)s.setShowGridColor(cbShowGridColor->isChecked());
    (void)s.setDataDirectory(edPath->text());
    (void)s.setCatchToOne(cbCatchClip->isChecked());
    (void)s.setShowAfterOneCatch(cbShowAfterOneCatch->isChecked());
    (void)s.setBrowserProgram(edBrowser->text());
    (void)s.setLoadFile(startChoice());
    (void)s.setStandardFontName(cbFontNames->currentText());
    // Writes the size into the same transaction when the text is a positive number.
    storeFontSize();
    (void)s.setLargeFont(cbFontSizeBig->isChecked());
    (void)s.setBoldFont(cbFontBold->isChecked());
    (void)s.setAutoSave(cbAutoSave->isChecked());
    (void)s.setIconEditorProgram(m_iconEditor);
    (void)s.setIconPath(m_iconPath);
    // When the options cannot be stored the dialog stays open, so the choices are not lost unseen.
    if (const Status stored = settingsWrite.commit(); !stored) {
        m_ui.warn(OptionsTexts::OptionsNotStored + QStringLiteral("\n\n") + stored.error());
        return;
    }
    QDialog::accept();
}

void Tfrm_Options::done(int result)
{
    // The page shown last comes first next time, whichever way the dialog closes.
    WarnOnFailure(m_ui, m_settings.setLastOptionsPage(shownPage()));
    // The page is stored before the dialog closes, as a write of its own outside accept's
    // transaction, so a failure only warns and never keeps the dialog open.
    QDialog::done(result);
}
