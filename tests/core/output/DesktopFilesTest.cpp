/*
 * Checks the desktop integration files under resources/desktop. The desktop entry, the MIME
 * package and the AppStream metainfo must agree on the notes MIME type and name one another. The
 * MIME magic must match a sample notes file, and each icon must have the size its name gives.
 * Where desktop-file-validate, xmllint, update-mime-database or appstreamcli is installed, the
 * matching file also goes through that tool. Otherwise the test is skipped, or, for xmllint, that
 * check is left out.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

// Resolves a name through FixturePath relative to ../../resources/desktop/, so the tests read the
// files in the source tree.
QString desktopFile(const QString &name)
{
    return FixturePath(QStringLiteral("../../resources/desktop/") + name);
}

const QString DesktopEntry = desktopFile(QStringLiteral("quillbox.desktop"));
const QString MimePackage = desktopFile(QStringLiteral("quillbox.xml"));
const QString Metainfo = desktopFile(QStringLiteral("de.corvantix.quillbox.metainfo.xml"));

// exitCode stays -1 when the tool times out or does not exit normally, so an expectation of 0
// fails.
struct ToolRun
{
    int exitCode = -1;
    QString output; // standard output and error together
};

// Runs a validator of the desktop; nothing when it is not installed here.
std::optional<ToolRun> runTool(const QString &program, const QStringList &arguments)
{
    // Returning nullopt for a missing program lets each caller skip rather than fail.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    // With merged channels, output carries both streams for the failure message and the "error:"
    // and "warning:" search.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return ToolRun{-1, QStringLiteral("did not finish")};
    return ToolRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   QString::fromUtf8(process.readAll())};
}

// Only lines with an '=' after their first byte count; a later duplicate key overwrites an earlier
// one, whatever group it is in.
std::map<QString, QString> desktopEntryKeys()
{
    std::map<QString, QString> keys;
    for (const QByteArray &line : TestFileBytes(DesktopEntry).split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            keys[QString::fromUtf8(line.left(equals))] = QString::fromUtf8(line.mid(equals + 1));
    }
    return keys;
}

// The text of the first element `name`, or one of its attributes.
QString firstElement(const QString &path, const QString &name, const QString &attribute = QString())
{
    // Stops at the first start element with that name; if none exists, the empty result fails the
    // caller's comparison.
    QXmlStreamReader xml(TestFileBytes(path));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            return attribute.isEmpty() ? xml.readElementText() : xml.attributes().value(attribute).toString();
    }
    return QString();
}

// The byte patterns of the MIME package's magic, with their \xNN escapes resolved.
QList<QByteArray> magicValues()
{
    QList<QByteArray> values;
    QXmlStreamReader xml(TestFileBytes(MimePackage));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("match")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            QByteArray bytes;
            for (int i = 0; i < value.size(); ++i) {
                // For a made-up value "ab\\x0d", the bytes are 'a', 'b', then 0x0d: the two digits
                // after \x are parsed as hex, and i skips three places plus the loop's one.
                if (value.mid(i, 2) == QLatin1String("\\x")) {
                    bytes.append(char(value.mid(i + 2, 2).toInt(nullptr, 16)));
                    i += 3;
                } else {
                    bytes.append(value.at(i).toLatin1());
                }
            }
            values << bytes;
        }
    }
    return values;
}

const QString NotesType = QStringLiteral("application/x-quillbox-notes");

} // namespace

TEST(DesktopFiles, DesktopEntryStartsTheProgramOnNotesFiles)
{
    const std::map<QString, QString> keys = desktopEntryKeys();
    // keys.at throws if the entry lacks the key, which fails the test with an exception.
    EXPECT_EQ(keys.at(QStringLiteral("Exec")), QStringLiteral("quillbox %f"));
    EXPECT_EQ(keys.at(QStringLiteral("MimeType")), NotesType + QLatin1Char(';'));
    EXPECT_EQ(firstElement(MimePackage, QStringLiteral("mime-type"), QStringLiteral("type")), NotesType);
    // The Icon value must name an SVG of that name under icons/.
    EXPECT_TRUE(QFile::exists(
        desktopFile(QStringLiteral("icons/") + keys.at(QStringLiteral("Icon")) + QStringLiteral(".svg"))));

    const std::optional<ToolRun> validation =
        runTool(QStringLiteral("desktop-file-validate"), {DesktopEntry});
    if (!validation)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(validation->exitCode, 0) << validation->output.toStdString();
    // Hints (two main categories) are fine; errors and warnings are not.
    EXPECT_FALSE(validation->output.contains(QStringLiteral("error:")) ||
                 validation->output.contains(QStringLiteral("warning:")))
        << validation->output.toStdString();
}

TEST(DesktopFiles, MimeTypeKnowsNotesFilesByNameAndByTheirFirstBytes)
{
    // Both forms a notes file is written in: Windows-1252, and UTF-8 with a byte-order mark.
    const QByteArray sample = TestFileBytes(FixturePath(QStringLiteral("../../resources/Beispiel.dbqbx")));
    const QList<QByteArray> magic = magicValues();
    // The first pattern must open the sample file, and the second must be the same bytes behind a
    // UTF-8 byte-order mark.
    ASSERT_EQ(magic.size(), 2);
    EXPECT_TRUE(sample.startsWith(magic[0]));
    EXPECT_EQ(magic[1], QByteArray("\xEF\xBB\xBF") + magic[0]);

    // When xmllint is absent, this check is left out but the test goes on.
    if (const std::optional<ToolRun> lint =
            runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), MimePackage})) {
        EXPECT_EQ(lint->exitCode, 0) << lint->output.toStdString();
    }

    // A private MIME database in a temporary directory keeps the system one untouched;
    // update-mime-database reads packages from its packages/ subdirectory.
    QTemporaryDir database;
    ASSERT_TRUE(QDir(database.path()).mkpath(QStringLiteral("packages")));
    ASSERT_TRUE(QFile::copy(MimePackage, database.filePath(QStringLiteral("packages/quillbox.xml"))));
    const std::optional<ToolRun> update = runTool(QStringLiteral("update-mime-database"), {database.path()});
    if (!update)
        GTEST_SKIP() << "update-mime-database is not installed";
    EXPECT_EQ(update->exitCode, 0) << update->output.toStdString();
    // globs2 must tie the notes type to *.dbqbx, and the compiled magic must still hold the
    // pattern with the byte-order mark.
    EXPECT_TRUE(
        TestFileBytes(database.filePath(QStringLiteral("globs2"))).contains(NotesType.toUtf8() + ":*.dbqbx"));
    const QByteArray compiledMagic = TestFileBytes(database.filePath(QStringLiteral("magic")));
    EXPECT_TRUE(compiledMagic.contains(magic[1])) << "the byte-order mark variant did not survive";
}

TEST(DesktopFiles, MetainfoValidatesAndNamesTheDesktopEntry)
{
    // launchable must give the desktop entry's file name, and mediatype the notes type from the
    // MIME package.
    EXPECT_EQ(firstElement(Metainfo, QStringLiteral("launchable")), QStringLiteral("quillbox.desktop"));
    EXPECT_EQ(firstElement(Metainfo, QStringLiteral("mediatype")), NotesType);

    const std::optional<ToolRun> validation = runTool(
        QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), Metainfo});
    if (!validation)
        GTEST_SKIP() << "appstreamcli is not installed";
    EXPECT_EQ(validation->exitCode, 0) << validation->output.toStdString();
}

TEST(DesktopFiles, IconsHaveTheSizesTheirNamesPromise)
{
    // Each size n needs quillbox-n.png of n by n pixels with an alpha channel; a missing file
    // loads as a null image and fails the size check.
    for (const int size : {16, 32, 48, 128, 256}) {
        const QImage icon(desktopFile(QStringLiteral("icons/quillbox-%1.png").arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
}
