#pragma once

#include "output/DelimitedFormat.h"

#include <QList>

#include <array>
#include <initializer_list>

class QBoxLayout;
class QRadioButton;

// The radio buttons that choose a delimiter, with their control names and captions: `optKommas`,
// `optSemikolons` (chosen at first), `optTabulatoren`, `optSpecialChar`, and `optCsv` for CSV.
class DelimiterButtons
{
public:
    DelimiterButtons();

    // Puts the buttons into the layout in this order; the layout's widget owns them then.
    void addTo(QBoxLayout *layout, std::initializer_list<Delimiter> order) const;
    QList<QRadioButton *> buttons() const;
    QRadioButton *button(Delimiter delimiter) const;

    Delimiter chosen() const;
    void choose(Delimiter delimiter);

private:
    std::array<QRadioButton *, 5> m_buttons; // by Delimiter
};
