/*
 * Answers every request of the loader without a user: messages are dropped, ask gives No, and each
 * request for text, a password, a file or a directory returns an empty optional, as if the dialog
 * had been cancelled.
 */
#pragma once

#include "Interaction.h"

// The benchmarks load files that ask nothing; should one ask anyway, it is answered No / cancelled.
class SilentInteraction : public Interaction
{
public:
    void inform(const QString &, const QString &) override {}
    void warn(const QString &, const QString &) override {}
    Answer ask(const QString &, Buttons, Icon, const QString &) override { return Answer::No; }
    std::optional<QString> inputText(const QString &, const QString &, const QString &) override
    {
        return {};
    }
    std::optional<QString> askPassword(const QString &, const QString &) override { return {}; }
    std::optional<QString> openFileName(const FileRequest &) override { return {}; }
    std::optional<QString> saveFileName(const FileRequest &) override { return {}; }
    std::optional<QString> directoryName(const FileRequest &) override { return {}; }
    // No modifier key is ever reported as held.
    Qt::KeyboardModifiers keyboardModifiers() const override { return Qt::NoModifier; }
};
