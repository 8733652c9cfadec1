#pragma once

#include <QString>
#include <QStringView>

// The categories the program itself knows by name, and the icons it gives them. Notes refer to
// categories by path text only, so these names are compared exactly wherever a view or a command
// treats a category specially.
namespace CategoryNames {
inline const QString All = QStringLiteral("*.* Alle"); // pseudo category: every live note
inline const QString PaperBin = QStringLiteral("@ Papierkorb");
inline const QString Resubmissions = QStringLiteral("@ Wiedervorlagen");
inline const QString Inbox = QStringLiteral("@ Eingang");
inline const QString Example = QStringLiteral("Beispiel-Kategorie"); // first category of a new file
} // namespace CategoryNames

namespace CategoryIcons {
inline constexpr int Main = 0;
inline constexpr int Sub = 1;
inline constexpr int PaperBin = 9;
inline constexpr int Inbox = 28;
inline constexpr int Resubmissions = 36;
inline constexpr int All = 54;
} // namespace CategoryIcons

// Whether `path` is the category `categoryPath` or lies below it: "Arbeit" holds "Arbeit" and
// "Arbeit\Kunden", but not "Arbeitsplatz" (a level ends only at "\").
inline bool IsCategoryOrBelow(QStringView path, QStringView categoryPath)
{
    return path.startsWith(categoryPath) &&
           (path.size() == categoryPath.size() || path[categoryPath.size()] == u'\\');
}
