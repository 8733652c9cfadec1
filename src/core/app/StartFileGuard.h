#pragma once

#include <QString>

#include <functional>

class AppSettings;
class Interaction;

// Loads the start file with a mark in the settings that stays behind when loading never finishes.
// A file that kills the program while it loads would otherwise do so again at every start; with
// the mark, the next start asks first.
class StartFileGuard
{
public:
    using Loader = std::function<bool(const QString &path)>;

    StartFileGuard(AppSettings &settings, Interaction &ui) : m_settings(settings), m_ui(ui) {}

    // The loader's result; false too when the user chose not to try the file again.
    bool load(const QString &path, const Loader &loader);

    static QString question(const QString &path);

private:
    bool interruptedLastTime(const QString &path) const;

    AppSettings &m_settings;
    Interaction &m_ui;
};
