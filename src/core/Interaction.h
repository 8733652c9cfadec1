#pragma once

#include "app/Result.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

// Every modal exchange with the user goes through this seam: the program implements it with
// Qt dialogs, the tests with a script, the command-line tool on the terminal.
class Interaction
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel, YesNoCancelYesToAll };
    enum class Answer { Ok, Yes, No, Cancel, YesToAll };

    struct FileRequest
    {
        QString caption;
        QString filter; // Qt filter text, entries separated by ";;"
        QString startDirectory;
        QString defaultName;
        QString defaultSuffix;        // without the dot
        bool confirmOverwrite = true; // false: the caller asks its own question about an existing file
    };

    virtual ~Interaction() = default;

    // Information box with an OK button; caption empty = the program title.
    virtual void inform(const QString &text, const QString &caption = {}) = 0;
    // Warning box with an OK button.
    virtual void warn(const QString &text, const QString &caption = {}) = 0;
    // A question with the given buttons and icon.
    virtual Answer ask(const QString &text, Buttons buttons, Icon icon, const QString &caption = {}) = 0;

    // Single-line text input; nullopt when cancelled.
    virtual std::optional<QString> inputText(const QString &caption, const QString &label,
                                             const QString &value) = 0;
    // The password dialog: label text and the name of the file concerned; nullopt when cancelled.
    virtual std::optional<QString> askPassword(const QString &label, const QString &fileName) = 0;

    // File choosers; nullopt when cancelled.
    virtual std::optional<QString> openFileName(const FileRequest &request) = 0;
    // Any number of existing files, in the order the chooser gives them. Where the seam can choose
    // only one file, that one.
    virtual std::optional<QStringList> openFileNames(const FileRequest &request)
    {
        const std::optional<QString> chosen = openFileName(request);
        return chosen ? std::optional<QStringList>(QStringList{*chosen}) : std::nullopt;
    }
    virtual std::optional<QString> saveFileName(const FileRequest &request) = 0;
    virtual std::optional<QString> directoryName(const FileRequest &request) = 0;

    // Shift/Alt/Ctrl as held right now; some commands skip a question with Shift.
    virtual Qt::KeyboardModifiers keyboardModifiers() const = 0;
};

// Shows a failure as a warning. When the user cancelled there is nothing to say.
inline void WarnOnFailure(Interaction &ui, const Status &status)
{
    if (!status && !status.isCancelled())
        ui.warn(status.error());
}
