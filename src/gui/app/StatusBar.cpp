/*
 * Builds the window's status bar from five sunken panels and fills them when the rest of the
 * program asks. The record count and the selection arrive together through showNoteListState, the
 * resubmission date through showResubmissionDate, and the marked count with its colour through
 * showMarkedCount. Only the size panel updates itself. The constructor connects it to the
 * session's fileChanged signal and fills it once, so it shows a value from the start.
 */
#include "StatusBar.h"

#include "Hints.h"
#include "app/FormatFileSize.h"
#include "app/Session.h"
#include "store/StoreDialogTexts.h"
#include "views/StatusPanelTexts.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>

namespace {

const QString RecordCountHint = QStringLiteral("Anzahl der Datensätze |");
const QString MarkedCountHint = QStringLiteral("Anzahl der markierten Datensätze |");
const QString SelectionHint = QStringLiteral("Kategorie der aktuellen Notiz |");
const QString NoResubmission = QStringLiteral("(ohne)");
// The calendar of the note list's resubmission mark.
const QString ResubmissionIcon = QStringLiteral(":/icons/category/67.png");

// showMarkedCount picks the colour by count > 0: black for one or more marked notes, grey for
// none.
const QColor MarkedCountColour = Qt::black;
const QColor NoneMarkedColour = Qt::gray;

// Every label panel gets a name, a minimum width in pixels and the sunken panel frame; the size
// panel is built without a hint.
QLabel *statusPanel(const char *name, int minimumWidth, const QString &hint = {})
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(minimumWidth);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetHint(label, hint);
    return label;
}

} // namespace

// The labels are created without a parent; addWidget below hands them to the bar. wvInfo starts
// with "(ohne)" until a date is shown.
StatusBar::StatusBar(const Session &session, QWidget *parent)
    : QStatusBar(parent), m_session(session), IDText(statusPanel("IDText", 130, RecordCountHint)),
      pMarked(statusPanel("pMarked", 50, MarkedCountHint)), pnSize(statusPanel("pnSize", 70)),
      pnWV(new QFrame), wvInfo(new QLabel(NoResubmission)),
      pnAuswahl(statusPanel("pnAuswahl", 100, SelectionHint))
{
    setObjectName(QStringLiteral("Panel3D2"));
    pnWV->setObjectName(QStringLiteral("pnWV"));
    pnWV->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    wvInfo->setObjectName(QStringLiteral("wvInfo"));
    // The picture and wvInfo share pnWV's layout, so the resubmission panel shows the 16×16
    // calendar to the left of the date.
    auto *Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QIcon(ResubmissionIcon).pixmap(16, 16));
    auto *wvLayout = new QHBoxLayout(pnWV);
    wvLayout->setContentsMargins(1, 1, 1, 1);
    wvLayout->addWidget(Image2);
    wvLayout->addWidget(wvInfo);
    pnWV->setMinimumWidth(90);
    // A category or title is shown as it is, never read as markup.
    pnAuswahl->setTextFormat(Qt::PlainText);
    // Plain widgets, not permanent ones: while a hint is shown the bar hides them, as it should.
    addWidget(IDText);
    addWidget(pMarked);
    addWidget(pnSize);
    addWidget(pnWV);
    // Stretch 1 gives pnAuswahl all the remaining width, while the other panels keep their minimum
    // widths.
    addWidget(pnAuswahl, 1);

    connect(&session, &Session::fileChanged, this, &StatusBar::showFileSize);
    // Filled once by hand, so the panel is not empty until the session first reports a change.
    showFileSize();
}

void StatusBar::showNoteListState(const QString &recordText, const QString &selectionText)
{
    IDText->setText(recordText);
    pnAuswahl->setText(selectionText);
}

void StatusBar::showResubmissionDate(const QString &text)
{
    wvInfo->setText(text);
}

void StatusBar::showMarkedCount(int count)
{
    pMarked->setText(StatusPanelTexts::markedText(count));
    // The label's own palette is copied, so only the text colour changes. For example, count 0
    // shows markedText(0) in grey and count 3 shows it in black.
    QPalette colours = pMarked->palette();
    colours.setColor(QPalette::WindowText, count > 0 ? MarkedCountColour : NoneMarkedColour);
    pMarked->setPalette(colours);
}

void StatusBar::clearMarkedCount()
{
    // Only the text goes; the colour stays as last set until the next showMarkedCount.
    pMarked->clear();
}

void StatusBar::showFileSize()
{
    // A new collection has no file on disk yet, so it has no size either.
    pnSize->setText(m_session.hasOpenFile() && !m_session.isUntitled() ? FormatFileSize(m_session.fileSize())
                                                                       : StoreDialogTexts::ClosedFileSize);
}
