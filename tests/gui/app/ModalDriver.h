#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Drives a modal dialog from inside its own event loop, so a test can run the real exec() without
// blocking: queue the action first, then make the call that opens the dialog.
//
//     ModalDriver::whenShown([](QDialog &dialog) {
//         ModalDriver::control<QLineEdit>(dialog, "Edit1")->setText("geheim");
//         dialog.accept();
//     });
//     auto password = ui.askPassword(label, fileName);
//
// An action that leaves the dialog open fails the test and rejects it, so nothing ever hangs.
// Queue a driver only where a dialog must come: one that finds none keeps looking for a while.
namespace ModalDriver {

namespace detail {
inline void poll(std::function<void(QDialog &)> action, int delayMs, int attemptsLeft)
{
    QTimer::singleShot(delayMs, [action = std::move(action), attemptsLeft]() mutable {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attemptsLeft > 0)
                poll(std::move(action), 10, attemptsLeft - 1);
            else
                ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        action(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the driver left the dialog '" << dialog->objectName().toStdString() << "' open";
            dialog->reject();
        }
    });
}
} // namespace detail

// Runs the action on the next modal dialog (waits up to about five seconds for it to appear).
inline void whenShown(std::function<void(QDialog &)> action)
{
    detail::poll(std::move(action), 0, 500);
}

// The child of that object name and type below `parent` (a dialog, a window); fails the test when
// it is missing.
template <typename T> T *control(QObject &parent, const QString &objectName)
{
    T *found = parent.findChild<T *>(objectName);
    EXPECT_NE(found, nullptr) << "no control " << objectName.toStdString();
    return found;
}
template <typename T> T *control(QObject &parent, const char *objectName)
{
    return control<T>(parent, QString::fromLatin1(objectName));
}

// For code that must NOT open a dialog: while the guard lives, any modal dialog that appears is
// counted and rejected at once, so the test fails instead of hanging.
class Guard
{
public:
    Guard()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++m_dialogsShown;
                dialog->reject();
            }
        });
        m_timer.start();
    }
    int dialogsShown() const { return m_dialogsShown; }

private:
    QTimer m_timer;
    int m_dialogsShown = 0;
};

} // namespace ModalDriver
