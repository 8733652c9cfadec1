/*
 * Keeps the reopen menu's paths newest first. add moves or inserts a path at the front. load
 * replays the stored list through add, from its last entry back. save hands the list to the
 * settings as it stands.
 */
#include "ReopenList.h"

#include "AppSettings.h"

#include <algorithm>

void ReopenList::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const auto known = std::find_if(m_paths.begin(), m_paths.end(), [&path](const QString &entry) {
        return entry.compare(path, Qt::CaseInsensitive) == 0;
    });
    if (known != m_paths.end())
        m_paths.erase(known);
    else if (m_paths.size() >= MaxEntries)
        m_paths.removeLast();
    m_paths.prepend(path);
}

QStringList ReopenList::captions() const
{
    QStringList captions;
    captions.reserve(m_paths.size());
    for (qsizetype i = 0; i < m_paths.size(); ++i)
        captions.append(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + m_paths.at(i));
    return captions;
}

QString ReopenList::pathOfCaption(const QString &caption)
{
    // Drops the three characters "&N " that captions puts in front, so "&3 /a/b" gives "/a/b". add
    // keeps the list at nine entries or fewer, so N is always one digit.
    return caption.mid(3);
}

void ReopenList::load(const AppSettings &settings)
{
    const QStringList stored = settings.reopenFiles();
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        add(*it);
}

Status ReopenList::save(AppSettings &settings) const
{
    return settings.setReopenFiles(m_paths);
}
