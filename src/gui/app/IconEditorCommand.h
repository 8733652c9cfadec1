#pragma once

class AppSettings;
class DesktopOpener;
class Interaction;
struct Directories;

// "Icon-Editor starten...": the external icon editor of the options on the user's icon list, which
// is made first when there is none. Without the editor the user learns where to name it.
void StartIconEditor(const AppSettings &settings, const Directories &directories, Interaction &ui,
                     DesktopOpener &opener);
