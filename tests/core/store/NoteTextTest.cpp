#include "store/NoteText.h"
#include "QStringPrinter.h"
#include "store/Win1252.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    const char *utf8;
    bool heldInBytes;
};

// Texts the code page holds are kept in one byte per character; any other character makes the
// whole text UTF-16. Both forms give back exactly the text they were given.
TEST(NoteTextTest, KeepsEveryTextExactlyInTheSmallestFormThatHoldsIt)
{
    const TextCase cases[] = {
        {"", true},
        {"Einkauf\x02Milch", true},
        {"Äpfel für 3 € – „gut“", true},
        {"\xC2\x81\xC2\x9D", true}, // U+0081, U+009D: the code page's undefined bytes
        {"\xC2\x80", false},        // U+0080 has no byte (0x80 is the euro sign)
        {"Привет", false},
        {"Notiz 😀", false},
    };
    for (const TextCase &c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        const NoteText note(text);
        EXPECT_EQ(note.win1252() != nullptr, c.heldInBytes) << c.utf8;
        EXPECT_EQ(note.toString(), text) << c.utf8;
        EXPECT_EQ(note, text);
        EXPECT_EQ(note.isEmpty(), text.isEmpty());
        QString appended = QStringLiteral("vorher ");
        note.appendTo(appended);
        EXPECT_EQ(appended, QStringLiteral("vorher ") + text);
        if (c.heldInBytes) {
            EXPECT_EQ(NoteText::fromWin1252(Win1252::encode(text)), note) << "read and given texts are equal";
        }
    }
}

TEST(NoteTextTest, ComparesAndLooksAtItsStartInEitherForm)
{
    const NoteText scrambled = NoteText::fromWin1252("@PSW@\x80\x84xyz");
    EXPECT_TRUE(scrambled.startsWith(u"@PSW@"));
    EXPECT_TRUE(scrambled.startsWith(u"@PSW@€„"));
    EXPECT_FALSE(scrambled.startsWith(u"@PSW@\u0080"));
    EXPECT_FALSE(scrambled.startsWith(u"@PSW@€„xyz!"));
    EXPECT_TRUE(NoteText(QStringLiteral("Привет")).startsWith(u"При"));

    EXPECT_EQ(scrambled, "@PSW@€„xyz");
    EXPECT_FALSE(scrambled == NoteText(QStringLiteral("@PSW@€„xy")));
    EXPECT_FALSE(NoteText(QStringLiteral("Привет")) == NoteText(QStringLiteral("Privet")));
}

} // namespace
