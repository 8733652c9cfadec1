#pragma once

#include <QDialog>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>

// Our own dialogs in a test: each one that runs takes the next scripted step, which fills its
// controls by object name and accepts or rejects it. A dialog nobody expected fails the test
// instead of waiting for a user.
class DialogScript
{
public:
    using Step = std::function<void(QDialog &)>;

    DialogScript() = default;
    DialogScript(std::initializer_list<Step> steps) : m_steps(steps) {}

    void push_back(Step step) { m_steps.push_back(std::move(step)); }
    bool empty() const { return m_steps.empty(); }

    int run(QDialog &dialog)
    {
        if (m_steps.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        step(dialog);
        return dialog.result();
    }

private:
    std::deque<Step> m_steps;
};
