/*
 * Checks the status panel's texts: the record count with its marker and view figures, the
 * selection text with its ampersands, and the marked count, which is read back from its own text.
 */
#include "views/StatusPanelTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusPanelTextsTest, RecordCountShowsMarkerRowViewAndLiveNotes)
{
    // A true first argument adds the asterisk after the leading space; false leaves only the space
    // before the numbers.
    EXPECT_EQ(StatusPanelTexts::idText(true, 3, 10, 25), QStringLiteral(" * 3 von 10 / 25"));
    EXPECT_EQ(StatusPanelTexts::idText(false, 0, 0, 7), QStringLiteral(" 0 von 0 / 7"));
}

TEST(StatusPanelTextsTest, TheSelectionKeepsItsAmpersands)
{
    EXPECT_EQ(StatusPanelTexts::auswahlText(StatusPanelTexts::selectionText(QStringLiteral("Haus & Hof"))),
              QStringLiteral(" Kategorie = Haus & Hof"));
    EXPECT_EQ(StatusPanelTexts::auswahlText(QString()), QString());
}

TEST(StatusPanelTextsTest, TheMarkedCountIsReadBackFromItsText)
{
    EXPECT_EQ(StatusPanelTexts::markedText(12), QStringLiteral("12 ma"));
    EXPECT_EQ(StatusPanelTexts::markedCount(StatusPanelTexts::markedText(12)), 12);
    // An empty text reads back as zero marked notes.
    EXPECT_EQ(StatusPanelTexts::markedCount(QString()), 0);
}

} // namespace
