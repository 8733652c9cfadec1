#pragma once

#include <QString>

class Interaction;
class QWidget;
class SettingsFile;

// Remembers a window's outer rectangle and state under `key` in this machine's placement section.
// When the settings file cannot be written the user is told once per settings file and run (not at
// every window that closes); the program goes on either way.
void SaveWindowPlacement(QWidget *window, SettingsFile &settings, const QString &key, Interaction &ui);

// Puts the window where it was remembered; false (and nothing changed) when no usable placement is
// stored. With applyState the stored state is restored too.
bool LoadWindowPlacement(QWidget *window, const SettingsFile &settings, const QString &key, bool applyState);
