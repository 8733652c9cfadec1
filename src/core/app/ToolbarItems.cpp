/*
 * Holds the fixed catalogue of toolbar items and the lookups over it; find and ButtonCaption
 * search all(), whose vector is built on the first call and never changed afterwards.
 */
#include "ToolbarItems.h"

namespace ToolbarItems {

namespace {
constexpr QLatin1StringView SeparatorPrefix("Bevel");
}

const std::vector<Item> &all()
{
    // A function-local static, so the pointers find hands out stay valid for the rest of the
    // program.
    static const std::vector<Item> items{
        {"Bevel3", "Trennbalken3", true},
        {"bnMin", "Löschen", false},
        {"bnAdd", "Neu", false},
        {"bnEdit", "Bearbeiten", false},
        {"bnPrint", "Drucken", false},
        {"bnSave", "Speichern", false},
        {"bnSelect", "Anzeigen", false},
        {"bnInternet", "Internet", false},
        {"Bevel1", "Trennbalken1", true},
        {"Bevel2", "Trennbalken2", true},
        {"Bevel4", "Trennbalken4", true},
        {"bnFind", "Suchen", false},
        {"bnFilter", "Filter", false},
        {"Bevel5", "Trennbalken5", true},
        {"bnCatchClipboard", "Einfangen", false},
        {"bnHaftie", "Memo", false},
        {"bnFavoriten", "Favoriten", false},
        {"bnShortNote", "Kurznotiz", false},
        {"bnRegisterZoom", "Größe", false},
        {"bnWV", "W.-Vorlg.", false},
        {"bnEmail", "E-Mail", false},
    };
    return items;
}

const Item *find(const QString &name)
{
    // Linear and case-insensitive: "BNSAVE" finds the "bnSave" entry.
    for (const Item &item : all())
        if (name.compare(QLatin1StringView(item.name), Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

QString ButtonCaption(const QString &name)
{
    const Item *item = find(name);
    // Captions hold non-ASCII letters and are read as UTF-8, while names are read as Latin-1.
    return item ? QString::fromUtf8(item->caption) : QString();
}

bool isSeparatorName(const QString &name)
{
    // A prefix test only: "bevel9" passes too, though no item has that name.
    return name.startsWith(SeparatorPrefix, Qt::CaseInsensitive);
}

QStringList defaultLayout()
{
    // Thirteen entries, three of them separators; they are matched through find, so their letter
    // case need not equal the catalogue's.
    return {QStringLiteral("bnSave"), QStringLiteral("bnPrint"),  QStringLiteral("Bevel1"),
            QStringLiteral("bnAdd"),  QStringLiteral("bnEdit"),   QStringLiteral("bnMin"),
            QStringLiteral("Bevel2"), QStringLiteral("bnSelect"), QStringLiteral("bnWV"),
            QStringLiteral("Bevel3"), QStringLiteral("bnHaftie"), QStringLiteral("bnFavoriten"),
            QStringLiteral("bnEMail")};
}

} // namespace ToolbarItems
