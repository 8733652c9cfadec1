#pragma once

#include "FileCommandTexts.h"
#include "app/Result.h"

#include <QString>

#include <optional>

class FileCommands;
class Interaction;
class Session;

// The password check before a private note is shown or read out: passes at once when the file has
// no password or the privacy screen was released with it; otherwise asks for the password. A
// cancelled dialog fails silently, an empty or wrong entry with "Falsches Passwort!".
bool CheckPassword(Session &session, Interaction &interaction);
// The same check against the stored password of any file, named in the dialog (the favourites of
// another file are copied under that file's password; a wholly scrambled file is opened with its
// password), the dialog's question being `label`.
bool CheckPassword(const QString &storedPassword, const QString &fileName, Interaction &interaction,
                   const QString &label = FileCommandTexts::PrivacyPasswordLabel);
// Asks for the password of a file that has one: the entry when it matches; nothing after Cancel or
// an empty or wrong entry (which is told).
std::optional<QString> AskMatchingPassword(const QString &storedPassword, const QString &fileName,
                                           Interaction &interaction,
                                           const QString &label = FileCommandTexts::PrivacyPasswordLabel);

// The checks of the password dialog in their order: the old password, the repetition, an empty
// password, and finally whether the new one can be written into the file's header at all. The
// message of the first failing check; nothing when all pass.
std::optional<QString> ValidatePasswordChange(const QString &storedPassword, const QString &oldEntry,
                                              const QString &newEntry, const QString &repeatEntry);

// Asked once the entries of the password dialog passed their checks; only Yes goes on.
inline const QString PasswordChangeQuestion = FileCommandTexts::PasswordChangeQuestion;

// Setting, changing and removing the file's password, and the whole-file option. Every change is
// saved at once.
class PasswordProtection
{
public:
    PasswordProtection(Session &session, Interaction &interaction, FileCommands &commands);

    // After the dialog confirmed: scrambled texts are re-keyed to the new password and plain private
    // texts scrambled with it, then the file is saved and "Datei wurde gespeichert!" shown. Returns
    // the save's status (a failure without text: the name dialog was cancelled).
    Status applyNewPassword(const QString &newTyped);
    // Switching the protection off after a warning question and the password check: every scrambled
    // text becomes plain, the password is cleared and the file saved. True when it was removed.
    bool removePassword();
    // The whole-file option: needs a password; the file is saved at once. Switched off, every private
    // text still plain is scrambled first. True when the flag now equals `on`.
    bool setWholeFile(bool on);

private:
    // Saves, shows the confirmation when that worked, and tells the program the file changed.
    Status saveAndConfirm(const QString &confirmation);

    Session &m_session;
    Interaction &m_interaction;
    FileCommands &m_commands;
};
