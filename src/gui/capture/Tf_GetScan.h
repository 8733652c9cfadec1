#pragma once

#include "attachments/CaptureChoice.h"

#include <QDialog>

#include <functional>

class Interaction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSpinBox;

// The save dialog of a screen capture ("Bild vom Bildschirm kopieren..."): file name, storage
// directory from the file's storage list, and format. Laid out for fetching pictures from a
// scanner too; those controls are there but disabled, as this program only saves captures.
class Tf_GetScan : public QDialog
{
    Q_OBJECT

public:
    // `showHelp` opens the dialog's help page.
    Tf_GetScan(Interaction &ui, std::function<void()> showHelp, QWidget *parent = nullptr);

    // Shows these values: the storage list as the directory's drop-down list.
    void fill(const CaptureChoice &choice);
    // The drop-down list anew, the directory text as the user left it.
    void setStorageList(const QStringList &list);
    CaptureChoice choice() const;

private:
    void bnSearchClick();
    void mnu_RemoveEntryClick();
    void rbFormatClick();

    Interaction &m_ui;
    QLineEdit *edScan_Name;
    QComboBox *edLaydownDir;
    QMenu *PopLaydownDir;
    QRadioButton *rbBitmap;
    QRadioButton *rbJpeg;
    QSpinBox *seScannCompress;
    QLabel *lbCompress;
};
