/*
 * Builds the program's directory set from environment variables: the home from HOME, the
 * configuration base from XDG_CONFIG_HOME and the installation path from the login name. The
 * settings file and the program data directory share one configuration base and the application
 * name; createDataDirectories then makes the two writable data directories.
 */
#include "Directories.h"

#include "CurrentUserName.h"
#include "FieldHelpers.h"

#include <QDir>


namespace {

// The XDG base directory rules: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
QString configurationBase(const QProcessEnvironment &environment, const QString &home)
{
    const QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return WithTrailingSlash(configHome);
    return WithTrailingSlash(home) + QStringLiteral(".config/");
}

} // namespace

Directories Directories::fromEnvironment(const QProcessEnvironment &environment,
                                         const QString &applicationName)
{
    // An empty or unset HOME falls back to Qt's own idea of the home directory.
    QString home = environment.value(QStringLiteral("HOME"));
    if (home.isEmpty())
        home = QDir::homePath();
    const QString installation =
        QStringLiteral("/home/") + CurrentUserName(environment) + QStringLiteral("/corvantix/Quillbox/");
    const QString configBase = configurationBase(environment, home);

    Directories directories;
    directories.programDir = installation + QStringLiteral("App");
    directories.resourceDir = installation + QStringLiteral("Resources");
    directories.programDataDir = configBase + applicationName;
    // With base ~/.config/ and name X, the settings file is ~/.config/X.cfg, beside the directory
    // ~/.config/X.
    directories.settingsFile = configBase + applicationName + QStringLiteral(".cfg");
    directories.defaultDataDir = WithTrailingSlash(home) + QStringLiteral("Dokumente/Quillbox");
    return directories;
}

void Directories::createDataDirectories() const
{
    QDir().mkpath(programDataDir);
    QDir().mkpath(defaultDataDir);
}
