/*
 * Creates the five delimiter radio buttons once, without a parent, so each dialog can place them
 * in its own order with addTo. button and chosen convert between a Delimiter and its slot in the
 * array.
 */
#include "DelimiterButtons.h"

#include "app/WidgetBuilding.h"

#include <QBoxLayout>
#include <QRadioButton>

using WidgetBuilding::named;

// The initializer order must follow the numeric values of Delimiter, because button indexes the
// array with that value and chosen turns the index back into one.
DelimiterButtons::DelimiterButtons()
    : m_buttons{named(new QRadioButton(QStringLiteral("Kommata")), "optKommas"),
                named(new QRadioButton(QStringLiteral("Semikola")), "optSemikolons"),
                named(new QRadioButton(QStringLiteral("Tabulatoren")), "optTabulatoren"),
                named(new QRadioButton(QStringLiteral("Sonderzeichen (ASCII 7)")), "optSpecialChar"),
                named(new QRadioButton(QStringLiteral("CSV (Tabellenkalkulation)")), "optCsv")}
{
    button(Delimiter::Csv)->setToolTip(QStringLiteral("CSV (RFC 4180, UTF-8)"));
    choose(Delimiter::Semicolon);
}

void DelimiterButtons::addTo(QBoxLayout *layout, std::initializer_list<Delimiter> order) const
{
    for (const Delimiter delimiter : order)
        layout->addWidget(button(delimiter));
}

QList<QRadioButton *> DelimiterButtons::buttons() const
{
    return {m_buttons.begin(), m_buttons.end()};
}

QRadioButton *DelimiterButtons::button(Delimiter delimiter) const
{
    return m_buttons[std::size_t(delimiter)];
}

Delimiter DelimiterButtons::chosen() const
{
    // Returns the first checked button; if none is checked, it returns Semicolon, the same choice
    // the constructor makes.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return Delimiter(i);
    return Delimiter::Semicolon;
}

void DelimiterButtons::choose(Delimiter delimiter)
{
    button(delimiter)->setChecked(true);
}
