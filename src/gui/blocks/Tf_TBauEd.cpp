/*
 * Builds a dialog with a name field and a plain-text area, used both for adding and for editing
 * one text building block. The caller gives the caption and the starting values, runs the dialog,
 * and reads name() and text() once it is accepted.
 */
#include "Tf_TBauEd.h"

#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString NameLabel = QStringLiteral("Textbausteinbezeichnung:");
const QString TextLabel = QStringLiteral("Inhalt:");
} // namespace

// Both editors are created as children of the dialog in the initializer list, so the dialog owns
// them and deletes them with itself.
Tf_TBauEd::Tf_TBauEd(const QString &caption, const QString &name, const QString &text, const QFont &editorFont,
                     QWidget *parent)
    : QDialog(parent), edTxtbauName(new QLineEdit(name, this)), mTxtBauEdit(new QPlainTextEdit(text, this))
{
    setObjectName(QStringLiteral("f_TBauEd"));
    setWindowTitle(caption);
    edTxtbauName->setObjectName(QStringLiteral("edTxtbauName"));
    mTxtBauEdit->setObjectName(QStringLiteral("mTxtBauEdit"));

    auto *nameLabel = new QLabel(NameLabel, this);
    nameLabel->setBuddy(edTxtbauName);
    auto *textLabel = new QLabel(TextLabel, this);
    textLabel->setBuddy(mTxtBauEdit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(edTxtbauName);
    layout->addWidget(textLabel);
    layout->addWidget(mTxtBauEdit, 1);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    resize(400, 300);
    // The editor's own font is set after the standard font is applied, so whatever
    // ApplyStandardFont sets, the text area ends up with `editorFont`.
    ApplyStandardFont(this);
    // The text is edited as it will look in a note.
    mTxtBauEdit->setFont(editorFont);
    // Focus starts on the name field, which is empty when a new block is being added.
    edTxtbauName->setFocus();
}

QString Tf_TBauEd::name() const
{
    return edTxtbauName->text();
}

QString Tf_TBauEd::text() const
{
    return mTxtBauEdit->toPlainText();
}
