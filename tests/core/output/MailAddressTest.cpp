/*
 * Checks how a MailMessage is turned into a mailto address, and how MailSender sends it.
 * MailSender prefers the MailStarter program, passing each value as its own argument, and
 * otherwise hands the mailto address to the desktop opener. mail splits the address strings with
 * SplitAddresses and wraps the text in MailBody. The fixture treats both MailStarter and xdg-open
 * as installed and creates the attachment file.
 */
#include "QStringPrinter.h"
#include "RecordingProcessLauncher.h"
#include "output/DesktopOpener.h"
#include "output/MailAddress.h"
#include "output/MailMessage.h"
#include "output/MailSender.h"
#include "output/MailTexts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

MailMessage mail(const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                 const QString &text, const QStringList &attachments = {})
{
    return {SplitAddresses(to), SplitAddresses(cc), SplitAddresses(bcc), subject, MailBody(text), attachments};
}

} // namespace

TEST(MailAddressTest, PartsComeInOrderWithEveryValueEncoded)
{
    struct Case
    {
        MailMessage message;
        QString address;
    };
    // The To addresses are joined with "," and empty entries are dropped. Parts follow the order
    // cc, bcc, subject, body, attach, and an empty subject is left out unless there is a BCC. The
    // body always ends with an encoded CR LF.
    const Case cases[] = {
        {mail(QStringLiteral("A, B"), {}, {}, QStringLiteral("Test"), {}), QStringLiteral("mailto:A,B?subject=Test")},
        // "&" arrives as typed; the body's line feed becomes CR LF.
        {mail(QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("Hi"), QStringLiteral("1 & 2")),
         QStringLiteral("mailto:A?cc=C&bcc=D&subject=Hi&body=1%20%26%202%0D%0A")},
        // With a BCC the empty subject stays.
        {mail({}, {}, QStringLiteral("D"), {}, {}), QStringLiteral("mailto:?bcc=D&subject=")},
        {mail(QStringLiteral("A"), {}, {}, {}, {}, {QStringLiteral("/tmp/r.pdf")}),
         QStringLiteral("mailto:A?attach=%2Ftmp%2Fr.pdf")},
        {mail({}, {}, {}, {}, QStringLiteral("x")), QStringLiteral("mailto:?body=x%0D%0A")},
        // Umlauts as UTF-8, and the characters that would end a value or the address.
        {mail(QStringLiteral("jörg@b.de, ,x?y#z@c.de"), {}, {}, QStringLiteral("Grüße #1 ?100%"),
              QStringLiteral("a\nb")),
         QStringLiteral("mailto:j%C3%B6rg@b.de,x%3Fy%23z@c.de?subject=Gr%C3%BC%C3%9Fe%20%231%20%3F100%25"
                        "&body=a%0D%0Ab%0D%0A")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MailtoAddress(c.message), c.address);
}

class MailSenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile(report).open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    // The " -neu" in the name shows that a value looking like an option still travels as one
    // argument.
    QString report = dir.filePath(QStringLiteral("Bericht -neu.pdf"));
    RecordingProcessLauncher launcher{{MailStarter, QStringLiteral("xdg-open")}};
    DesktopOpener opener{launcher, [] { return QProcessEnvironment(); }};
    MailSender sender{launcher, opener};
};

TEST_F(MailSenderTest, TheMailStarterGetsEveryValueAsOneArgument)
{
    const MailMessage message = mail(QStringLiteral("-a@b.de, c@d.de"), QStringLiteral("C"), QStringLiteral("D, E"),
                                     QStringLiteral("Hi & du"), QStringLiteral("1 & 2"), {report});
    ASSERT_TRUE(sender.send(message));
    const QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--cc"),      QStringLiteral("C"),
                                QStringLiteral("--bcc"),  QStringLiteral("D"),         QStringLiteral("--bcc"),
                                QStringLiteral("E"),      QStringLiteral("--subject"), QStringLiteral("Hi & du"),
                                QStringLiteral("--body"), QStringLiteral("1 & 2\n"),   QStringLiteral("--attach"),
                                report,                   QStringLiteral("mailto:-a@b.de,c@d.de")};
    EXPECT_EQ(launcher.started, (std::vector<LaunchCommand>{{MailStarter, arguments}}));
}

TEST_F(MailSenderTest, WithoutTheMailStarterTheOpenerGetsTheAddress)
{
    launcher.installed.remove(MailStarter);
    ASSERT_TRUE(sender.send(mail(QStringLiteral("A"), {}, {}, QStringLiteral("Test"), {})));
    EXPECT_EQ(launcher.started,
              (std::vector<LaunchCommand>{{QStringLiteral("xdg-open"), {QStringLiteral("mailto:A?subject=Test")}}}));
}

TEST_F(MailSenderTest, FailuresAreToldAndAMissingAttachmentStartsNothing)
{
    const QString missing = dir.filePath(QStringLiteral("weg.pdf"));
    // Attachments are checked before anything is started, so a missing one leaves launcher.started
    // empty.
    const Status status = sender.send(mail(QStringLiteral("A"), {}, {}, {}, {}, {report, missing}));
    EXPECT_EQ(status.error(), MailTexts::attachmentMissing(missing));
    EXPECT_TRUE(launcher.started.empty());

    // A failed start makes send fail. Without MailStarter, a failed start of the opener gives
    // MailProgramNotStarted.
    launcher.startSucceeds = false;
    EXPECT_FALSE(sender.send(mail(QStringLiteral("A"), {}, {}, {}, {})));
    launcher.installed.remove(MailStarter);
    EXPECT_EQ(sender.send(mail(QStringLiteral("A"), {}, {}, {}, {})).error(), MailTexts::MailProgramNotStarted);
}
