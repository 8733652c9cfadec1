#pragma once

#include <QProcessEnvironment>
#include <QString>

// The login name: USERNAME, or USER when that is empty.
QString CurrentUserName(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
