#pragma once

#include <QStringView>

// The comparison of the incremental search: a title begins with a typed text when its first
// letters, each lowered, are the text typed in lower case.
//
// The first four letters of a title, lowered and packed into one number (its head), let the
// search rule out almost every title without touching the title itself.
namespace TitlePrefix {

quint64 head(QStringView text);
// The part of a head that a text of this length decides.
quint64 mask(qsizetype length);
bool begins(QStringView title, QStringView lowered);

} // namespace TitlePrefix
