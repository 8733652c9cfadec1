/*
 * Guards private notes with the file's password and changes that password. The free functions
 * check an entry against the stored form that EncodePassword makes from typed text, and give the
 * reason a change is refused. PasswordProtection rewrites the texts held in the session's store,
 * sets the stored password, reports the change and saves through FileCommands. Texts move between
 * plain and scrambled form by ScrambledPrefix, so each step touches only the texts that carry the
 * prefix or only those that lack it.
 */
#include "PasswordProtection.h"

#include "FileCommands.h"
#include "Interaction.h"
#include "Scrambler.h"
#include "StoreTexts.h"
#include "app/Session.h"

namespace {

// Every private text that is still plain, in use or in the paper bin, scrambled with the password.
void scramblePlainPrivateTexts(NoteCollection &notes, const QString &storedPassword)
{
    for (int i = 0; i < notes.count(); ++i) {
        // ScrambleText returns a text that already carries the prefix unchanged, and any text
        // unchanged when the key is empty. So only plain private texts change, and a second call
        // changes nothing.
        if (IsPrivate(notes[i]))
            notes[i].Notiz = ScrambleText(notes[i].Notiz.toString(), storedPassword);
    }
}

} // namespace

bool CheckPassword(Session &session, Interaction &interaction)
{
    // A non-empty release token passes without a dialog and without looking at the stored
    // password.
    if (!session.releaseToken().isEmpty())
        return true;
    return CheckPassword(session.store().storedPassword(), session.currentFileName(), interaction);
}

bool CheckPassword(const QString &storedPassword, const QString &fileName, Interaction &interaction,
                   const QString &label)
{
    // An empty stored password means no protection. Otherwise the returned entry counts as a pass
    // only when it is present.
    return storedPassword.isEmpty() || AskMatchingPassword(storedPassword, fileName, interaction, label);
}

std::optional<QString> AskMatchingPassword(const QString &storedPassword, const QString &fileName,
                                           Interaction &interaction, const QString &label)
{
    const std::optional<QString> typed = interaction.askPassword(label, fileName);
    if (!typed)
        return std::nullopt;
    // An empty entry is refused before any comparison, so it never matches, whatever the stored
    // form is.
    if (typed->isEmpty() || !PasswordMatches(*typed, storedPassword)) {
        interaction.inform(StoreTexts::WrongPassword);
        return std::nullopt;
    }
    return typed;
}

std::optional<QString> ValidatePasswordChange(const QString &storedPassword, const QString &oldEntry,
                                              const QString &newEntry, const QString &repeatEntry)
{
    if (!PasswordMatches(oldEntry, storedPassword))
        return FileCommandTexts::OldPasswordWrong;
    if (newEntry != repeatEntry)
        return FileCommandTexts::RepetitionDiffers;
    if (newEntry.isEmpty())
        return FileCommandTexts::EmptyPassword;
    if (!PasswordFitsHeader(newEntry))
        return FileCommandTexts::PasswordUnfit;
    return std::nullopt;
}

PasswordProtection::PasswordProtection(Session &session, Interaction &interaction, FileCommands &commands)
    : m_session(session), m_interaction(interaction), m_commands(commands)
{
}

Status PasswordProtection::applyNewPassword(const QString &newTyped)
{
    NoteStore &store = m_session.store();
    const QString oldStored = store.storedPassword();
    // The stored form, not the typed text, is what becomes the scrambling key.
    const QString newStored = EncodePassword(newTyped);

    // The paper bin is re-keyed too: a note restored later must be readable with the password
    // that is valid then.
    NoteCollection &notes = store.notes();
    // Re-keying must come before the plain texts are scrambled. Done afterwards, it would
    // unscramble the freshly scrambled texts with the old key. Without an old password nothing is
    // scrambled, so there is nothing to re-key.
    if (!oldStored.isEmpty()) {
        for (int i = 0; i < notes.count(); ++i) {
            TNotiz &note = notes[i];
            if (note.Notiz.startsWith(ScrambledPrefix))
                note.Notiz = ScrambleText(UnscrambleText(note.Notiz.toString(), oldStored), newStored);
        }
    }
    scramblePlainPrivateTexts(notes, newStored);
    // The new password is stored only after every text uses it.
    store.setStoredPassword(newStored);
    store.reportChange();
    return saveAndConfirm(FileCommandTexts::FileSaved);
}

bool PasswordProtection::removePassword()
{
    NoteStore &store = m_session.store();
    // Without a password there is nothing to remove: it returns false at once, and no question is
    // asked.
    if (!store.hasPassword())
        return false;
    if (m_interaction.ask(FileCommandTexts::PasswordRemovalQuestion, Interaction::Buttons::YesNo,
                          Interaction::Icon::Warning) != Interaction::Answer::Yes ||
        !CheckPassword(m_session, m_interaction))
        return false;

    const QString stored = store.storedPassword();
    NoteCollection &notes = store.notes();
    for (int i = 0; i < notes.count(); ++i) {
        if (notes[i].Notiz.startsWith(ScrambledPrefix))
            notes[i].Notiz = UnscrambleText(notes[i].Notiz.toString(), stored);
    }
    // The password is cleared only after the unscrambling, which needed it as the key.
    store.setStoredPassword(QString());
    store.reportChange();
    // A failed save is only warned about. The password is already gone in memory, so the result
    // stays true.
    WarnOnFailure(m_interaction, saveAndConfirm(FileCommandTexts::FileSaved));
    return true;
}

bool PasswordProtection::setWholeFile(bool on)
{
    NoteStore &store = m_session.store();
    if (!store.hasPassword()) {
        m_interaction.inform(FileCommandTexts::WholeFileNeedsPassword);
        return false;
    }
    // The flag is set first. When it is switched on, the texts are left as they are.
    store.setWholeFile(on);
    // Inside a wholly scrambled file private texts are written plain; from now on they stand in the
    // file as they are held, so none may be held plain.
    if (!on)
        scramblePlainPrivateTexts(store.notes(), store.storedPassword());
    store.reportChange();
    WarnOnFailure(m_interaction, saveAndConfirm(FileCommandTexts::SavedUnderConditions));
    return true;
}

Status PasswordProtection::saveAndConfirm(const QString &confirmation)
{
    const Status saved = m_commands.save();
    if (saved)
        m_interaction.inform(confirmation);
    // This runs whether or not the save worked.
    m_session.notifyFileChanged();
    return saved;
}
