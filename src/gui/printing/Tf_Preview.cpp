/*
 * Builds the preview window from a toolbar, a scroll area holding a white sheet frame with the
 * page image label on top of it, and a status bar. The owner calls showList or showPicture before
 * the window opens. showEvent restores the saved placement and starts a short one-shot timer; its
 * tick lays out the list, or takes a single page for a picture, and draws page 1. PrintPage
 * renders the current page into m_pageImage, and BlattAnpassen sizes the sheet to the viewport and
 * the zoom state, then scales that image onto it. Printing calls the same drawPage, so paper and
 * screen come from the same painter calls.
 */
#include "Tf_Preview.h"

#include "PdfOutputFile.h"

#include "app/Hints.h"
#include "app/WidgetBuilding.h"
#include "app/WindowPlacementIO.h"
#include "attachments/PictureLoader.h"
#include "output/PrintPages.h"
#include "output/PrintPicture.h"
#include "output/PrintSheetPlacement.h"
#include "output/PrintTexts.h"
#include "Interaction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Seitenvorschau");
const QString PlacementKey = QStringLiteral("PrintPrev");
const QString DirectHint = QStringLiteral("Sofort drucken an: ");
const QString PdfPrinterName = QStringLiteral("PDF-Datei");
// The window lets the desktop paint at least this often while the layout pass runs.
constexpr int ResponsiveMs = 50;

using WidgetBuilding::named;

QToolButton *toolButton(const char *name, const QString &caption, const QString &hint)
{
    QToolButton *button = named(new QToolButton, name);
    button->setText(caption);
    button->setAutoRaise(true);
    SetHint(button, hint);
    return button;
}

} // namespace

Tf_Preview::Tf_Preview(QPrinter &printer, const PrintSettings &settings, SettingsFile &settingsFile,
                       Interaction &ui, PrintDialogRunner runPrintDialog, QWidget *parent)
    : QDialog(parent), m_printer(printer), m_settings(settings), m_settingsFile(settingsFile), m_ui(ui),
      m_runPrintDialog(std::move(runPrintDialog))
{
    setObjectName(QStringLiteral("f_Preview"));
    setWindowTitle(Caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    ScrollBox1 = named(new QScrollArea, "ScrollBox1");
    // The sheet area has no layout: BlattAnpassen places Shape1 and Image1 by hand and resizes the
    // area so that it scrolls.
    auto *sheetArea = new QWidget;
    ScrollBox1->setWidget(sheetArea);
    Shape1 = named(new QFrame(sheetArea), "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("background: white"));
    Image1 = named(new QLabel(sheetArea), "Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = WidgetBuilding::tightLayout(new QVBoxLayout(this));
    layout->addWidget(buildToolbar());
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(buildStatusBar());

    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(100);
    connect(&m_layoutTimer, &QTimer::timeout, this, &Tf_Preview::layoutTimerTick);

    // selectPaper has to come before BlattAnpassen, which reads the printer's page layout; bnZoom
    // and Image1 already exist because the builders ran above.
    selectPaper();
    resize(900, 700);
    BlattAnpassen();
}

QFrame *Tf_Preview::buildToolbar()
{
    QFrame *pnPrint = WidgetBuilding::panel("pnPrint");
    auto *row = WidgetBuilding::tightLayout(new QHBoxLayout(pnPrint));
    bnFirstPage = toolButton("bnFirstPage", QStringLiteral("|<"), QStringLiteral(" Zur ersten Seite "));
    bnDecPage = toolButton("bnDecPage", QStringLiteral("<"), QStringLiteral(" Seite zurück"));
    bnIncPage = toolButton("bnIncPage", QStringLiteral(">"), QStringLiteral(" Seite vor "));
    bnLastPage = toolButton("bnLastPage", QStringLiteral(">|"), QStringLiteral(" Zur letzten Seite "));
    bnUnzoom = toolButton("bnUnzoom", QStringLiteral("Ganze Seite"), QStringLiteral(" Seite verkleinert anzeigen "));
    bnZoom = toolButton("bnZoom", QStringLiteral("Vollbild"), QStringLiteral(" Seite in Vollbildansicht zeigen "));
    // As checkable auto-exclusive buttons in the same panel, the two act as a radio pair; bnUnzoom
    // checked means the page is fitted into the window.
    for (QToolButton *button : {bnUnzoom, bnZoom}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    bnUnzoom->setChecked(true);
    QToolButton *bnPrint =
        toolButton("bnPrint", QStringLiteral("&Dialog"), QStringLiteral(" Druckdialog zum Drucken einer oder mehrerer Seiten "));
    bnPrintDirect = toolButton("bnPrintDirect", QStringLiteral("Sofort drucken"), QString());
    QToolButton *bnESC = toolButton("bnESC", QStringLiteral("&Schließen"), QStringLiteral(" Vorschau verlassen "));
    pnStatus = named(new QLabel, "pnStatus");

    for (QWidget *widget : std::initializer_list<QWidget *>{bnFirstPage, bnDecPage, bnIncPage, bnLastPage, bnUnzoom,
                                                           bnZoom, bnPrint, bnPrintDirect, bnESC, pnStatus})
        row->addWidget(widget);
    row->addStretch();

    connect(bnFirstPage, &QToolButton::clicked, this, [this] { PrintPage(1); });
    // Before the layout pass m_pageCount is 0, but PrintPage returns early then, so these bounds
    // only matter afterwards.
    connect(bnDecPage, &QToolButton::clicked, this, [this] { PrintPage(std::max(1, m_page - 1)); });
    connect(bnIncPage, &QToolButton::clicked, this, [this] { PrintPage(std::min(m_pageCount, m_page + 1)); });
    connect(bnLastPage, &QToolButton::clicked, this, [this] { PrintPage(m_pageCount); });
    // Only bnUnzoom's toggled signal is connected: because the pair is exclusive, checking either
    // button toggles bnUnzoom, so one handler covers both. Returning to the fitted view also
    // scrolls back to the top-left corner.
    connect(bnUnzoom, &QToolButton::toggled, this, [this](bool fit) {
        BlattAnpassen();
        if (fit) {
            ScrollBox1->horizontalScrollBar()->setValue(0);
            ScrollBox1->verticalScrollBar()->setValue(0);
        }
    });
    connect(bnPrint, &QToolButton::clicked, this, &Tf_Preview::bnPrintClick);
    connect(bnPrintDirect, &QToolButton::clicked, this, &Tf_Preview::bnPrintDirectClick);
    connect(bnESC, &QToolButton::clicked, this, &QDialog::reject);
    return pnPrint;
}

QFrame *Tf_Preview::buildStatusBar()
{
    QFrame *pnStatus2 = WidgetBuilding::panel("pnStatus2");
    auto *row = WidgetBuilding::tightLayout(new QHBoxLayout(pnStatus2), WidgetBuilding::Gap);
    lbPaperSize = named(new QLabel(QStringLiteral("Papierformat: ") + m_settings.paperName()), "lbPaperSize");
    lbFontName = named(new QLabel, "lbFontName");
    lbFontSize = named(new QLabel, "lbFontSize");
    if (!m_settings.fontName.isEmpty()) {
        lbFontName->setText(QStringLiteral("Font: ") + m_settings.fontName);
        lbFontSize->setText(QStringLiteral("Font Größe: ") + QString::number(m_settings.fontSize));
    }
    pg1 = named(new QProgressBar, "pg1");
    pg1->hide();
    cbFitIn = named(new QCheckBox(QStringLiteral("Grafik in druckbaren Bereich einpassen")), "cbFitIn");
    cbFitIn->setChecked(true);
    // drawPage reads the checkbox only when there is no list, so it is shown only for the picture
    // layout.
    cbFitIn->setVisible(m_settings.layout == PrintLayout::Picture);
    // Changing the fit redraws from page 1, the only page a picture printout has.
    connect(cbFitIn, &QCheckBox::clicked, this, [this] { PrintPage(1); });
    for (QWidget *widget : std::initializer_list<QWidget *>{lbPaperSize, lbFontName, lbFontSize, pg1, cbFitIn})
        row->addWidget(widget);
    row->addStretch();
    return pnStatus2;
}

void Tf_Preview::selectPaper()
{
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setDocName(PrintTexts::JobTitle);
    // Without a matching supported size from SelectPaper, a real printer keeps its current page
    // size.
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        // A PDF has no unprintable strips: the same pages as quillbox-cli print.
        m_printer.setPageLayout(PdfPageLayout(m_settings.paperName()));
    } else if (const std::optional<QPageSize> paper =
                   SelectPaper(m_settings.paperName(), QPrinterInfo(m_printer).supportedPageSizes())) {
        m_printer.setPageSize(*paper);
    }
    // An empty printer name is shown as the PDF label in the direct-print hint.
    const QString printerName = m_printer.printerName().isEmpty() ? PdfPrinterName : m_printer.printerName();
    SetHint(bnPrintDirect, DirectHint + printerName);
}

void Tf_Preview::showList(const NoteCollection &notes, std::vector<int> printList, const QString &storedPassword,
                          const QString &stamp)
{
    m_notes = &notes;
    m_printList = std::move(printList);
    m_storedPassword = storedPassword;
    m_stamp = stamp;
}

void Tf_Preview::showPicture(const LoadedPicture &picture)
{
    m_picture = picture.image;
    m_pictureStatus = picture.ok() ? PrintTexts::PictureStatus : PrintTexts::PictureUnreadable;
}

void Tf_Preview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The layout runs once: later show events, such as after un-minimizing, find m_laidOut set or
    // the timer still pending.
    if (m_laidOut || m_layoutTimer.isActive())
        return;
    // The window is maximized when no placement was loaded or when the restored one is minimized.
    if (!LoadWindowPlacement(this, m_settingsFile, PlacementKey, true) || isMinimized())
        setWindowState(windowState() | Qt::WindowMaximized);
    m_layoutTimer.start();
}

void Tf_Preview::done(int result)
{
    // Stopping the timer keeps a pending layout pass from running after the window has closed.
    m_layoutTimer.stop();
    SaveWindowPlacement(this, m_settingsFile, PlacementKey, m_ui);
    QDialog::done(result);
}

void Tf_Preview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    BlattAnpassen();
}

void Tf_Preview::layoutTimerTick()
{
    // Stopped here as well, so a direct call from PrintCommands cancels a pending timer and the
    // pass never runs twice.
    m_layoutTimer.stop();
    // Captured once per layout pass; drawing and printing both use this geometry from now on.
    m_geometry = PrintPageGeometry::of(m_printer.pageLayout());
    // Otherwise there is a single page, and drawPage takes the picture branch because m_list was
    // never filled.
    if (m_settings.isList() && m_notes) {
        pg1->setRange(0, int(m_printList.size()));
        pg1->setValue(0);
        pg1->show();
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        m_list.emplace(m_geometry, m_settings, m_stamp);
        // The callback repaints at most once per ResponsiveMs: a 2-second layout gives about 40
        // repaints. Keyboard and mouse input are excluded, so clicks and keys are not handled
        // while m_list is only partly built.
        m_list->layOut(*m_notes, m_printList, m_storedPassword, [&](int notesDone, int pagesFound) {
            if (sinceEvents.elapsed() < ResponsiveMs)
                return;
            pg1->setValue(notesDone);
            pnStatus->setText(PrintTexts::pagesFound(pagesFound));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceEvents.restart();
        });
        m_pageCount = m_list->pageCount();
    } else {
        m_pageCount = 1;
    }
    // Set before PrintPage, which returns early until the layout is done.
    m_laidOut = true;
    PrintPage(1);
    pg1->hide();
    BlattAnpassen();
}

void Tf_Preview::drawPage(QPainter &painter, int page) const
{
    if (m_list)
        m_list->drawPage(painter, page);
    else
        PrintPicture(painter, m_picture, m_geometry, cbFitIn->isChecked());
}

void Tf_Preview::PrintPage(int page)
{
    if (!m_laidOut)
        return;
    // With a page count of 0, max(1, 0) still gives page 1; asking for page 7 of 5 gives page 5.
    m_page = std::clamp(page, 1, std::max(1, m_pageCount));
    m_pageImage = DrawPageImage(m_geometry, m_page, [this](QPainter &painter, int p) { drawPage(painter, p); });
    pnStatus->setText(m_list ? PrintTexts::pageOf(m_page, m_pageCount) : m_pictureStatus);
    // On page 1 of 1 all four navigation buttons are disabled.
    bnFirstPage->setEnabled(m_page >= 2);
    bnDecPage->setEnabled(m_page >= 2);
    bnLastPage->setEnabled(m_page < m_pageCount);
    bnIncPage->setEnabled(m_page < m_pageCount);
    showPageImage();
}

void Tf_Preview::BlattAnpassen()
{
    // Computed from the printer, not taken from m_geometry, because this also runs from the
    // constructor and from resizes before the layout pass fills m_geometry.
    const PrintPageGeometry geometry = PrintPageGeometry::of(m_printer.pageLayout());
    SetHint(Shape1, geometry.unprintableHint());
    const QSize client = ScrollBox1->viewport()->size();
    const QRect sheet = SheetRect(client, geometry, m_settings.paperName(), bnZoom->isChecked());
    Shape1->setGeometry(sheet);
    Image1->setGeometry(PageImageRect(sheet, geometry));
    // The scrolled content is at least as large as the viewport, and extends 20 pixels past the
    // sheet's right edge and 8 past its bottom so the frame stays visible at full size.
    ScrollBox1->widget()->resize(std::max(client.width(), sheet.right() + 20),
                                 std::max(client.height(), sheet.bottom() + 8));
    showPageImage();
}

void Tf_Preview::showPageImage()
{
    // Before the layout pass there is no page image, and early in the constructor the label has no
    // size; in both cases the label stays empty.
    if (m_pageImage.isNull() || Image1->size().isEmpty()) {
        Image1->clear();
        return;
    }
    // Scaled from the full-resolution page image on every call, so repeated resizes never lose
    // detail.
    Image1->setPixmap(QPixmap::fromImage(
        m_pageImage.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void Tf_Preview::bnPrintClick()
{
    if (!m_laidOut)
        return;
    QPrintDialog dialog(&m_printer, this);
    dialog.setMinMax(1, m_pageCount);
    dialog.setFromTo(1, m_pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // The dialog runs through the injected runner rather than exec().
    if (m_runPrintDialog(dialog) != QDialog::Accepted)
        return;
    // Out-of-range choices are clamped: from 0 to 99 on a 5-page printout prints pages 1 to 5.
    if (m_printer.printRange() == QPrinter::PageRange)
        printPages(std::max(1, m_printer.fromPage()), std::min(m_pageCount, m_printer.toPage()));
    else
        printPages(1, m_pageCount);
}

void Tf_Preview::bnPrintDirectClick()
{
    // PrintCommands also calls this right after layoutTimerTick, for printing without a preview.
    if (m_laidOut)
        printPages(1, m_pageCount);
}

void Tf_Preview::printPages(int first, int last)
{
    // Asked for only now, so that a PDF output chosen in the print dialog still gets a file; if
    // the request is cancelled, nothing is printed.
    if (!ChoosePdfOutputFile(m_printer, m_ui))
        return;
    m_printer.setDocName(PrintTexts::JobTitle);
    const Status printed =
        PrintPages(m_printer, m_geometry, first, last, [this](QPainter &painter, int page) { drawPage(painter, page); });
    // Failures are reported under the same caption that the single-note printout uses.
    if (!printed)
        m_ui.warn(printed.error(), PrintTexts::PrintErrorCaption);
}
