/*
 * Shows the screen copy in a ScreenCopyBox inside a frameless scroll area. When a drag ends,
 * CaptureArea turns its corners into an area or none. No area informs the user and leaves the
 * window open for another drag. An area is cut from the copy and the dialog is accepted.
 */
#include "Tf_ScrCopy.h"

#include "Interaction.h"
#include "ScreenCopyBox.h"
#include "app/WidgetBuilding.h"
#include "attachments/CaptureArea.h"
#include "attachments/CaptureTexts.h"

#include <QScrollArea>
#include <QVBoxLayout>

Tf_ScrCopy::Tf_ScrCopy(const QImage &screen, Interaction &ui, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ui(ui), m_screen(screen)
{
    using WidgetBuilding::named;
    setObjectName(QStringLiteral("f_ScrCopy"));
    setWindowTitle(CaptureTexts::CaptureWindowCaption);
    auto *box = named(new ScreenCopyBox(screen), "PaintBox1");
    auto *scrollBox = named(new QScrollArea, "ScrollBox1");
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setWidget(box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox);
    setWindowState(Qt::WindowMaximized);
    connect(box, &ScreenCopyBox::dragEnded, this, &Tf_ScrCopy::PaintBox1DragEnded);
}

void Tf_ScrCopy::PaintBox1DragEnded(QPoint start, QPoint end)
{
    const std::optional<QRect> area = CaptureArea(start, end);
    if (!area) {
        // The window stays open, so the user can simply drag again.
        m_ui.inform(CaptureTexts::InvalidArea);
        return;
    }
    // The box shows the copy at the screen's own size; on a scaled screen the copy has more pixels.
    const qreal scale = m_screen.devicePixelRatio();
    // At ratio 2, an area at (10, 20) of size 100×50 copies the pixels at (20, 40) of size
    // 200×100.
    m_picture = m_screen.copy(
        QRect((QPointF(area->topLeft()) * scale).toPoint(), (QSizeF(area->size()) * scale).toSize()));
    // Ratio 1 makes the saved picture's logical size equal to its pixel size.
    m_picture.setDevicePixelRatio(1);
    accept();
}
