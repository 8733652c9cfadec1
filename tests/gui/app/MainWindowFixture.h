#pragma once

#include "../store/FileTestBase.h"
#include "ModalDriver.h"
#include "app/MainWindow.h"

#include <memory>

// The main window over the program's files in a temporary directory. A test writes the settings it
// needs first; the window is made by open(), or at the first use of mainWindow() or find().
class MainWindowFixture : public FileTestBase
{
protected:
    using FileTestBase::FileTestBase;

    // A new window over the current settings (in place of one made before).
    Tfrm_Main &open()
    {
        window = std::make_unique<Tfrm_Main>(ui, *settings, directories);
        return *window;
    }

    Tfrm_Main &mainWindow() { return window ? *window : open(); }

    // The window's child of that object name and type; fails the test when it is missing.
    template <typename T = QObject> T *find(const QString &name)
    {
        return ModalDriver::control<T>(mainWindow(), name);
    }
    template <typename T = QObject> T *find(const char *name)
    {
        return ModalDriver::control<T>(mainWindow(), name);
    }

    std::unique_ptr<Tfrm_Main> window;
};
