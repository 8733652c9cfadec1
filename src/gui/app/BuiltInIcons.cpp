#include "BuiltInIcons.h"

#include <QPixmap>
#include <QString>

QVector<QIcon> BuiltInCategoryIcons()
{
    QVector<QIcon> icons;
    icons.reserve(BuiltInCategoryIconCount);
    for (int number = 0; number < BuiltInCategoryIconCount; ++number) {
        // A pixmap rather than QIcon(fileName): the file is read once here, and a missing picture
        // shows up as a null icon instead of an icon that quietly paints nothing.
        const QString file = QStringLiteral(":/icons/category/%1.png").arg(number, 2, 10, QLatin1Char('0'));
        icons.append(QIcon(QPixmap(file)));
    }
    return icons;
}
