#pragma once

#include <QString>

class QtInteraction;
class SettingsFile;

// Shows a program notice unless the user switched it off; the key is the notice's caption and
// lives in the section "Programmhinweise". The dialog's check box decides whether it comes again.
void ShowNotice(const QString &text, const QString &key, SettingsFile &settings, QtInteraction &ui);
