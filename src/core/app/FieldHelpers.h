#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Helpers for the separator lists in which most stored values live: every field is followed by a
// one-character separator, the last one may lack it ("a^b^c^" and "a^b^c" both hold a, b and c).
// Field numbers start at 1.

QString GetField(QChar separator, const QString &text, int n);
int CountFields(QChar separator, const QString &text);
void SetField(QChar separator, QString &text, const QString &value, int n);
void DeleteField(QChar separator, QString &text, int n);
// Appends every field of the text to the list, in order.
void SplitFields(QChar separator, const QString &text, QStringList &list);
void AppendSeparated(QChar separator, QString &text, const QString &addition);

QString WithTrailingSlash(const QString &path);
// Every occurrence, case-sensitive.
QString ReplaceAll(const QString &text, const QString &oldText, const QString &newText);
