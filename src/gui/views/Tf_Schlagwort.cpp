/*
 * Edits a note's keywords in a plain-text box that behaves as a single line. An event filter turns
 * Return and Enter into accept. keywords passes the text through KeywordText::clean. done stores
 * the window placement under "Schlagwort" for both Ok and Cancel. The constructor loads that
 * placement again, so the dialog reopens where it was left.
 */
#include "Tf_Schlagwort.h"

#include "app/Texts.h"
#include "app/WindowPlacementIO.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/KeywordText.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
const QString Caption = QStringLiteral("Schlagwörter");
const QString Explanation = QStringLiteral("Fügen Sie der Notiz ein oder mehrere Schlagwörter hinzu. Mit dem "
                                           "Suchen-Dialog können Sie bei Bedarf ganz speziell in den "
                                           "Schlagwörtern suchen.");
const QString PlacementKey = QStringLiteral("Schlagwort");
} // namespace

Tf_Schlagwort::Tf_Schlagwort(const QString &keywords, SettingsFile &settings, Interaction &ui,
                             QWidget *parent)
    : QDialog(parent), m_settings(settings), m_ui(ui), mSchlagwort(new QPlainTextEdit(keywords, this))
{
    setObjectName(QStringLiteral("f_Schlagwort"));
    setWindowTitle(Caption);
    mSchlagwort->setObjectName(QStringLiteral("mSchlagwort"));
    mSchlagwort->setFrameShape(QFrame::NoFrame);
    // The dialog itself filters the box's events. This lets eventFilter see Return before the box
    // inserts a line break.
    mSchlagwort->installEventFilter(this);

    auto *explanation = new QLabel(Explanation, this);
    explanation->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mSchlagwort);
    layout->addWidget(explanation);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    // Default size, used when LoadWindowPlacement finds nothing stored.
    resize(420, 200);
    ApplyStandardFont(this);
    mSchlagwort->setFocus();
    // Without a stored placement the dialog opens centred on its parent, as Qt places it.
    LoadWindowPlacement(this, m_settings, PlacementKey, false);
}

QString Tf_Schlagwort::keywords() const
{
    // Cleaning happens here, when the text is read, so the box may still hold several lines.
    return KeywordText::clean(mSchlagwort->toPlainText());
}

void Tf_Schlagwort::done(int result)
{
    // The placement is saved before the base done hides the dialog, while its geometry is still
    // current.
    SaveWindowPlacement(this, m_settings, PlacementKey, m_ui);
    QDialog::done(result);
}

bool Tf_Schlagwort::eventFilter(QObject *watched, QEvent *event)
{
    // The keywords are one line: Return confirms instead of breaking it.
    if (watched == mSchlagwort && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true consumes the key, so no line break reaches the text.
            return true;
        }
    }
    // Every other event and watched object follows the default handling.
    return QDialog::eventFilter(watched, event);
}
