/*
 * Resolves a configured font family to one worth requesting, matching installed families
 * case-insensitively and returning their installed spelling, and applies the settings' family and
 * point size to a window before giving its controls the standard font.
 */
#include "StandardFont.h"

#include "app/AppSettings.h"
#include "app/WindowUtilities.h"

#include <QFontDatabase>
#include <QWidget>

namespace {
const QStringList SubstitutedFamilies{QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")};
}

QString InstalledFontFamily(const QString &family)
{
    for (const QString &installed : QFontDatabase::families())
        if (installed.compare(family, Qt::CaseInsensitive) == 0)
            return installed;
    if (SubstitutedFamilies.contains(family, Qt::CaseInsensitive))
        return family;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void ApplyFontSettings(QWidget &window, const AppSettings &settings)
{
    QFont font = window.font();
    font.setFamily(InstalledFontFamily(settings.standardFontName()));
    font.setPointSize(settings.standardFontSize());
    window.setFont(font);
    ApplyStandardFont(&window);
}
