#pragma once

#include <QFrame>

class QLabel;

// The borderless window that greets the user while the main window is being built.
class Tfrm_Splash : public QFrame
{
    Q_OBJECT

public:
    explicit Tfrm_Splash(QWidget *parent = nullptr);

    // Shows the window and paints it before returning: the start that follows blocks the event loop.
    void showAtOnce();

private:
    QLabel *lbProgramName;
    QLabel *lbForLinux;
    QLabel *lbVersion;
};
