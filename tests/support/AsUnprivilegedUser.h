#pragma once

#include <QByteArray>
#include <QString>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

// Permission errors cannot be provoked as root, and tests often run as root (CI does). This runs
// `work` as an ordinary user: as root in a child process that has become "nobody", otherwise right
// here. Whatever text `work` returns comes back; nothing when the child could not run.
// The files `work` touches must be reachable for "nobody" (directories 0755 or wider).
inline std::optional<QString> AsUnprivilegedUser(const std::function<QString()> &work)
{
    if (geteuid() != 0)
        return work();
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        close(channel[0]);
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(1);
        const QByteArray text = work().toUtf8();
        const bool sent = write(channel[1], text.constData(), size_t(text.size())) == text.size();
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(text);
}
