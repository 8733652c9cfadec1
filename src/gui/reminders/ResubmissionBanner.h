#pragma once

#include <QFrame>

class QPushButton;
class QTimer;

// The banner `pnWVInfo` that tells of new resubmissions: it lies over the note list for about ten
// seconds, or until "Ok" is pressed. Its timer `WVTimer` first fires after 100 ms, when the window
// has its final layout, and puts the banner in place again; ten seconds later it hides it.
class ResubmissionBanner : public QFrame
{
    Q_OBJECT

public:
    static constexpr int FirstInterval = 100;
    static constexpr int ShowingInterval = 10'000;

    // The banner belongs to `parent` and covers `covered`, a widget inside it.
    ResubmissionBanner(QWidget &covered, QWidget &parent);

    // Shows the banner over the covered widget and starts the timer.
    void showBanner();
    void WVTimerTimer();
    void BitBtn1Click();

private:
    void placeOverCovered();

    QWidget &m_covered;
    QPushButton *BitBtn1;
    QTimer *WVTimer;
    bool m_firstTickDone = false;
};
