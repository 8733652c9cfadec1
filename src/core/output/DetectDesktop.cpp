/*
 * Reads the session variables in a fixed order and maps the result to opener command words.
 * DesktopOpener checks that the first word is installed and otherwise uses xdg-open.
 */
#include "DetectDesktop.h"

DesktopKind DetectDesktop(const QProcessEnvironment &environment)
{
    const QString gnomeSession = environment.value(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    const QString desktopSession = environment.value(QStringLiteral("DESKTOP_SESSION"));
    // This exact value is tested before any other non-empty one, which would count as Gnome; a
    // Gnome variable also wins over the KDE ones.
    if (gnomeSession == QLatin1String("this-is-deprecated"))
        return DesktopKind::Gvfs;
    if (!gnomeSession.isEmpty() || desktopSession == QLatin1String("gnome"))
        return DesktopKind::Gnome;
    if (!environment.value(QStringLiteral("KDE_FULL_SESSION")).isEmpty() ||
        desktopSession == QLatin1String("kde"))
        return DesktopKind::Kde;
    return DesktopKind::None;
}

QStringList DesktopOpenerWords(DesktopKind kind)
{
    switch (kind) {
    case DesktopKind::Kde:
        return {QStringLiteral("kfmclient"), QStringLiteral("exec")};
    case DesktopKind::Gnome:
        return {QStringLiteral("gnome-open")};
    case DesktopKind::Gvfs:
        return {QStringLiteral("gvfs-open")};
    case DesktopKind::None:
        break;
    }
    return {};
}
