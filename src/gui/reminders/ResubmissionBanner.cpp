/*
 * Lays a black frame with a lime message and an Ok button over another widget for a limited time.
 * showBanner places it and starts WVTimer. The first tick places it again and switches to the long
 * interval, and the second tick hides it. BitBtn1Click hides it at any point.
 */
#include "ResubmissionBanner.h"

#include "reminders/ResubmissionTexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

ResubmissionBanner::ResubmissionBanner(QWidget &covered, QWidget &parent)
    : QFrame(&parent), m_covered(covered), BitBtn1(new QPushButton(ResubmissionTexts::BannerOk)),
      WVTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("pnWVInfo"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    WVTimer->setObjectName(QStringLiteral("WVTimer"));
    setAutoFillBackground(true);
    // The id selector keeps the black background on the frame instead of passing it down to the
    // label and button.
    setStyleSheet(QStringLiteral("#pnWVInfo { background: black; }"));

    auto *text = new QLabel(ResubmissionTexts::Banner);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(
        QStringLiteral("color: lime; font-family: Arial; font-size: 18px; font-weight: bold;"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(BitBtn1, &QPushButton::clicked, this, &ResubmissionBanner::BitBtn1Click);
    connect(WVTimer, &QTimer::timeout, this, &ResubmissionBanner::WVTimerTimer);
    hide();
}

void ResubmissionBanner::showBanner()
{
    placeOverCovered();
    m_firstTickDone = false;
    // Resetting the flag makes a repeated call start over with the short interval; starting a
    // running QTimer restarts it.
    WVTimer->start(FirstInterval);
}

void ResubmissionBanner::WVTimerTimer()
{
    if (!m_firstTickDone) {
        m_firstTickDone = true;
        WVTimer->start(ShowingInterval);
        placeOverCovered();
        return;
    }
    WVTimer->stop();
    hide();
}

void ResubmissionBanner::BitBtn1Click()
{
    // A banner dismissed before the timer's first tick must not come back with it.
    WVTimer->stop();
    hide();
}

void ResubmissionBanner::placeOverCovered()
{
    // The covered widget's top-left corner is mapped into the parent's coordinates, so the banner
    // takes its exact rectangle even when it is nested inside other widgets.
    setGeometry(QRect(m_covered.mapTo(parentWidget(), QPoint(0, 0)), m_covered.size()));
    show();
    raise();
}
