#pragma once

#include "app/ModalRunner.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QStringList>

class AppSettings;
class Interaction;
class MiniPicDelegate;
class PictureCanvas;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class QTableWidget;
class QToolButton;
class ThumbnailLoader;
class ZoomMemory;

// The picture viewer: the pictures of a note one at a time at a zoom of the zoom list, turned page
// by page, with a column of thumbnails. The zoom chosen for a picture goes to the zoom memory, when
// there is one, and the picture gets it again next time.
class Tf_Zoompic : public QDialog
{
    Q_OBJECT

public:
    // `number` is the picture shown first, 1-based into `paths`.
    Tf_Zoompic(QStringList paths, int number, AppSettings &settings, Interaction &ui, ModalRunner runModal,
               ZoomMemory *zoomMemory, QWidget *parent = nullptr);

    // The picture shown now (1-based): the main window takes it over when the viewer closes.
    int currentNumber() const { return m_number; }

    // Shows picture `number` when there is one.
    void showPicture(int number);
    void setZoom(const QString &zoom);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildToolBar();
    QWidget *buildMiniPics();
    QWidget *buildStatusPanels();
    void stepZoom(int step);
    void scrollBy(int dx, int dy);
    void setMiniPicsShown(bool shown);
    void thumbnailLoaded(int index, const QImage &thumbnail);
    void openOptions();
    void layOutPicture();
    QString standardView() const;

    const QStringList m_paths;
    AppSettings &m_settings;
    Interaction &m_ui;
    const ModalRunner m_runModal;
    ZoomMemory *const m_zoomMemory;
    int m_number = 0;
    QImage m_picture;
    QString m_zoom;

    QComboBox *cbPicList;
    QComboBox *cbZoom;
    QToolButton *bnFirstPage;
    QToolButton *bnDecPage;
    QToolButton *bnIncPage;
    QToolButton *bnLastPage;
    QToolButton *sbSlides;
    QFrame *pnMiniPics;
    QTableWidget *sgMiniPics;
    MiniPicDelegate *m_miniPicDelegate;
    QScrollArea *m_scrollBox;
    PictureCanvas *m_canvas;
    QLabel *pnPageInfo;
    QLabel *pnPicSize;
    QLabel *pnPicStatus;
    ThumbnailLoader *m_thumbnails;
    QHash<int, QToolButton *> m_letterButtons; // the key of each tool bar command
};
