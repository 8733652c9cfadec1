/*
 * A frameless splash window, kept on top, with the program name, the platform line and the version
 * in fixed colours and a fixed size. showAtOnce centres it on the primary screen and paints it
 * straight away. This is needed because the caller builds the main window right after without
 * returning to the event loop.
 */
#include "Tfrm_Splash.h"

#include "Texts.h"
#include "WindowUtilities.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

Tfrm_Splash::Tfrm_Splash(QWidget *parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lbProgramName(new QLabel(Texts::ProgramName, this)), lbForLinux(new QLabel(Texts::ForLinux, this)),
      lbVersion(new QLabel(Texts::VersionLabel, this))
{
    setObjectName(QStringLiteral("frm_Splash"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    // Without this the palette's Window colour below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xf4, 0xf1, 0xe6));
    colours.setColor(QPalette::WindowText, QColor(0x2b, 0x3a, 0x55));
    setPalette(colours);

    lbProgramName->setObjectName(QStringLiteral("lbProgramName"));
    lbProgramName->setProperty("helpContext", 16);
    QFont nameFont = lbProgramName->font();
    nameFont.setBold(true);
    lbProgramName->setFont(nameFont);
    lbForLinux->setObjectName(QStringLiteral("lbForLinux"));
    lbForLinux->setProperty("helpContext", 4);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 16);
    layout->addStretch();
    layout->addWidget(lbProgramName, 0, Qt::AlignHCenter);
    layout->addWidget(lbForLinux, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(lbVersion, 0, Qt::AlignRight);
    // With a fixed 380×200, rect().center() in showAtOnce is known before the window is first
    // shown.
    setFixedSize(380, 200);

    ApplyStandardFont(this);
}

void Tfrm_Splash::showAtOnce()
{
    // With no primary screen the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // repaint paints now rather than scheduling a paint. processEvents then lets the window system
    // show the splash, but user input stays queued, so no click reaches the program while it is
    // still being built.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
