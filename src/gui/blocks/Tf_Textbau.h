#pragma once

#include "app/ModalRunner.h"
#include "editing/TextBlockList.h"

#include <QDialog>
#include <QFont>

class Interaction;
class NoteStore;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class SettingsFile;

// Lists the text building blocks of the open file, finds one by the start of its name, shows its
// text, and adds, edits and deletes blocks. Accepted, it names the block to insert (insertText).
class Tf_Textbau : public QDialog
{
    Q_OBJECT

public:
    // `runModal` runs the block editor; the editor shows texts in `editorFont`.
    Tf_Textbau(NoteStore &store, Interaction &ui, ModalRunner runModal, SettingsFile &settings,
               const QFont &editorFont, QWidget *parent = nullptr);

    // The text of the selected block, as it goes into the note.
    QString insertText() const;

    void done(int result) override;

private:
    void edFindChange(const QString &typed);
    void sAddClick();
    void sEditClick();
    void sDeleteClick();
    void fillList();
    void selectRow(int row);
    void showText();
    void updateButtons();
    int currentRow() const;

    TextBlockList m_blocks;
    Interaction &m_ui;
    ModalRunner m_runModal;
    SettingsFile &m_settings;
    QFont m_editorFont;
    QLineEdit *edFind;
    QTableWidget *sgTxtList;
    QPlainTextEdit *mTxt;
    QPushButton *sInsert;
    QPushButton *sAdd;
    QPushButton *sEdit;
    QPushButton *sDelete;
    QPushButton *sClose;
};
