#pragma once

#include "app/ModalRunner.h"
#include "attachments/ZoomMemory.h"

#include <QString>
#include <QStringList>

#include <optional>

class AppSettings;
class Interaction;
class QWidget;

// Opens the picture viewer and keeps what all viewers of a run share: the zoom memory, read when
// the first viewer opens and written whenever one closes.
class PictureViewing
{
public:
    PictureViewing(AppSettings &settings, Interaction &ui, ModalRunner runModal, QString zoomMemoryFile);

    // Shows the pictures of `paths` from picture `number` (1-based) in the viewer, modally; gives
    // the number of the picture shown when the viewer was closed (0 when there are no paths).
    int view(const QStringList &paths, int number, QWidget *parent);

private:
    // Nothing when the file exists but cannot be read: then no zoom is remembered, and the file
    // is never overwritten with an empty memory.
    ZoomMemory *zoomMemory();

    AppSettings &m_settings;
    Interaction &m_ui;
    const ModalRunner m_runModal;
    const QString m_zoomMemoryFile;
    bool m_zoomMemoryRead = false;
    std::optional<ZoomMemory> m_zoomMemory;
};
