/*
 * Stands in for the Interaction seam: every message, question, input, password and file request is
 * appended to the shown list, and each call that needs an answer takes the next entry of one
 * shared script queue. Questions need an Answer entry, while inputs, passwords and file choices
 * need an optional-text entry, so entries must be pushed in the order the code under test asks. An
 * entry of the other kind makes std::get throw std::bad_variant_access, and an empty script throws
 * std::runtime_error naming the text asked.
 */
#pragma once

#include "Interaction.h"

#include <QStringList>
#include <deque>
#include <stdexcept>
#include <variant>

// Test double for the interaction seam: records every text shown and answers from a script.
// A question or input that finds the script empty fails the test instead of blocking.
class ScriptedInteraction : public Interaction
{
public:
    // For Password entries `caption` holds the file name; for file requests `text` is the
    // request's caption and `caption` its start directory.
    struct Shown
    {
        enum class Kind { Inform, Warn, Ask, Input, Password, OpenFile, SaveFile, Directory } kind;
        QString text;
        QString caption;
    };

    // Script entries, consumed in order.
    void answer(Answer a) { m_script.push_back(a); }
    void enter(const QString &text) { m_script.push_back(std::optional<QString>(text)); }
    // An empty optional, which the caller receives as a cancelled dialog.
    void cancelInput() { m_script.push_back(std::optional<QString>()); }
    // Not a script entry: the modifiers stay until changed and are what keyboardModifiers()
    // reports.
    void hold(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }

    const std::vector<Shown> &shown() const { return m_shown; }
    QStringList texts() const
    {
        QStringList all;
        for (const auto &s : m_shown)
            all << s.text;
        return all;
    }
    bool scriptUsedUp() const { return m_script.empty(); }
    // Drops the record and any unused script entries; the held modifiers and lastFileRequest stay.
    void clear() { m_shown.clear(); m_script.clear(); }

    void inform(const QString &text, const QString &caption) override
    {
        m_shown.push_back({Shown::Kind::Inform, text, caption});
    }
    void warn(const QString &text, const QString &caption) override
    {
        m_shown.push_back({Shown::Kind::Warn, text, caption});
    }
    Answer ask(const QString &text, Buttons, Icon, const QString &caption) override
    {
        m_shown.push_back({Shown::Kind::Ask, text, caption});
        return std::get<Answer>(next(text));
    }
    std::optional<QString> inputText(const QString &caption, const QString &label, const QString &) override
    {
        m_shown.push_back({Shown::Kind::Input, label, caption});
        return std::get<std::optional<QString>>(next(label));
    }
    std::optional<QString> askPassword(const QString &label, const QString &fileName) override
    {
        m_shown.push_back({Shown::Kind::Password, label, fileName});
        return std::get<std::optional<QString>>(next(label));
    }
    std::optional<QString> openFileName(const FileRequest &r) override { return file(Shown::Kind::OpenFile, r); }
    std::optional<QString> saveFileName(const FileRequest &r) override { return file(Shown::Kind::SaveFile, r); }
    std::optional<QString> directoryName(const FileRequest &r) override { return file(Shown::Kind::Directory, r); }
    Qt::KeyboardModifiers keyboardModifiers() const override { return m_modifiers; }

    FileRequest lastFileRequest;

private:
    using Entry = std::variant<Answer, std::optional<QString>>;

    Entry next(const QString &forText)
    {
        if (m_script.empty())
            throw std::runtime_error("unscripted question: " + forText.toStdString());
        Entry e = m_script.front();
        m_script.pop_front();
        return e;
    }
    // The request is stored and recorded before asking, so lastFileRequest is set even when the
    // script is empty and next() throws.
    std::optional<QString> file(Shown::Kind kind, const FileRequest &r)
    {
        lastFileRequest = r;
        m_shown.push_back({kind, r.caption, r.startDirectory});
        return std::get<std::optional<QString>>(next(r.caption));
    }

    std::deque<Entry> m_script;
    std::vector<Shown> m_shown;
    Qt::KeyboardModifiers m_modifiers = Qt::NoModifier;
};
