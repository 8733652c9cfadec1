/*
 * Tests WebAddressInNote, which picks the web address to open from a note's text or its selection,
 * and OpenNoteWebAddress, which starts the browser through DesktopOpener or asks the user first.
 * The flow fixture records launches in RecordingProcessLauncher. ScriptedInteraction records
 * messages and gives preset answers, so each test can check what was started and what was shown.
 */
#include "output/WebButton.h"
#include "RecordingProcessLauncher.h"
#include "ScriptedInteraction.h"
#include "output/DesktopOpener.h"

#include <gtest/gtest.h>

TEST(WebButton, AddressOfTheNote)
{
    // 19 characters of prefix plus 300 x's make 319; only the first 255 are taken.
    const QString longAddress = QStringLiteral("http://example.org/") + QString(300, QLatin1Char('x'));
    struct Case
    {
        QString text;
        QString selection;
        QString expected;
    };
    const Case cases[] = {
        {"siehe http://a.de/x weiter", {}, "http://a.de/x"},
        {"Seite:\nwww.b.de/pfad\r\nnächste Zeile", {}, "www.b.de/pfad"},
        // A full address is preferred to an earlier "www.".
        {"www.b.de und http://c.de", {}, "http://c.de"},
        {"https://sicher.de/a b", {}, "https://sicher.de/a"},
        {"erst https://s.de dann http://p.de", {}, "https://s.de"},
        {"erst http://p.de dann https://s.de", {}, "http://p.de"},
        {"keine Adresse hier", {}, {}},
        {longAddress + " Ende", {}, longAddress.left(255)},
        // A selection that starts like an address is taken whole.
        {"text http://a.de", "www.sel.de/x y", "www.sel.de/x y"},
        {"text http://a.de", "https://sel.de", "https://sel.de"},
        {"text http://a.de", "Hallo www.x.de", "http://a.de"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WebAddressInNote(c.text, c.selection), c.expected) << c.text.toStdString();
}

namespace {

class WebButtonFlow : public ::testing::Test
{
protected:
    RecordingProcessLauncher launcher;
    DesktopOpener opener{launcher, [] { return QProcessEnvironment(); }};
    ScriptedInteraction ui;
};

} // namespace

TEST_F(WebButtonFlow, OpensTheAddressWithTheBrowser)
{
    // The browser gets the address as found, with no scheme added, and nothing is shown to the
    // user.
    OpenNoteWebAddress(ui, opener, QStringLiteral("firefox"), QStringLiteral("Info: www.example.org/x"), {});
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(launcher.started, (std::vector<LaunchCommand>{{"firefox", {"www.example.org/x"}}}));
}

TEST_F(WebButtonFlow, WithoutABrowserSettingOnlyTheHint)
{
    // Although the text holds an address, an empty browser setting leads only to the hint.
    OpenNoteWebAddress(ui, opener, {}, QStringLiteral("http://example.org"), {});
    EXPECT_EQ(ui.texts(),
              QStringList({"Sie müssen zunächst unter dem Menü \"Extras\", \"Optionen\" im Register "
                           "\"Internet\" den benutzen Browser angeben!"}));
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(WebButtonFlow, WithoutAnAddressTheUserDecidesOnTheStartPage)
{
    const QString question = QStringLiteral(
        "Die aktuelle Notiz hat keine Angaben über eine Internetadresse\r\rBrowser trotzdem starten?");

    // After the answer No nothing starts. After Yes the browser starts with WebSearchStartPage as
    // its only argument.
    ui.answer(Interaction::Answer::No);
    OpenNoteWebAddress(ui, opener, QStringLiteral("firefox"), QStringLiteral("nichts"), {});
    EXPECT_TRUE(launcher.started.empty());

    ui.answer(Interaction::Answer::Yes);
    OpenNoteWebAddress(ui, opener, QStringLiteral("firefox"), QStringLiteral("nichts"), {});
    // The question is asked both times, whatever the answer.
    EXPECT_EQ(ui.texts(), QStringList({question, question}));
    EXPECT_EQ(launcher.started, (std::vector<LaunchCommand>{{"firefox", {WebSearchStartPage}}}));
}
