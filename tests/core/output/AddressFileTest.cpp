#include "QStringPrinter.h"
#include "TestFiles.h"
#include "output/AddressFile.h"
#include "output/MailTexts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray Sep("\x01");

// The stored form of a password: each byte raised by its position.
QByteArray storedPassword(const QByteArray &password)
{
    QByteArray stored = password;
    for (int i = 0; i < stored.size(); ++i)
        stored[i] = char(uchar(stored[i]) + i + 1);
    return stored;
}

// A field as the address book stores it under a password: reading it from the end, each byte from
// 31 on moved back by one for an odd password byte and on by one for an even one gives the text.
QByteArray scrambled(const QByteArray &plain, const QByteArray &password)
{
    const int n = int(plain.size());
    QByteArray out(n, '\0');
    for (int s = 0; s < n; ++s) {
        const uchar key = uchar(password[s % password.size()]);
        uchar byte = uchar(plain[s]);
        if (byte >= 32)
            byte = uchar(byte + (key % 2 == 1 ? -1 : 1));
        out[n - 1 - s] = char(byte);
    }
    return out;
}

// Writes an address file of these records (fields in the order of `names`) in the usual layout.
class AddressFileWriter
{
public:
    QByteArray password;
    QByteArrayList sections; // lines between the names and the records
    QByteArray header = "@cx-VER@" + Sep + "ADR" + Sep + "4.0" + Sep + "4" + Sep + "Linux" + Sep + "2" + Sep;

    QByteArray bytes(const QByteArrayList &names, const QList<QByteArrayList> &records) const
    {
        QByteArray text = header + storedPassword(password) + Sep + "\r\n" + names.join(Sep) + "\r\n";
        for (const QByteArray &line : sections)
            text += line + "\r\n";
        for (QByteArrayList record : records) {
            for (int i = 1; i < record.size() && !password.isEmpty(); ++i)
                record[i] = scrambled(record[i], password);
            text += record.join(Sep) + "\r\n";
        }
        return text;
    }
};

const QByteArrayList Names{"ID", "Name", "Vorname", "EMAIL", "eMail2"};
const QList<QByteArrayList> Records{
    {"1", "Zobel", "", "z@x.de", ""},
    {"2", "meier", "Jörg", "jm@x.de", "joerg@privat.de"},
    {"3", "Ohne", "Adresse", "", ""},
    {"4", "Meier", "Jörg", "jm2@x.de", ""},
};

class AddressFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The labels and addresses of the file, read with `answer` as the password entry.
    Result<AddressFile> read(const QByteArray &bytes, std::optional<QString> answer = std::nullopt)
    {
        EXPECT_TRUE(WriteTestFile(path, bytes));
        return AddressFile::read(path, [this, answer](const QString &asked) {
            askedFor << asked;
            return answer;
        });
    }
    static QStringList rows(const AddressFile &file)
    {
        QStringList rows;
        for (const RecipientEntry &entry : file.recipients())
            rows << entry.label + QStringLiteral(" -> ") + entry.address;
        return rows;
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Adressen.hdb"));
    QStringList askedFor;
    AddressFileWriter writer;
};

const QStringList ExpectedRows{
    QStringLiteral("meier, Jörg -> jm@x.de"), QStringLiteral("Meier, Jörg -> jm2@x.de"),
    QStringLiteral("meier, Jörg (2) -> joerg@privat.de"), QStringLiteral("Zobel -> z@x.de")};

} // namespace

TEST_F(AddressFileTest, RecordsGiveSortedEntriesWithTheSecondAddressApart)
{
    const Result<AddressFile> file = read(writer.bytes(Names, Records));
    ASSERT_TRUE(file);
    EXPECT_TRUE(askedFor.isEmpty());
    EXPECT_EQ(rows(*file), ExpectedRows);
    EXPECT_EQ(FindRecipient(file->recipients(), QStringLiteral("ZO")), 3);
    EXPECT_EQ(FindRecipient(file->recipients(), QString()), 0);
    EXPECT_EQ(FindRecipient(file->recipients(), QStringLiteral("x")), -1);
}

TEST_F(AddressFileTest, AProtectedFileIsReadWithItsPasswordOnly)
{
    writer.password = "Geheim7";
    const QByteArray bytes = writer.bytes(Names, Records);
    const Result<AddressFile> file = read(bytes, QStringLiteral("Geheim7"));
    ASSERT_TRUE(file);
    EXPECT_EQ(askedFor, QStringList{path});
    EXPECT_EQ(rows(*file), ExpectedRows);

    EXPECT_EQ(read(bytes, QStringLiteral("geheim7")).error(), MailTexts::WrongPassword);
    EXPECT_EQ(read(bytes, QString()).error(), MailTexts::WrongPassword);
    EXPECT_EQ(read(bytes, std::nullopt).error(), MailTexts::LoadingCancelled);
}

TEST_F(AddressFileTest, SectionsBeforeTheRecordsAreSkipped)
{
    writer.sections = {"-@Mode:Gruppen", "Freunde", "-@Mode:Datensatz"};
    const Result<AddressFile> file = read(writer.bytes(Names, Records));
    ASSERT_TRUE(file);
    EXPECT_EQ(rows(*file), ExpectedRows);

    writer.sections = {"-@Mode:Gruppen", "Freunde"};
    EXPECT_TRUE(read(writer.bytes(Names, Records))->records().empty());
}

TEST_F(AddressFileTest, DamagedFilesGiveWhatCanBeRead)
{
    // No version header: no names, so no recipients.
    writer.header = "Adressen" + Sep;
    EXPECT_TRUE(read(writer.bytes(Names, Records))->recipients().empty());

    // Records shorter than the names line, a protected one too, and bytes that are no text.
    writer = AddressFileWriter();
    writer.password = "pw";
    const QByteArray shortRecords = writer.bytes(Names, {{"1", "Kurz", "", "k@x.de"}, {"2"}, {"\xff\xfe\x00\x01"}});
    const Result<AddressFile> file = read(shortRecords, QStringLiteral("pw"));
    ASSERT_TRUE(file);
    EXPECT_EQ(rows(*file), QStringList{QStringLiteral("Kurz -> k@x.de")});

    EXPECT_TRUE(read(QByteArray("\x00\x01\x02@cx-ver", 10))->recipients().empty());
    EXPECT_TRUE(read(QByteArray())->recipients().empty());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(AddressFile::read(path, [](const QString &) { return std::nullopt; }));
}
