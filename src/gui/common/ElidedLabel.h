#pragma once

#include <QLabel>

// A one-line label that stays readable however narrow its room gets: a text that does not fit is
// cut with "…", and the tooltip then shows it whole (above the label's own hint). The label asks
// its layout for no more than the room of "…", so a narrow page squeezes the label, never the
// controls beside it.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // Whether the text is cut at the label's present width.
    bool isElided() const;
    // The text as it is drawn at the label's present width.
    QString shownText() const;
    // What the tooltip shows: the hint, preceded by the whole text while it is cut.
    QString toolTipText() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
