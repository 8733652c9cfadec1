#include "DesktopOpener.h"

#include "DesktopTexts.h"
#include "DetectDesktop.h"
#include "HelpPages.h"
#include "LaunchCommand.h"
#include "ProcessLauncher.h"
#include "SplitCommandLine.h"

#include <QFileInfo>
#include <array>

namespace {

// The freedesktop opener: there on every current desktop, while the desktops' own openers of
// old are gone from most of them.
const QString StandardOpener = QStringLiteral("xdg-open");

// Texts that look like a document or an address even when no such file exists. "https:" joins
// the old list: today most addresses are secure ones.
bool looksLikeDocumentOrAddress(const QString &target)
{
    static const std::array markers{
        QStringLiteral(".htm"),  QStringLiteral(".de"),    QStringLiteral(".txt"), QStringLiteral("mailto"),
        QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("www.")};
    const QString lower = target.toLower();
    for (const QString &marker : markers)
        if (lower.contains(marker))
            return true;
    return false;
}

// The target as the started program should see it, or empty when it must not start anything.
// A target beginning with "-" would be read as an option by the program; an existing file of that
// name goes by its full path instead, anything else is not started.
QString qualifiedTarget(const QString &target)
{
    if (target.isEmpty())
        return {};
    const QFileInfo file(target);
    const bool exists = file.exists();
    if (!exists && !looksLikeDocumentOrAddress(target))
        return {};
    if (target.startsWith(QLatin1Char('-')))
        return exists ? file.absoluteFilePath() : QString();
    return target;
}

} // namespace

DesktopOpener::DesktopOpener(ProcessLauncher &launcher, EnvironmentSource environment)
    : m_launcher(launcher), m_environment(std::move(environment))
{
}

bool DesktopOpener::openDocument(const QString &target, const QString &program, const QString &parameters)
{
    const QString argument = qualifiedTarget(target);
    if (argument.isEmpty())
        return false;
    QStringList words = openerWords(program);
    words << SplitCommandLine(parameters) << argument;
    const QString executable = words.takeFirst();
    return m_launcher.startDetached(executable, words);
}

QStringList DesktopOpener::openerWords(const QString &program) const
{
    const QStringList programWords = SplitCommandLine(program);
    if (!programWords.isEmpty())
        return programWords;
    const QStringList desktopWords = DesktopOpenerWords(DetectDesktop(m_environment()));
    if (desktopWords.isEmpty() || !m_launcher.isInstalled(desktopWords.first()))
        return {StandardOpener};
    return desktopWords;
}

bool DesktopOpener::runDetached(const QString &commandLine)
{
    QStringList words = SplitCommandLine(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return m_launcher.startDetached(program, words);
}

Status DesktopOpener::start(const LaunchCommand &command)
{
    if (m_launcher.startDetached(command.program, command.arguments))
        return {};
    return Status::failure(DesktopTexts::programNotStarted(command.program));
}

Status DesktopOpener::showHelpPage(const HelpPages &pages, const QString &page)
{
    const Result<QString> path = pages.locate(page);
    if (!path)
        return Status::failure(path.error());
    if (!openDocument(*path))
        return Status::failure(DesktopTexts::helpPageNotOpened(*path));
    return {};
}
