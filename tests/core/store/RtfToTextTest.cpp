#include "store/RtfToText.h"

#include <gtest/gtest.h>

namespace {

// What a rich edit control of the old Windows versions wrote for a two-line note.
const QString RichEditNote = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Gr\\'fc\\'dfe an alle\\par\r\n"
    "Zeile 2 mit \\cf1 Farbe\\cf0\\par\r\n"
    "zweite\\tab Spalte\\par\r\n"
    "}\r\n");

struct Case
{
    QString rtf;
    QString text;
};

template <std::size_t N>
void expectConversions(const Case (&cases)[N])
{
    for (const Case &c : cases)
        EXPECT_EQ(RtfToText(c.rtf), c.text) << qPrintable(c.rtf);
}

TEST(RtfToTextTest, KeepsCharactersAndLineBreaksOfFormattedText)
{
    const Case cases[] = {
        {RichEditNote, QStringLiteral("Grüße an alle\r\nZeile 2 mit Farbe\r\nzweite\tSpalte\r\n")},
        {QStringLiteral("{\\rtf1 \\'c4\\'d6\\'dc\\'DF\\'e4\\'f6\\'fc}"), QStringLiteral("ÄÖÜßäöü")},
        // Other codes are Windows-1252 characters as well.
        {QStringLiteral("{\\rtf1 5 \\'80, 20\\'b0, \\'a7 3, Caf\\'e9}"),
         QStringLiteral("5 €, 20°, § 3, Café")},
        // Font names end with ";" before the entry's closing brace and are dropped.
        {QStringLiteral("{\\rtf1 {\\fonttbl {\\f0 Arial;}{\\f1\\fnil Courier New;}}\\f0 Text}"),
         QStringLiteral("Text")},
        {QStringLiteral("{\\rtf1 {\\*\\generator Riched20 10.0;}{\\*\\x{\\y z}w}Hallo}"),
         QStringLiteral("Hallo")},
        // A group right after a control word is dropped, the next character is the delimiter.
        {QStringLiteral("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}}Hallo}"), QStringLiteral("allo")},
        {QStringLiteral("{\\rtf1 a\\par b\\line c\\tab d\\~e}"), QStringLiteral("a\r\nb\r\nc\td e")},
        {QStringLiteral("{\\rtf1 \\{x\\} \\\\ y}"), QStringLiteral("{x} \\ y")},
        // A ";" that does not close a group is text.
        {QStringLiteral("{\\rtf1\\f0 a;\\par}"), QStringLiteral("a;\r\n")},
        // CR LF inside text carries nothing; after a control word it ends the word like a blank.
        {QStringLiteral("{\\rtf1 ab\r\ncd\\par\r\nzeile\\b\r\n1}"), QStringLiteral("abcd\r\nzeile1")},
        // Text after the closing brace of the outer group is not part of the note.
        {QStringLiteral("{\\rtf1 a}b{c}"), QStringLiteral("a")},
    };
    expectConversions(cases);
}

// \uN is the character U+N; the fallback behind it for readers without Unicode is skipped.
TEST(RtfToTextTest, UnicodeCharactersKeepTheirMeaning)
{
    const Case cases[] = {
        {QStringLiteral("{\\rtf1 gr\\u252\\'fcn}"), QStringLiteral("grün")},
        {QStringLiteral("{\\rtf1 5 \\u8364? netto}"), QStringLiteral("5 € netto")},
        {QStringLiteral("{\\rtf1 \\uc0\\u252 n}"), QStringLiteral("ün")},
        // A character beyond U+FFFF: a surrogate pair, written as negative numbers.
        {QStringLiteral("{\\rtf1 \\u-10179?\\u-8704?}"), QStringLiteral("\U0001F600")},
        {QStringLiteral("{\\rtf1 \\u1040\\'c0\\u1041\\'c1}"), QStringLiteral("АБ")},
        // Two fallback characters, one of them a "\'xx"; the third character is text again.
        {QStringLiteral("{\\rtf1 \\uc2\\u8364\\'80Xy}"), QStringLiteral("€y")},
        // A control word or a group ends the fallback early.
        {QStringLiteral("{\\rtf1 \\uc3\\u252\\par x}"), QStringLiteral("ü\r\nx")},
        {QStringLiteral("{\\rtf1 a\\u}"), QStringLiteral("a")},
        // Half a surrogate pair is no character.
        {QStringLiteral("{\\rtf1 \\u-10179?x}"), QStringLiteral("\uFFFDx")},
    };
    expectConversions(cases);
}

TEST(RtfToTextTest, ReturnsTextThatIsNotFormattedUnchanged)
{
    const QString texts[] = {
        QStringLiteral("Einkaufsliste\r\nBrot"),
        QStringLiteral("{\\rtf1 offen"),
        QStringLiteral("{\\rtf1 a}}"),
        QStringLiteral("{\\rtf1 a\\}"),
        QStringLiteral("{\\RTF1 a}"),
        QStringLiteral(" {\\rtf1 a}"),
        QString(),
    };
    for (const QString &text : texts)
        EXPECT_EQ(RtfToText(text), text) << qPrintable(text);
}

TEST(RtfToTextTest, FailsOnBadHexDigitsAndImplausibleNesting)
{
    EXPECT_EQ(RtfToText(QStringLiteral("{\\rtf1 a\\'zz}")), std::nullopt);
    EXPECT_EQ(RtfToText(QStringLiteral("{\\rtf1 a\\'e}")), std::nullopt);

    const int deep = 100000;
    const QString tooDeep = QStringLiteral("{\\rtf1") + QString(deep, u'{') + QString(deep, u'}') + u'}';
    EXPECT_EQ(RtfToText(tooDeep), std::nullopt);
    const QString plausible =
        QStringLiteral("{\\rtf1 ") + QString(50, u'{') + u'x' + QString(50, u'}') + u'}';
    EXPECT_EQ(RtfToText(plausible), QStringLiteral("x"));
}

TEST(RtfToTextTest, SurvivesEverySingleCharacterDamage)
{
    // Dropping, doubling or escaping any one character yields all kinds of malformed input; none may crash
    // or read past the end (run under the sanitizers to see the latter).
    for (qsizetype i = 0; i < RichEditNote.size(); ++i) {
        QString dropped = RichEditNote;
        dropped.remove(i, 1);
        (void)RtfToText(dropped);
        (void)RtfToText(RichEditNote.left(i) + u'\\' + RichEditNote.sliced(i));
        (void)RtfToText(RichEditNote.left(i) + RichEditNote[i] + RichEditNote.sliced(i));
    }
    SUCCEED();
}

} // namespace
