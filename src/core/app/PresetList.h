#pragma once

#include "Result.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class SettingsFile;

// The entries "<prefix>1" … "<prefix>N" of a settings section whose key `countKey` holds N, in
// number order, empty ones left out. Entries numbered above N are not read, so a list that shrank
// needs no clean-up of its old keys.
QStringList ReadNumberedEntries(const SettingsFile &file, const QString &section, const QString &countKey,
                                const QString &prefix);

// A list of directories the user keeps at hand, stored in one section of the settings file as
// "NrOf" = N and "Kat1" … "KatN" = the directories.
namespace PresetList {

// The sections of the lists the program keeps.
inline constexpr QLatin1StringView FileLinkDirectories("StdDirList");
inline constexpr QLatin1StringView PictureLinkDirectories("StdDirPicList");
inline constexpr QLatin1StringView ScanDirectories("StdScannDirList");

QStringList read(const SettingsFile &file, const QString &section);

// Writes the count and every entry in the given order in one go: either all of it reaches the
// file or, when storing fails, none of it.
Status write(SettingsFile &file, const QString &section, const QStringList &entries);

} // namespace PresetList
