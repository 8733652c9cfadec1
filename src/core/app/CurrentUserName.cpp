/*
 * Unset variables read as empty; with neither set, the name is empty.
 */
#include "CurrentUserName.h"

QString CurrentUserName(const QProcessEnvironment &environment)
{
    const QString userName = environment.value(QStringLiteral("USERNAME"));
    return userName.isEmpty() ? environment.value(QStringLiteral("USER")) : userName;
}
