#pragma once

#include "Interaction.h"

#include <QStringList>

#include <cstdio>
#include <optional>

// Writes a text to the terminal in the local encoding; the program's "\r" line breaks become "\n".
void PrintText(std::FILE *stream, const QString &text);

// The command-line tool's side of the interaction seam: messages go to standard error, questions
// are answered Yes with --yes, asked on the terminal when there is one and answered No otherwise.
// A password comes from the password file when one was given, else from the terminal without echo.
// Every text shown is kept, in order, for the JSON export.
class TerminalInteraction : public Interaction
{
public:
    TerminalInteraction(bool answerYes, std::optional<QString> password);

    const QStringList &texts() const { return m_texts; }

    void inform(const QString &text, const QString &caption = {}) override;
    void warn(const QString &text, const QString &caption = {}) override;
    Answer ask(const QString &text, Buttons buttons, Icon icon, const QString &caption = {}) override;
    std::optional<QString> inputText(const QString &caption, const QString &label,
                                     const QString &value) override;
    std::optional<QString> askPassword(const QString &label, const QString &fileName) override;
    std::optional<QString> openFileName(const FileRequest &request) override;
    std::optional<QString> saveFileName(const FileRequest &request) override;
    std::optional<QString> directoryName(const FileRequest &request) override;
    Qt::KeyboardModifiers keyboardModifiers() const override { return Qt::NoModifier; }

private:
    void show(const QString &text);

    bool m_answerYes;
    std::optional<QString> m_password;
    QStringList m_texts;
};
