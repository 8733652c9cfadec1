#include "StartFileGuard.h"

#include "AppSettings.h"
#include "Interaction.h"

#include <QDir>

QString StartFileGuard::question(const QString &path)
{
    return QStringLiteral("Beim letzten Start wurde das Laden der Datei ") + path +
           QStringLiteral(" nicht beendet. Datei trotzdem öffnen?");
}

bool StartFileGuard::interruptedLastTime(const QString &path) const
{
    const QString unfinished = m_settings.unfinishedStartFile();
    return !unfinished.isEmpty() && QDir::cleanPath(unfinished) == QDir::cleanPath(path);
}

bool StartFileGuard::load(const QString &path, const Loader &loader)
{
    // Answered No, the mark stays: the file has still not been loaded to the end once.
    if (interruptedLastTime(path) && m_ui.ask(question(path), Interaction::Buttons::YesNo,
                                              Interaction::Icon::Question) != Interaction::Answer::Yes)
        return false;
    // The settings file reaches the disk before the call returns, so the mark survives whatever
    // ends the program during loading. A settings file that cannot be written cannot hold it:
    // loading goes on unguarded, as it would have without the mark.
    (void)m_settings.setUnfinishedStartFile(path);
    const bool loaded = loader(path);
    (void)m_settings.setUnfinishedStartFile(QString());
    return loaded;
}
