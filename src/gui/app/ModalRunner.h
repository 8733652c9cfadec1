#pragma once

#include <functional>

class QDialog;

// Runs one of our own dialogs modally and gives its result: the desktop's interaction in the
// program, scripted steps in tests.
using ModalRunner = std::function<int(QDialog &)>;
