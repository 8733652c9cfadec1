/*
 * Tests the list editing dialog for a preset list kept in a settings file that starts with two
 * stored directories. The dialog's list is driven directly, while each text input it opens is
 * handled by a queued step through the modal runner. The recorder keeps the buttons and icon of
 * each delete question. The first test checks sorting, adding, editing, deleting and the selection
 * after each change, then storing on OK; the second checks a failed write and cancelling through
 * the static edit entry point.
 */
#include "common/Tf_ListEdit.h"
#include "QStringPrinter.h"
#include "RecordingSettingsStorage.h"
#include "ScriptedInteraction.h"
#include "app/PresetList.h"
#include "app/SettingsFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Captions and prompts the text input is expected to show.
const QString AddCaption = QStringLiteral("Verzeichnis hinzufügen...");
const QString AddPrompt = QStringLiteral("Bitte geben Sie einen Text ein.");
const QString ChangeCaption = QStringLiteral("Bezeichnung bearbeiten...");
const QString ChangePrompt = QStringLiteral("Bitte Text ändern.");

const QString Archiv = QStringLiteral("/home/anna/Archiv");
const QString Briefe = QStringLiteral("/home/anna/briefe");
const QString Belege = QStringLiteral("/home/anna/Belege");
const QString Zettel = QStringLiteral("/home/anna/Zettel");

// Also keeps the buttons and the icon of the last question.
class QuestionRecorder : public ScriptedInteraction
{
public:
    Answer ask(const QString &text, Buttons buttons, Icon icon, const QString &caption) override
    {
        // Recorded before delegating, so the answer still comes from the script.
        lastButtons = buttons;
        lastIcon = icon;
        return ScriptedInteraction::ask(text, buttons, icon, caption);
    }
    std::optional<Buttons> lastButtons;
    std::optional<Icon> lastIcon;
};

void press(QDialog &dialog, const char *button)
{
    auto *found = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button));
    // ASSERT returns only from this helper, not from the calling test, which goes on after the
    // failure.
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

class Tf_ListEditTest : public ::testing::Test
{
protected:
    using Step = std::function<void(QDialog &)>;

    // Our dialogs go to the queued steps, in order, instead of being shown.
    ModalRunner runner()
    {
        return [this](QDialog &dialog) {
            // An unexpected dialog fails the test and is rejected, so the code under test sees a
            // cancel.
            if (steps.empty()) {
                ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            // Copied out before pop_front destroys the front element, so the step stays valid
            // while it runs; steps it queues go behind the ones already waiting.
            const Step step = steps.front();
            steps.pop_front();
            step(dialog);
            // The result is whatever the step's button press left, so the step decides between
            // accepted and rejected.
            return dialog.result();
        };
    }

    // The text input as the editor must open it: its caption, prompt and starting text are checked,
    // then `typed` is entered and `button` pressed.
    void queueInput(const QString &caption, const QString &prompt, const QString &startText,
                    const QString &typed, const char *button)
    {
        steps.push_back([=](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption);
            EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lbPrompt"))->text(), prompt);
            auto *edText = dialog.findChild<QLineEdit *>(QStringLiteral("edText"));
            EXPECT_EQ(edText->text(), startText);
            edText->setText(typed);
            press(dialog, button);
        });
    }

    static QListWidget *list(QDialog &dialog)
    {
        return dialog.findChild<QListWidget *>(QStringLiteral("lbEdit"));
    }
    static QStringList shown(QDialog &dialog)
    {
        QStringList texts;
        for (int row = 0; row < list(dialog)->count(); ++row)
            texts.append(list(dialog)->item(row)->text());
        return texts;
    }
    static QString selected(QDialog &dialog)
    {
        const QListWidgetItem *current = list(dialog)->currentItem();
        return current ? current->text() : QStringLiteral("(keiner)");
    }

    // Two entries counted by NrOf and stored as Kat1 and Kat2 in that order; the dialog shows them
    // sorted.
    std::shared_ptr<RecordingSettingsStorage> storage = std::make_shared<RecordingSettingsStorage>(
        QByteArray("[StdDirList]\nNrOf=2\nKat1=/home/anna/briefe\nKat2=/home/anna/Archiv\n"));
    SettingsFile settings{storage};
    QuestionRecorder ui;
    std::deque<Step> steps;
};

} // namespace

TEST_F(Tf_ListEditTest, EditsASortedListAndOkStoresIt)
{
    Tf_ListEdit dialog(settings, PresetList::FileLinkDirectories, QStringLiteral("Vorgaben"), ui, runner());
    EXPECT_EQ(shown(dialog), (QStringList{Archiv, Briefe}));
    EXPECT_EQ(selected(dialog), Archiv);

    // A directory from the chooser, which opens where the text points.
    steps.push_back([&](QDialog &input) {
        EXPECT_EQ(input.windowTitle(), AddCaption);
        input.findChild<QLineEdit *>(QStringLiteral("edText"))->setText(QStringLiteral("/home/anna"));
        ui.enter(Zettel);
        press(input, "bnDirectory");
        // The chooser starts at the typed text, and its result replaces that text.
        EXPECT_EQ(ui.lastFileRequest.startDirectory, QStringLiteral("/home/anna"));
        EXPECT_EQ(input.findChild<QLineEdit *>(QStringLiteral("edText"))->text(), Zettel);
        press(input, "bnOk");
    });
    press(dialog, "bnNew");
    // Zettel after the lower-case briefe entry shows that sorting ignores case; by code point the
    // capital Z would come first.
    EXPECT_EQ(shown(dialog), (QStringList{Archiv, Briefe, Zettel}));
    EXPECT_EQ(selected(dialog), Zettel);

    // An empty entry is kept and sorts before every path.
    queueInput(AddCaption, AddPrompt, QString(), QString(), "bnOk");
    press(dialog, "bnNew");
    EXPECT_EQ(shown(dialog), (QStringList{QString(), Archiv, Briefe, Zettel}))
        << "an empty text is added too";
    EXPECT_EQ(selected(dialog), QString());

    // Cancel discards the typed text.
    queueInput(AddCaption, AddPrompt, QString(), QStringLiteral("/verworfen"), "bnCancel");
    press(dialog, "bnNew");
    EXPECT_EQ(shown(dialog), (QStringList{QString(), Archiv, Briefe, Zettel}));

    // A double-click edits; the changed entry moves to its sorted place.
    list(dialog)->setCurrentRow(2);
    queueInput(ChangeCaption, ChangePrompt, Briefe, Belege, "bnOk");
    // Emitting the signal directly stands in for a real double-click.
    emit list(dialog)->itemDoubleClicked(list(dialog)->currentItem());
    EXPECT_EQ(shown(dialog), (QStringList{QString(), Archiv, Belege, Zettel}));
    EXPECT_EQ(selected(dialog), Belege);

    // The input starts with the current text; clearing it and pressing OK leaves the entry alone.
    queueInput(ChangeCaption, ChangePrompt, Belege, QString(), "bnOk");
    press(dialog, "bnEdit");
    EXPECT_EQ(shown(dialog), (QStringList{QString(), Archiv, Belege, Zettel}))
        << "an empty change is ignored";

    ui.answer(Interaction::Answer::No);
    // No keeps all four entries; the question is expected with Yes/No buttons and the warning
    // icon.
    press(dialog, "bnDel");
    EXPECT_EQ(shown(dialog).size(), 4);
    EXPECT_EQ(ui.shown().back().text, QStringLiteral("Bezeichnung /home/anna/Belege wirklich löschen?"));
    EXPECT_EQ(ui.shown().back().caption, QStringLiteral("Rückfrage!"));
    EXPECT_EQ(ui.lastButtons, Interaction::Buttons::YesNo);
    EXPECT_EQ(ui.lastIcon, Interaction::Icon::Warning);

    ui.answer(Interaction::Answer::Yes);
    press(dialog, "bnDel");
    EXPECT_EQ(shown(dialog), (QStringList{QString(), Archiv, Zettel}));
    EXPECT_EQ(selected(dialog), Archiv) << "the one before the deleted entry";

    // Row 1 is Archiv; deleting it selects the empty entry before it, and deleting that leaves
    // Zettel selected as the new first.
    list(dialog)->setCurrentRow(1);
    ui.answer(Interaction::Answer::Yes);
    press(dialog, "bnDel");
    ui.answer(Interaction::Answer::Yes);
    press(dialog, "bnDel");
    EXPECT_EQ(shown(dialog), QStringList{Zettel});
    EXPECT_EQ(selected(dialog), Zettel) << "the first when the first went";

    queueInput(AddCaption, AddPrompt, QString(), Archiv, "bnOk");
    press(dialog, "bnNew");
    // bnOK belongs to the list dialog, unlike the input's bnOk; accepting writes the list back.
    press(dialog, "bnOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(ui.scriptUsedUp());
    // NrOf counts what remains after the deletions and the last addition: Archiv and Zettel.
    EXPECT_EQ(settings.readInt(PresetList::FileLinkDirectories, QStringLiteral("NrOf"), 0), 2);
    EXPECT_EQ(PresetList::read(settings, PresetList::FileLinkDirectories), (QStringList{Archiv, Zettel}));
}

TEST_F(Tf_ListEditTest, AFailedStoreKeepsTheDialogOpenAndCancelStoresNothing)
{
    // Every write now fails with this text, so OK shows a warning and keeps the dialog open.
    storage->failWrites(QStringLiteral("Der Datenträger ist voll."));
    steps.push_back([&](QDialog &dialog) {
        queueInput(AddCaption, AddPrompt, QString(), Zettel, "bnOk");
        press(dialog, "bnNew");
        press(dialog, "bnOK");
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(ui.shown().size(), 1u);
        EXPECT_EQ(ui.shown().front().kind, ScriptedInteraction::Shown::Kind::Warn);
        EXPECT_TRUE(ui.shown().front().text.contains(QStringLiteral("Der Datenträger ist voll.")));

        // Clearing the failure lets the second OK store and close.
        storage->failWrites(std::nullopt);
        press(dialog, "bnOK");
    });
    // edit returns true once the list has been stored.
    EXPECT_TRUE(
        Tf_ListEdit::edit(settings, PresetList::FileLinkDirectories, QString(), ui, runner(), nullptr));
    EXPECT_EQ(PresetList::read(settings, PresetList::FileLinkDirectories),
              (QStringList{Archiv, Briefe, Zettel}));

    // Counted so the cancelled run can be shown to write nothing.
    const qsizetype writes = storage->writes().size();
    steps.push_back([&](QDialog &dialog) {
        ui.answer(Interaction::Answer::Yes);
        press(dialog, "bnDel");
        // The deletion is confirmed, but bnEsc discards it; edit returns false and the stored list
        // stays as it was.
        press(dialog, "bnEsc");
    });
    EXPECT_FALSE(
        Tf_ListEdit::edit(settings, PresetList::FileLinkDirectories, QString(), ui, runner(), nullptr));
    EXPECT_EQ(storage->writes().size(), writes);
    EXPECT_EQ(PresetList::read(settings, PresetList::FileLinkDirectories),
              (QStringList{Archiv, Briefe, Zettel}));
}
