/*
 * Checks the text block command through its list dialog and block editor, both run as queued
 * steps, with a plain text editor receiving the inserted text. A step that clicks a button opening
 * the editor consumes the next queued step while it is still running. Steps are therefore queued
 * in the order the dialogs open, not the order they close. The tests cover the case-blind order,
 * the incremental find, insertion over the selection and onto the clipboard, renaming, confirmed
 * deletion and the stored format.
 */
#include "blocks/TextBlockCommand.h"
#include "../views/ViewCommandsRig.h"
#include "QStringPrinter.h"
#include "editing/TextBlockTexts.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using DialogStep = std::function<void(QDialog &)>;

template <typename T> T *control(QDialog &dialog, const char *name)
{
    // Logs a failure naming the missing control but still returns null, so callers cannot rely on
    // a non-null result.
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList listed(QDialog &dialog)
{
    QStringList names;
    auto *grid = control<QTableWidget>(dialog, "sgTxtList");
    // Column 0 holds the block names; other columns are not read.
    for (int row = 0; row < grid->rowCount(); ++row)
        names << grid->item(row, 0)->text();
    return names;
}

QString selectedName(QDialog &dialog)
{
    auto *grid = control<QTableWidget>(dialog, "sgTxtList");
    // An empty name stands for no selected row.
    return grid->currentRow() < 0 ? QString() : grid->item(grid->currentRow(), 0)->text();
}

QString shownText(QDialog &dialog)
{
    return control<QPlainTextEdit>(dialog, "mTxt")->toPlainText();
}

void click(QDialog &dialog, const char *button)
{
    control<QPushButton>(dialog, button)->click();
}

// The block editor's step: checks its caption and fills it.
DialogStep editBlock(const QString &caption, const QString &name, const QString &text)
{
    return [=](QDialog &editor) {
        EXPECT_EQ(editor.windowTitle(), caption);
        control<QLineEdit>(editor, "edTxtbauName")->setText(name);
        control<QPlainTextEdit>(editor, "mTxtBauEdit")->setPlainText(text);
        editor.accept();
    };
}

// The insert command over a note editor standing in for the window's one.
class TextBlockInsertion : public ViewCommandsRig
{
protected:
    TextBlockInsertion() { edit.setPlainText(QStringLiteral("Hallo Welt")); }

    void addBlock(const QString &name, const QString &text)
    {
        // The first step clicks sAdd, which runs the editor with the second queued step before the
        // list dialog is rejected; queued the other way round, the editor would get the list step.
        dialogSteps.push_back([](QDialog &dialog) {
            click(dialog, "sAdd");
            dialog.reject();
        });
        dialogSteps.push_back(editBlock(TextBlockTexts::AddCaption, name, text));
        command.sTextbauClick();
    }

    QPlainTextEdit edit{&window};
    TextBlockCommand command{session, ui, settings, runModal(), window,
                             [this](const QString &text) { edit.insertPlainText(text); }};
};

TEST_F(TextBlockInsertion, AddedBlocksAreFoundByTypingAndInsertedAtTheCaretAndOnTheClipboard)
{
    addBlock(QStringLiteral("Gruss"), QStringLiteral("Viele Grüße\nAnna"));
    addBlock(QStringLiteral("anfrage"), QStringLiteral("Sehr geehrte Damen und Herren,"));
    EXPECT_TRUE(session.isModified());
    session.setModified(false);

    QTextCursor caret = edit.textCursor();
    // The anchor at 6 sits just after the greeting and its space; the block replaces the selection
    // rather than going before it.
    caret.setPosition(6);
    caret.setPosition(10, QTextCursor::KeepAnchor); // "Welt" is replaced
    edit.setTextCursor(caret);
    dialogSteps.push_back([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), TextBlockTexts::InsertCaption);
        // Sorted without regard to case, so the lower-case entry added later comes first and is
        // preselected.
        EXPECT_EQ(listed(dialog), QStringList({"anfrage", "Gruss"}));
        EXPECT_EQ(selectedName(dialog), QStringLiteral("anfrage"));
        auto *find = control<QLineEdit>(dialog, "edFind");
        find->setText(QStringLiteral("gr"));
        EXPECT_EQ(selectedName(dialog), QStringLiteral("Gruss"));
        // A find text matching no name leaves the last match selected and its text shown.
        find->setText(QStringLiteral("x"));
        EXPECT_EQ(selectedName(dialog), QStringLiteral("Gruss"));
        EXPECT_EQ(shownText(dialog), QStringLiteral("Viele Grüße\nAnna"));
        click(dialog, "sInsert");
    });
    command.sTextbauClick();

    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hallo Viele Grüße\nAnna"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Viele Grüße\nAnna"));
    EXPECT_TRUE(session.isModified());
    // Blocks are kept in the same sorted order, so the first added block sits at index 1. Name and
    // text are split by \x01, and the line break is stored as \x02. The literal is split because a
    // hex escape takes every following hex digit, and 'A' is one.
    EXPECT_EQ(session.store().textBlocks().at(1), QStringLiteral("Gruss\x01Viele Grüße\x02"
                                                                 "Anna"));
}

TEST_F(TextBlockInsertion, EditingMovesARenamedBlockAndDeletingAsksFirst)
{
    addBlock(QStringLiteral("Anfang"), QStringLiteral("a"));
    addBlock(QStringLiteral("Mitte"), QStringLiteral("m"));

    dialogSteps.push_back([this](QDialog &dialog) {
        // With the first row selected, sEdit opens the editor, which takes the next queued step
        // and renames the block; the renamed block moves to its sorted place at the end and stays
        // selected.
        click(dialog, "sEdit");
        EXPECT_EQ(listed(dialog), QStringList({"Mitte", "Zuletzt"}));
        EXPECT_EQ(selectedName(dialog), QStringLiteral("Zuletzt"));
        EXPECT_EQ(shownText(dialog), QStringLiteral("a\nz"));

        const QString question = TextBlockTexts::deleteQuestion(QStringLiteral("Zuletzt"));
        EXPECT_EQ(question, QStringLiteral("Wollen Sie den Textbaustein \r\rZuletzt\r\rwirklich löschen?"));
        // No leaves the list unchanged; the two Yes answers then remove the selected block and the
        // one left after it.
        ui.answer(Interaction::Answer::No);
        click(dialog, "sDelete");
        EXPECT_EQ(listed(dialog), QStringList({"Mitte", "Zuletzt"}));
        ui.answer(Interaction::Answer::Yes);
        click(dialog, "sDelete");
        ui.answer(Interaction::Answer::Yes);
        click(dialog, "sDelete");
        EXPECT_EQ(ui.shown().back().caption, TextBlockTexts::DeleteCaption);
        EXPECT_TRUE(listed(dialog).isEmpty());
        EXPECT_TRUE(shownText(dialog).isEmpty());
        // On an empty list only adding stays possible.
        for (const char *name : {"sInsert", "sEdit", "sDelete"})
            EXPECT_FALSE(control<QPushButton>(dialog, name)->isEnabled()) << name;
        EXPECT_TRUE(control<QPushButton>(dialog, "sAdd")->isEnabled());
        click(dialog, "sClose");
    });
    // Queued after the list step but run from inside it by the sEdit click.
    dialogSteps.push_back(editBlock(TextBlockTexts::EditCaption, QStringLiteral("Zuletzt"), QStringLiteral("a\nz")));
    command.sTextbauClick();

    // Closing inserts nothing, so the editor keeps its starting text.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hallo Welt"));
    EXPECT_TRUE(session.store().textBlocks().isEmpty());
    EXPECT_TRUE(dialogSteps.empty());
}

} // namespace
