#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// The desktops whose own opener we know.
enum class DesktopKind { None, Kde, Gnome, Gvfs };

// The desktop we run on, read anew from the environment on every call: the session can be
// inherited by a program started from another desktop.
DesktopKind DetectDesktop(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The words of the desktop's opener command ("kfmclient exec" is two); empty for none.
QStringList DesktopOpenerWords(DesktopKind kind);
