/*
 * Tests password handling: validating a change, the fixed confirmation text, CheckPassword against
 * a session, and the PasswordProtection flows that apply or remove a password and switch
 * whole-file scrambling. Dialogs are scripted through ScriptedInteraction: answers and entries are
 * queued before the call under test, and the texts shown are compared afterwards. FileCommandsRig
 * supplies a session whose file lies in a temporary directory and an event log from which saves
 * are counted. Tests close and reload that file to see what reached the disk. Passwords are set in
 * their stored form through EncodePassword, and a private text counts as scrambled when it starts
 * with "@PSW@".
 */
#include "store/PasswordProtection.h"
#include "FileCommandsRig.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"

#include <tuple>

#include <gtest/gtest.h>

using namespace StoreTest;
using Answer = Interaction::Answer;
using Kind = ScriptedInteraction::Shown::Kind;

namespace {

// This label must be the first text shown whenever CheckPassword opens its dialog.
const QString PrivacyLabel = QStringLiteral(
    "Der Sichtschutz ist mit einem Passwort gesichert. Um die Notiz(en) einsehen, bearbeiten oder drucken zu "
    "können, müssen Sie das Passwort eingeben.");

struct ValidationCase
{
    const char *stored; // typed form; empty = no password
    QString oldEntry, newEntry, repeatEntry;
    const char *message; // nullptr: accepted
};

// Each row fails at its first failing check, and the order is: old password, then repeat, then
// empty, then storable. The first row has both a wrong old password and a mismatched repeat, yet
// only the old-password message is returned. "Alt" against "alt" shows that the comparison is
// case-sensitive, and any old entry is wrong when no password exists.
TEST(PasswordChangeValidation, ChecksRunInTheirOrder)
{
    const QString tooLong(170, u'a'); // its stored form runs past byte 255 and wraps below 32
    const ValidationCase cases[] = {
        {"alt", "falsch", "neu", "anders", "Die Eingabe für das alte Passwort ist fehlerhaft!"},
        {"alt", "Alt", "neu", "neu", "Die Eingabe für das alte Passwort ist fehlerhaft!"},
        {"", "x", "neu", "neu", "Die Eingabe für das alte Passwort ist fehlerhaft!"},
        {"alt", "alt", "neu", "anders",
         "Die Eingabe für das neue Passwort und für die Wiederholung unterscheiden sich!"},
        {"alt", "alt", "", "", "Ein Passwort ohne Text ist nicht zulässig!"},
        {"", "", tooLong, tooLong,
         "Dieses Passwort kann in der Notizdatei nicht gespeichert werden. Bitte wählen Sie ein kürzeres "
         "Passwort oder eines mit weniger Sonderzeichen."},
        {"", "", "neu", "neu", nullptr},
        {"alt", "alt", "Grüße", "Grüße", nullptr},
    };
    for (const ValidationCase &c : cases) {
        const QString stored = EncodePassword(c.stored);
        const std::optional<QString> message =
            ValidatePasswordChange(stored, c.oldEntry, c.newEntry, c.repeatEntry);
        if (c.message)
            EXPECT_EQ(message.value_or("(angenommen)"), QString(c.message))
                << c.stored << "/" << c.newEntry.toStdString();
        else
            EXPECT_FALSE(message.has_value()) << message->toStdString();
    }
}

TEST(PasswordChangeValidation, TheQuestionAfterTheChecksIsWordedAsAlways)
{
    // Compared character for character, including the CR line breaks and the spelling.
    EXPECT_EQ(PasswordChangeQuestion,
              "Bei der Anlage oder Änderung eines Paßwortes wird bei allen Notizen \rmit Sichtschutz die "
              "Verschlüsselung an das (neue) Paßwort angepaßt.\r\rAnschließend erfolgt eine automatische "
              "Speicherung der Notizendatei!\r\rFortfahren?");
}

struct CheckCase
{
    const char *name;
    const char *password; // typed form; empty = no password
    // The session's release token. In the "Released" case it equals the password, and
    // CheckPassword passes without a dialog.
    const char *token;
    std::optional<QString> typed; // nullopt: cancelled; unused when no dialog is expected
    bool dialog;
    bool passed;
    bool wrongMessage;
};

class PasswordCheck : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(PasswordCheck, AsksOnlyWhenNeededAndTellsAWrongPassword)
{
    const CheckCase &c = GetParam();
    Session session;
    session.setCurrentFileName("/daten/notizen.dbqbx");
    session.store().setStoredPassword(EncodePassword(c.password));
    session.setReleaseToken(c.token);
    ScriptedInteraction ui;
    // The scripted reply is queued only when a dialog is expected. An unset `typed` stands for
    // cancelling it.
    if (c.dialog)
        c.typed ? ui.enter(*c.typed) : ui.cancelInput();

    EXPECT_EQ(CheckPassword(session, ui), c.passed);
    QStringList expected;
    if (c.dialog)
        expected << PrivacyLabel;
    // Cancelling fails silently. Every entered but wrong password, the empty one included, adds
    // this message after the label.
    if (c.wrongMessage)
        expected << "Falsches Passwort!";
    EXPECT_EQ(ui.texts(), expected);
    if (c.dialog) {
        // The dialog's caption is the session's current file name.
        EXPECT_EQ(ui.shown()[0].caption, "/daten/notizen.dbqbx");
    }
}

// Only two cases pass without asking: no password, and a token that matches. Once asked, only the
// exact entry "geheim" passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordCheck,
    ::testing::Values(CheckCase{"NoPassword", "", "", {}, false, true, false},
                      CheckCase{"Released", "geheim", "geheim", {}, false, true, false},
                      CheckCase{"Cancelled", "geheim", "", std::nullopt, true, false, false},
                      CheckCase{"Empty", "geheim", "", QString(""), true, false, true},
                      CheckCase{"Wrong", "geheim", "", QString("falsch"), true, false, true},
                      CheckCase{"OtherCase", "geheim", "", QString("Geheim"), true, false, true},
                      CheckCase{"Right", "geheim", "", QString("geheim"), true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

class PasswordProtectionTest : public ::testing::Test
{
protected:
    // Saves go to pw.dbqbx in the rig directory, and tests reopen that path.
    PasswordProtectionTest() { rig.session.setCurrentFileName(rig.path("pw.dbqbx")); }

    // A file protected by `typed` with a private note scrambled with it, one scrambled in the paper bin,
    // a private note still plain (in use and in the paper bin) and a public one.
    void fillProtectedFile(const QString &typed)
    {
        // An empty `typed` leaves the store without a password, so the private texts are scrambled
        // with an empty stored value.
        const QString stored = typed.isEmpty() ? QString() : EncodePassword(typed);
        rig.store().setStoredPassword(stored);
        // The arguments are title, text, the private marker "-1" and, optionally, the Deleted
        // value. The append order gives the indices 0 to 4 that text() reads.
        rig.addNote("Privat", ScrambleText("Kontonummer 1234", stored), "-1");
        rig.addNote("Im Papierkorb", ScrambleText("PIN 0815", stored), "-1", 3);
        rig.addNote("Offen privat", "Noch offen", "-1");
        rig.addNote("Offen im Papierkorb", "Auch offen", "-1", 2);
        rig.addNote("Öffentlich", "Jeder darf das lesen", "0");
    }
    QString text(int index) { return rig.store().notes()[index].Notiz.toString(); }
    // Each save of the session logs one "beforeSave" event.
    int saves() const { return int(rig.events.count("beforeSave")); }

    FileCommandsRig rig;
    // Declared after `rig`, so it is built from references to the rig's session, ui and commands
    // once those exist.
    PasswordProtection protection{rig.session, rig.ui, rig.commands};
};

TEST_F(PasswordProtectionTest, ChangingThePasswordReKeysEveryScrambledTextAndSavesOnce)
{
    fillProtectedFile("alt");
    const Status applied = protection.applyNewPassword("neu");
    ASSERT_TRUE(applied.ok()) << applied.error().toStdString();

    const QString stored = EncodePassword("neu");
    EXPECT_EQ(rig.store().storedPassword(), stored);
    const char *plain[] = {"Kontonummer 1234", "PIN 0815", "Noch offen", "Auch offen"};
    // All four private notes end up scrambled with the new key: the ones scrambled with the old
    // key, the plain ones, and those in the paper bin.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(text(i).startsWith(u"@PSW@")) << i;
        EXPECT_EQ(UnscrambleText(text(i), stored), QString(plain[i])) << i;
    }
    EXPECT_EQ(text(4), "Jeder darf das lesen");
    // The only text shown is the save notice, which means no other dialog appeared.
    EXPECT_EQ(rig.ui.texts(), QStringList{"Datei wurde gespeichert!"});
    EXPECT_EQ(saves(), 1);
    EXPECT_FALSE(rig.session.isModified());

    // The file holds the new password and opens with it.
    ASSERT_TRUE(rig.commands.close());
    ASSERT_TRUE(rig.commands.load(rig.path("pw.dbqbx")));
    EXPECT_EQ(rig.store().storedPassword(), stored);
    EXPECT_EQ(UnscrambleText(text(1), stored), "PIN 0815");
}

TEST_F(PasswordProtectionTest, AFirstPasswordScramblesThePrivateTexts)
{
    // With no previous password, the two plain private notes and the two scrambled with an empty
    // key must all become scrambled under "geheim".
    fillProtectedFile("");
    ASSERT_TRUE(protection.applyNewPassword("geheim").ok());
    const QString stored = EncodePassword("geheim");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(text(i).startsWith(u"@PSW@")) << i;
    EXPECT_EQ(UnscrambleText(text(0), stored), "Kontonummer 1234");
    EXPECT_EQ(text(4), "Jeder darf das lesen");
}

TEST_F(PasswordProtectionTest, PrivateTextsKeepEveryCharacterUnderAPassword)
{
    const QString smiley = QString::fromUtf8("Gut gemacht 😀, ÿ und Ω");
    // The emoji and Omega have no Windows-1252 code, yet they must survive scrambling, saving and
    // reloading.
    rig.addNote("Smiley", smiley, "-1");
    ASSERT_TRUE(protection.applyNewPassword("geheim").ok());
    EXPECT_TRUE(text(0).startsWith(u"@PSW@"));

    ASSERT_TRUE(rig.commands.close());
    ASSERT_TRUE(rig.commands.load(rig.path("pw.dbqbx")));
    EXPECT_EQ(UnscrambleText(text(0), EncodePassword("geheim")), smiley);
}

struct RemovalCase
{
    const char *name;
    Answer answer;
    std::optional<QString> typed;
    bool removed;
};

class PasswordRemoval : public PasswordProtectionTest, public ::testing::WithParamInterface<RemovalCase>
{
};

TEST_P(PasswordRemoval, NeedsYesAndThePasswordThenUnscramblesEverything)
{
    fillProtectedFile("geheim");
    const QStringList before = {text(0), text(1), text(2), text(3)};
    // The answer to the question is queued first. A password entry or cancel is queued only after
    // Yes, because removePassword asks the question before the password.
    rig.ui.answer(GetParam().answer);
    if (GetParam().answer == Answer::Yes)
        GetParam().typed ? rig.ui.enter(*GetParam().typed) : rig.ui.cancelInput();

    EXPECT_EQ(protection.removePassword(), GetParam().removed);
    // Every case, a refusal included, starts with this confirmation question.
    EXPECT_EQ(rig.ui.shown()[0].kind, Kind::Ask);
    EXPECT_EQ(rig.ui.shown()[0].text,
              "Bei Deaktivierung dieser Funktion wird bei allen Notizen mit Sichtschutz\rdie "
              "Paßwortverschlüsselung entfernt!\r\rAnschließend erfolgt eine automatische Speicherung der "
              "Notizendatei!\r\rFortfahren?");
    if (GetParam().removed) {
        EXPECT_FALSE(rig.store().hasPassword());
        EXPECT_EQ(QStringList({text(0), text(1), text(2), text(3)}),
                  QStringList({"Kontonummer 1234", "PIN 0815", "Noch offen", "Auch offen"}));
        EXPECT_EQ(rig.ui.texts().back(), "Datei wurde gespeichert!");
        EXPECT_EQ(saves(), 1);
    } else {
        EXPECT_TRUE(rig.store().hasPassword());
        // Any refusal leaves the password and all four texts unchanged and does not save.
        EXPECT_EQ(QStringList({text(0), text(1), text(2), text(3)}), before);
        EXPECT_EQ(saves(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PasswordRemoval,
                         ::testing::Values(RemovalCase{"Confirmed", Answer::Yes, QString("geheim"), true},
                                           RemovalCase{"Declined", Answer::No, std::nullopt, false},
                                           RemovalCase{"WrongPassword", Answer::Yes, QString("falsch"),
                                                       false},
                                           RemovalCase{"DialogCancelled", Answer::Yes, std::nullopt, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PasswordProtectionTest, TheWholeFileOptionNeedsAPasswordAndSavesAtOnce)
{
    rig.addNote("Eins", "Text");
    // Without a password the option is refused with a message, the store keeps it off, and nothing
    // is saved.
    EXPECT_FALSE(protection.setWholeFile(true));
    EXPECT_EQ(rig.ui.texts(),
              QStringList{"Diese Option setzt voraus, dass Sie ein Passwort angelegt haben."});
    EXPECT_FALSE(rig.store().isWholeFile());
    EXPECT_EQ(saves(), 0);

    rig.ui.clear();
    rig.store().setStoredPassword(EncodePassword("geheim"));
    // With a password, switching the option on saves the file right away and shows the notice.
    EXPECT_TRUE(protection.setWholeFile(true));
    EXPECT_EQ(rig.ui.texts(), QStringList{"Datei wurde unter den angegebenen Bedingungen gespeichert."});
    EXPECT_EQ(saves(), 1);
    const QByteArray bytes = TestFileBytes(rig.path("pw.dbqbx"));
    // The first line ends with 0x03, as the header of a wholly scrambled file does, and the note
    // title no longer appears in clear.
    EXPECT_TRUE(bytes.left(bytes.indexOf('\n')).endsWith('\x03'));
    EXPECT_FALSE(bytes.contains("Eins"));

    // Opening it asks for the password.
    ASSERT_TRUE(rig.commands.close());
    rig.ui.clear();
    // The password is queued before loading. The first thing shown must be the password dialog.
    rig.ui.enter("geheim");
    ASSERT_TRUE(rig.commands.load(rig.path("pw.dbqbx")));
    EXPECT_EQ(rig.ui.shown().at(0).kind, Kind::Password);
    EXPECT_EQ(text(0), "Text");
}

enum class WholeFileSwitch { Untouched, On, Off };

struct ClearTextCase
{
    const char *name;
    bool password;
    bool wholeFile; // how the file was written before it is opened
    WholeFileSwitch change;
};

class PrivateTextsInTheFile : public PasswordProtectionTest, public ::testing::WithParamInterface<ClearTextCase>
{
};

// Whatever the options and however they change, a file with a password never holds a private text
// in clear: not after opening a wholly scrambled file (whose private texts stand plain inside its
// scrambled lines) and switching the option off, nor for a private text that is plain in memory.
TEST_P(PrivateTextsInTheFile, AppearInClearOnlyWithoutAPassword)
{
    const ClearTextCase &c = GetParam();
    {
        NoteStore source;
        source.setStoredPassword(c.password ? EncodePassword("Sesam") : QString());
        source.setWholeFile(c.wholeFile);
        // The file is first written from a separate store, so the rig starts from a file on disk.
        // The second note lies in the paper bin (Deleted 3).
        for (const auto &[title, noteText, deleted] : {std::tuple("Konto", "Geheimnis eins", 0),
                                                   std::tuple("Alt", "Geheimnis zwei", 3)}) {
            const int index = source.createNote();
            source.notes()[index].Stichwort = title;
            source.notes()[index].Notiz = noteText;
            source.notes()[index].Sichtschutz = "-1";
            source.notes()[index].Deleted = deleted;
        }
        ASSERT_TRUE(NotesFileWriter(source).save(rig.path("pw.dbqbx")).ok());
    }
    // Only a wholly scrambled file asks for the password while it loads.
    if (c.wholeFile)
        rig.ui.enter("Sesam");
    ASSERT_TRUE(rig.commands.load(rig.path("pw.dbqbx")));
    rig.addNote("Neu", "Geheimnis drei", "-1"); // a private text held plain in memory

    // When nothing changes, or setWholeFile refuses (without a password), the file is saved
    // explicitly. A successful switch has already saved it.
    if (c.change == WholeFileSwitch::Untouched || !protection.setWholeFile(c.change == WholeFileSwitch::On)) {
        ASSERT_TRUE(rig.commands.save().ok());
    }

    const QByteArray bytes = TestFileBytes(rig.path("pw.dbqbx"));
    // The word appears in the bytes exactly when there is no password, whatever the options were.
    EXPECT_EQ(bytes.contains("Geheimnis"), !c.password) << bytes.toStdString();
    // Switching the option off leaves all three private texts scrambled in memory, including those
    // that were plain after the wholly scrambled load.
    if (c.password && c.change == WholeFileSwitch::Off) {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(text(i).startsWith(u"@PSW@")) << i;
    }

    // And every text comes back.
    const bool wholeFileNow = rig.store().isWholeFile();
    ASSERT_TRUE(rig.commands.close());
    if (wholeFileNow)
        rig.ui.enter("Sesam");
    ASSERT_TRUE(rig.commands.load(rig.path("pw.dbqbx")));
    const QString stored = rig.store().storedPassword();
    // Without a password, `stored` is empty and the texts are plain, so UnscrambleText must return
    // them unchanged for this check to hold.
    EXPECT_EQ(QStringList({UnscrambleText(text(0), stored), UnscrambleText(text(1), stored),
                           UnscrambleText(text(2), stored)}),
              QStringList({"Geheimnis eins", "Geheimnis zwei", "Geheimnis drei"}));
}

// The "NoPasswordWholeFileRefused" case shows that asking for whole-file scrambling without a
// password falls back to an ordinary save.
INSTANTIATE_TEST_SUITE_P(
    Options, PrivateTextsInTheFile,
    ::testing::Values(ClearTextCase{"NoPassword", false, false, WholeFileSwitch::Untouched},
                      ClearTextCase{"NoPasswordWholeFileRefused", false, false, WholeFileSwitch::On},
                      ClearTextCase{"Password", true, false, WholeFileSwitch::Untouched},
                      ClearTextCase{"PasswordWholeFileOn", true, false, WholeFileSwitch::On},
                      ClearTextCase{"WholeFile", true, true, WholeFileSwitch::Untouched},
                      ClearTextCase{"WholeFileOff", true, true, WholeFileSwitch::Off}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
