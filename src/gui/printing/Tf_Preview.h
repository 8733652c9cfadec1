#pragma once

#include "output/PrintListPrintout.h"
#include "output/PrintPageGeometry.h"
#include "output/PrintSettings.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <optional>
#include <vector>

class Interaction;
class NoteCollection;
class QCheckBox;
class QFrame;
class QLabel;
class QPrinter;
class QProgressBar;
class QScrollArea;
class QToolButton;
class SettingsFile;
struct LoadedPicture;

// The page preview "Seitenvorschau" of a list or picture printout: one page at a time, fitted into
// the window or at full size, printed from here with the print dialog or at once. The list is laid
// out shortly after the window shows, with a progress bar, and the window stays responsive.
class Tf_Preview : public QDialog
{
    Q_OBJECT

public:
    using PrintDialogRunner = std::function<int(QDialog &)>;

    // The printer is set to portrait and the settings' paper here.
    Tf_Preview(QPrinter &printer, const PrintSettings &settings, SettingsFile &settingsFile, Interaction &ui,
               PrintDialogRunner runPrintDialog, QWidget *parent = nullptr);

    // What to show: the notes of a list printout (collection indices in list order) ...
    void showList(const NoteCollection &notes, std::vector<int> printList, const QString &storedPassword,
                  const QString &stamp);
    // ... or one picture; one that could not be read leaves the page empty and says so.
    void showPicture(const LoadedPicture &picture);

    // The one-shot timer after showing: the layout pass, then page 1.
    void layoutTimerTick();
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_page; }
    // The current page as drawn, at one pixel per tenth of a millimetre.
    const QImage &pageImage() const { return m_pageImage; }

    // `bnPrint`: the print dialog with the page range; `bnPrintDirect`: every page at once.
    void bnPrintClick();
    void bnPrintDirectClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    QFrame *buildToolbar();
    QFrame *buildStatusBar();
    void selectPaper();
    void PrintPage(int page);
    void drawPage(QPainter &painter, int page) const;
    void BlattAnpassen();
    void showPageImage();
    void printPages(int first, int last);

    QPrinter &m_printer;
    PrintSettings m_settings;
    SettingsFile &m_settingsFile;
    Interaction &m_ui;
    PrintDialogRunner m_runPrintDialog;
    PrintPageGeometry m_geometry;

    const NoteCollection *m_notes = nullptr;
    std::vector<int> m_printList;
    QString m_storedPassword;
    QString m_stamp;
    std::optional<PrintListPrintout> m_list;
    QImage m_picture;
    QString m_pictureStatus;

    bool m_laidOut = false;
    int m_page = 1;
    int m_pageCount = 0;
    QImage m_pageImage;
    QTimer m_layoutTimer;

    QToolButton *bnFirstPage;
    QToolButton *bnDecPage;
    QToolButton *bnIncPage;
    QToolButton *bnLastPage;
    QToolButton *bnUnzoom;
    QToolButton *bnZoom;
    QToolButton *bnPrintDirect;
    QLabel *pnStatus;
    QLabel *lbPaperSize;
    QLabel *lbFontName;
    QLabel *lbFontSize;
    QProgressBar *pg1;
    QCheckBox *cbFitIn;
    QScrollArea *ScrollBox1;
    QFrame *Shape1;
    QLabel *Image1;
};
