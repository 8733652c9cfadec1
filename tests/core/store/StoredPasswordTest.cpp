#include "StoreTestSupport.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

// The stored password is a byte string in the header, whatever encoding the rest of the file has.
enum class Rest { Ascii, Windows1252, Utf8WithBom };

struct PasswordFileCase
{
    const char *name;
    Rest rest;
    bool wholeFile;
};

const QByteArray Utf8Bom = "\xEF\xBB\xBF";
// Stored as C4 BE C6 A3 E7 88 B3: bytes that are valid UTF-8 themselves, so a file whose other
// lines are ASCII reads as UTF-8 as a whole.
const QString Typed = QString::fromUtf8("üß€");

QString publicText(Rest rest)
{
    switch (rest) {
    case Rest::Ascii:
        return QStringLiteral("Einkauf");
    case Rest::Windows1252:
        return QStringLiteral("Grüße an Jürgen");
    case Rest::Utf8WithBom:
        return QStringLiteral("Grüße an Ωmega");
    }
    return {};
}

QString privateText(Rest rest)
{
    return rest == Rest::Ascii ? QStringLiteral("PIN 1234") : QStringLiteral("Tür und Schlüssel");
}

// A notes file as the program writes it, and as earlier versions did: the password's bytes in the
// header, every other line scrambled when the whole file is, and in UTF-8 after a byte-order mark or
// in Windows-1252.
QByteArray passwordFile(const PasswordFileCase &c, bool utf8WithBom)
{
    const QString stored = EncodePassword(Typed);
    const QString times = fields({"20240101000000", "20240101000000"});
    const QString privateNotiz = c.wholeFile ? privateText(c.rest) : ScrambleText(privateText(c.rest), stored);
    const QStringList lines = {
        FieldNames,
        "-@Mode:Kategorien",
        "-@Mode:Favoriten",
        "-@Mode:Filterliste",
        "-@Mode:Memos",
        "-@Mode:Textbausteinliste",
        "-@Mode:Ablageliste",
        "/home/notizen/Ablage",
        "-@Mode:Datensatz",
        fields({"1", "0", "", "Offen", "", "0", publicText(c.rest), "", "", "", times}),
        fields({"2", "0", "", "Privat", "", "-1", privateNotiz, "", "", "", times})};
    QString rest;
    for (const QString &line : lines)
        rest += (c.wholeFile ? ScrambleLine(line, stored) : line) + u'\n';
    const QByteArray header = QByteArray("@cx-VER@\x01QBX20\x01"
                                         "4.0\x01"
                                         "40\x01MAC\x01"
                                         "2\x01") +
                              Win1252::encode(stored) + (c.wholeFile ? "\x03\n" : "\n");
    return utf8WithBom ? Utf8Bom + header + rest.toUtf8() : header + Win1252::encode(rest);
}

class StoredPassword : public ::testing::TestWithParam<PasswordFileCase>
{
protected:
    LoadRig rig;
};

TEST_P(StoredPassword, OpensWithTheRightPasswordAndIsWrittenBackByteForByte)
{
    const PasswordFileCase &c = GetParam();
    const QByteArray bytes = passwordFile(c, c.rest == Rest::Utf8WithBom);
    if (c.rest == Rest::Ascii) {
        ASSERT_TRUE(QByteArrayView(bytes).isValidUtf8()) << "the file must read as UTF-8";
    }
    if (c.wholeFile)
        rig.ui.enter(Typed);

    ASSERT_TRUE(rig.load("pw.dbqbx", bytes).loaded) << rig.ui.texts().join(" | ").toStdString();
    const QString stored = EncodePassword(Typed);
    EXPECT_EQ(rig.store.storedPassword(), stored);
    ASSERT_EQ(rig.titles(), QStringList({"Offen", "Privat"}));
    EXPECT_EQ(rig.store.notes()[0].Notiz, publicText(c.rest));
    EXPECT_EQ(UnscrambleText(rig.store.notes()[1].Notiz.toString(), stored), privateText(c.rest));

    // Written back unchanged, except that scrambled lines need no UTF-8: they escape what
    // Windows-1252 lacks.
    ASSERT_TRUE(NotesFileWriter(rig.store).save(rig.path("neu.dbqbx")).ok());
    EXPECT_EQ(TestFileBytes(rig.path("neu.dbqbx")),
              passwordFile(c, c.rest == Rest::Utf8WithBom && !c.wholeFile));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredPassword,
    ::testing::Values(PasswordFileCase{"AsciiPrivateNotes", Rest::Ascii, false},
                      PasswordFileCase{"AsciiWholeFile", Rest::Ascii, true},
                      PasswordFileCase{"Windows1252PrivateNotes", Rest::Windows1252, false},
                      PasswordFileCase{"Windows1252WholeFile", Rest::Windows1252, true},
                      PasswordFileCase{"Utf8WithBomPrivateNotes", Rest::Utf8WithBom, false},
                      PasswordFileCase{"Utf8WithBomWholeFile", Rest::Utf8WithBom, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
