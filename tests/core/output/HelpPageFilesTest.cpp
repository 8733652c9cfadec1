/*
 * Checks the help pages kept in resources/html. Every page the program may ask for must be found
 * by HelpPages::standard; that means a fixed list plus every quoted "name.htm" literal found in
 * the sources. Every page must declare UTF-8, use the shared stylesheet, contain no script, link
 * only to local files that exist, and be reachable by links starting from Index.htm.
 */
#include "DirectoriesInTemporaryDir.h"
#include "TestFiles.h"
#include "output/HelpPages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString HelpDirectory = FixturePath(QStringLiteral("../../resources/html"));

// The pages the dialogs ask for by name: the help menu, the file properties by their tab, export,
// import, the recipient choice, the screen capture, and the options dialog's "Hilfe" for each of
// its pages.
const QStringList RequestedPages = {
    QStringLiteral("Index.htm"),
    QStringLiteral("Service_und_Software.htm"),
    QStringLiteral("Programmstart.htm"),
    QStringLiteral("Register_Passwort.htm"),
    QStringLiteral("Exportieren.htm"),
    QStringLiteral("Importieren.htm"),
    QStringLiteral("Mail_Empfaenger_auswaehlen.htm"),
    QStringLiteral("Scannen_Digitalkamera.htm"),
    QStringLiteral("Akustische_Signale.htm"),
    QStringLiteral("Allgemeine_Einstellungen.htm"),
    QStringLiteral("Ansicht.htm"),
    QStringLiteral("Datenverzeichnis.htm"),
    QStringLiteral("Einfangen.htm"),
    QStringLiteral("Internetprogramm.htm"),
    QStringLiteral("Programmhinweise.htm"),
    QStringLiteral("Schriftart.htm"),
    QStringLiteral("Speichern.htm"),
};

// Every page name the sources spell out, so that a page a new dialog asks for is checked as well.
QStringList pagesNamedInSources()
{
    // Matches a quoted name of letters, digits and underscores that ends in ".htm"; capture 1 is
    // the name without its quotes, so only names written as whole string literals are found.
    static const QRegularExpression pageName(QStringLiteral(R"re("([A-Za-z0-9_]+\.htm)")re"));
    QStringList pages;
    QDirIterator sources(FixturePath(QStringLiteral("../../src")),
                         {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString text = QString::fromUtf8(TestFileBytes(sources.next()));
        for (const QRegularExpressionMatch &match : pageName.globalMatch(text))
            pages << match.captured(1);
    }
    pages.removeDuplicates();
    return pages;
}

struct HelpPage
{
    QString name;
    QString text;
};

QList<HelpPage> helpPages()
{
    QList<HelpPage> pages;
    // entryList does not recurse, so only the .htm files directly in the help directory count as
    // pages.
    for (const QString &name : QDir(HelpDirectory).entryList({QStringLiteral("*.htm")}, QDir::Files))
        pages.append({name, QString::fromUtf8(TestFileBytes(QDir(HelpDirectory).filePath(name)))});
    return pages;
}

// The local targets of a page's links, without their "#..." part.
QStringList localLinks(const QString &text)
{
    // Capture 1 stops at the first '#' or quote, so "Ansicht.htm#oben" gives "Ansicht.htm" and
    // "#oben" gives an empty target.
    static const QRegularExpression link(QStringLiteral(R"re(href="([^"#]*)[^"]*")re"));
    QStringList targets;
    for (const QRegularExpressionMatch &match : link.globalMatch(text)) {
        const QString target = match.captured(1);
        // Empty targets are dropped, and so is any target with a colon, such as a URL scheme,
        // which is not treated as a local file.
        if (!target.isEmpty() && !target.contains(QLatin1Char(':')))
            targets << target;
    }
    return targets;
}

} // namespace

TEST(HelpPageFiles, EveryRequestablePageIsFoundWhereTheProgramLooks)
{
    const QStringList named = pagesNamedInSources();
    // Without this the scan could silently find nothing at all.
    ASSERT_TRUE(named.contains(QStringLiteral("Index.htm"))) << named.join(u' ').toStdString();

    // The empty temporary home makes sure the page is found in an installed or source-tree
    // location, not in a user directory.
    QTemporaryDir home;
    const HelpPages pages = HelpPages::standard(DirectoriesIn(home));
    for (const QString &page : RequestedPages + named) {
        const Result<QString> found = pages.locate(page);
        EXPECT_TRUE(found.ok()) << found.error().toStdString();
    }
    // "Liesmich" opens the read-me that lies beside the help pages.
    EXPECT_TRUE(QFileInfo(QDir(HelpDirectory), QStringLiteral("../liesmich.txt")).isFile());
}

TEST(HelpPageFiles, PagesAreSelfContainedAndAllReachableFromTheContents)
{
    const QList<HelpPage> pages = helpPages();
    ASSERT_FALSE(pages.isEmpty());
    QHash<QString, QStringList> linksOf;
    for (const HelpPage &page : pages) {
        // Every failure inside the loop then reports which page it came from.
        SCOPED_TRACE(page.name.toStdString());
        EXPECT_TRUE(page.text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        EXPECT_TRUE(page.text.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"quillbox.css\">")));
        EXPECT_FALSE(page.text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        // fromUtf8 replaces invalid byte sequences with U+FFFD, so finding that character points
        // to bytes that are not UTF-8.
        EXPECT_FALSE(page.text.contains(QStringLiteral("\uFFFD"))) << "not valid UTF-8";
        linksOf[page.name] = localLinks(page.text);
        for (const QString &target : linksOf[page.name])
            EXPECT_TRUE(QFileInfo(QDir(HelpDirectory), target).isFile()) << target.toStdString();
    }

    // A breadth-first walk over linksOf starting from Index.htm. Targets that are not pages, such
    // as quillbox.css, have no entry, so value() gives an empty list and the walk goes no further
    // from them.
    QSet<QString> reached{QStringLiteral("Index.htm")};
    QStringList toVisit{QStringLiteral("Index.htm")};
    while (!toVisit.isEmpty()) {
        for (const QString &target : linksOf.value(toVisit.takeFirst())) {
            if (!reached.contains(target)) {
                reached.insert(target);
                toVisit << target;
            }
        }
    }
    // A page that no link chain from Index.htm reaches fails here under its own name.
    for (const HelpPage &page : pages)
        EXPECT_TRUE(reached.contains(page.name))
            << page.name.toStdString() << " is not reachable from Index.htm";
}
