/*
 * Checks how a note's text moves between its shown form and its stored form. Line breaks are
 * stored as \x02 and file separators are replaced. A private text of a protected file is scrambled
 * with the encoded password and read back plain. A formatted text of an old version is shown as
 * its plain lines.
 */
#include "editing/NoteText.h"
#include "store/Scrambler.h"

#include <gtest/gtest.h>

namespace {

// Encoded once, so every test hands StoredNoteText and ShownNoteText the same password form.
const QString Password = EncodePassword(QStringLiteral("geheim"));

TEST(NoteTextTest, LinesAreStoredWithTheBreakCharacterAndShownAgain)
{
    const QString shown = QStringLiteral("Einkauf\nMilch\n\nBrot");
    const QString stored = StoredNoteText(shown, false, {});
    // The literal is split because "\x02B" would be read as a single hex escape that swallows the
    // B.
    EXPECT_EQ(stored, QStringLiteral("Einkauf\x02Milch\x02\x02" "Brot"));
    EXPECT_EQ(ShownNoteText(stored, {}), shown);
}

TEST(NoteTextTest, APrivateTextOfAProtectedFileIsStoredScrambledAndShownPlain)
{
    // Every character comes back, also those scrambling escapes.
    const QString shown = QString::fromUtf8("Konto 4711\nTorte 🎂 und ÿ Ende");
    // The true argument marks the text as private; the scrambled form must begin with
    // ScrambledPrefix and hide the plain words.
    const QString stored = StoredNoteText(shown, true, Password);
    EXPECT_TRUE(stored.startsWith(ScrambledPrefix));
    EXPECT_FALSE(stored.contains(QStringLiteral("Konto")));
    EXPECT_EQ(ShownNoteText(stored, Password), shown);
    // Without a password a private text stays plain; a public one is never scrambled.
    EXPECT_EQ(StoredNoteText(shown, true, {}), StoredNoteText(shown, false, Password));
}

TEST(NoteTextTest, FileSeparatorsNeverEnterANote)
{
    const QString pasted = QStringLiteral("a\x01" "b\x02" "c\x03" "d\r\ne\rf");
    // Each of \x01, \x02 and \x03 becomes a blank, and both \r\n and a lone \r become one \x02, so
    // "a\x01b" gives "a b".
    EXPECT_EQ(StoredLineText(pasted), QStringLiteral("a b c d\x02" "e\x02" "f"));
}

TEST(NoteTextTest, AFormattedTextOfAnOldVersionIsShownAsItsLines)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Erste\\par Zweite}");
    EXPECT_EQ(ShownNoteText(rtf, {}), QStringLiteral("Erste\nZweite"));
}

} // namespace
