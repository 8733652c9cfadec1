/*
 * Gives the compile-time build stamp and the year cut from its fixed layout.
 */
#include "BuildStamp.h"

#ifndef QUILLBOX_BUILD_STAMP
#error "The build passes QUILLBOX_BUILD_STAMP as \"dd.mm.yyyy, hh:mm:ss\"."
#endif

QString BuildStamp::text()
{
    return QStringLiteral(QUILLBOX_BUILD_STAMP);
}

QString BuildStamp::year()
{
    return text().mid(6, 4);
}
