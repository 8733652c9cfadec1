/*
 * Checks that LoadTextAsUtf8 recognizes and decodes one text stored as plain UTF-8, UTF-8 with a
 * byte order mark, UTF-16 little and big endian with their marks, and cp1252, each written over
 * the same temporary file and read back. A missing file yields a German error message naming the
 * path.
 */
#include "app/LoadTextAsUtf8.h"
#include "QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LoadTextAsUtf8, DetectsTheEncoding)
{
    const QString text = QStringLiteral("Grüße € „Zitat“");
    QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
    for (const QChar c : text) {
        // Every character here lies in the Basic Multilingual Plane, so each QChar is one UTF-16
        // unit split into two bytes.
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const struct
    {
        QByteArray bytes;
        const char *encoding;
    } cases[] = {
        {text.toUtf8(), "utf8"},
        {"\xEF\xBB\xBF" + text.toUtf8(), "utf8bom"},
        {utf16le, "ucs2le"},
        {utf16be, "ucs2be"},
        {QByteArray("Gr\xFC\xDF"
                    "e \x80 \x84Zitat\x93"),
         "cp1252"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    for (const auto &c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const Result<LoadedText> loaded = LoadTextAsUtf8(path);
        ASSERT_TRUE(loaded) << c.encoding;
        EXPECT_EQ(loaded->encoding.toStdString(), c.encoding);
        EXPECT_EQ(loaded->text, text) << c.encoding;
    }
}

TEST(LoadTextAsUtf8, MissingFileIsAnError)
{
    const Result<LoadedText> loaded = LoadTextAsUtf8(QStringLiteral("/gibt/es/nicht.txt"));
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), QStringLiteral("Die Datei /gibt/es/nicht.txt konnte nicht gelesen werden. Die "
                                             "Datei oder das Verzeichnis existiert nicht."));
}
