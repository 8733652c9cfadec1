/*
 * Runs the picture viewer modally and owns the zoom memory shared by all its viewers. The memory
 * is loaded once on first use, handed to each viewer as a pointer and saved after each viewer
 * closes. Read and write failures are reported as warnings with the reason appended.
 */
#include "PictureViewing.h"

#include "Interaction.h"
#include "PictureTexts.h"
#include "Tf_Zoompic.h"

namespace {

QString WithReason(const QString &text, const QString &reason)
{
    return text + QStringLiteral("\n\n") + reason;
}

} // namespace

PictureViewing::PictureViewing(AppSettings &settings, Interaction &ui, ModalRunner runModal, QString zoomMemoryFile)
    : m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)), m_zoomMemoryFile(std::move(zoomMemoryFile))
{
}

ZoomMemory *PictureViewing::zoomMemory()
{
    if (!m_zoomMemoryRead) {
        // Set before loading, so a failed read is reported only once and is not retried for the
        // next viewer.
        m_zoomMemoryRead = true;
        if (Result<ZoomMemory> loaded = ZoomMemory::load(m_zoomMemoryFile))
            m_zoomMemory = std::move(loaded.value());
        else
            m_ui.warn(WithReason(PictureTexts::ZoomMemoryNotRead, loaded.error()));
    }
    return m_zoomMemory ? &*m_zoomMemory : nullptr;
}

int PictureViewing::view(const QStringList &paths, int number, QWidget *parent)
{
    if (paths.isEmpty())
        return 0;
    ZoomMemory *memory = zoomMemory();
    Tf_Zoompic viewer(paths, number, m_settings, m_ui, m_runModal, memory, parent);
    m_runModal(viewer);
    // Without a memory nothing is saved, so an unreadable file is left as it is.
    if (memory)
        if (const Status saved = memory->save(); !saved)
            m_ui.warn(WithReason(PictureTexts::ZoomMemoryNotWritten, saved.error()));
    return viewer.currentNumber();
}
