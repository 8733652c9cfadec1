#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The zoom levels of the picture viewer and where each puts the picture in the viewing area.
namespace PictureZoom {

inline const QString Original = QStringLiteral("100%");
// As wide as the viewing area less a margin for the scroll bar; as high as that makes it.
inline const QString WindowWidth = QStringLiteral("Fensterbreite");
// The whole picture in the viewing area, enlarged too; never scrolls.
inline const QString WholePage = QStringLiteral("Ganze Seite");

// The zoom list in the order the viewer offers it: percentages, then the two fitted views.
const QStringList &entries();
bool isEntry(const QString &zoom);

// The standard view from its setting; a setting that names no entry of the list (edited by hand,
// or from another version) gives "Ganze Seite".
QString standardView(const QString &setting);
// The zoom for a picture nobody chose one for: icons are tiny and shown at their own size, every
// other picture at the standard view.
QString standardViewFor(const QString &picturePath, const QString &standardView);

struct Layout
{
    // Where the picture is drawn, in the coordinates of the scrolled canvas.
    QRect paintBox;
    // The size of the canvas that is scrolled: at least the viewing area.
    QSize canvas;
    bool scrollBars = false;
};

// Places a picture of `picture` size in a viewing area at `zoom`. The picture is centred
// horizontally, or 10 pixels from the left when it is wider than the area, and 2 pixels from the
// top. A zoom that is no entry of the list is taken as "Ganze Seite".
Layout layOut(const QSize &picture, const QSize &viewingArea, const QString &zoom);

} // namespace PictureZoom
