#pragma once

#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;

// The row of buttons at the foot of a dialog: right-aligned, in the given order.
QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons);

// The usual foot of a dialog: "bnOk" (the default button) accepts it, "bnCancel" rejects it.
QHBoxLayout *OkCancelRow(QDialog &dialog, const QString &okCaption, const QString &cancelCaption);
