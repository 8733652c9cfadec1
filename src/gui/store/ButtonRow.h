#pragma once

#include <initializer_list>

class QHBoxLayout;
class QPushButton;

// The row of buttons at the foot of a dialog: right-aligned, in the given order.
QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons);
