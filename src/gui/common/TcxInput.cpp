/*
 * Builds a prompt, a line edit, a directory button and an OK/Cancel row. ask creates the dialog,
 * runs it through the given ModalRunner and returns the text only when the dialog was accepted.
 * The directory button asks the desktop's chooser through Interaction and replaces the whole text
 * with the chosen directory.
 */
#include "TcxInput.h"

#include "Interaction.h"
#include "app/Texts.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

const QString ChooseDirectoryHint = QStringLiteral("Verzeichnis auswählen");
const QString ChooseDirectoryCaption = QStringLiteral("Verzeichnis auswählen...");

} // namespace

TcxInput::TcxInput(const QString &caption, const QString &prompt, const QString &text, Interaction &ui,
                   QWidget *parent)
    : QDialog(parent), m_ui(ui)
{
    setObjectName(QStringLiteral("cxInput"));
    setWindowTitle(caption);

    auto *lbPrompt = new QLabel(prompt);
    lbPrompt->setObjectName(QStringLiteral("lbPrompt"));
    edText = new QLineEdit(text);
    edText->setObjectName(QStringLiteral("edText"));
    // 360 pixels leave room for a typical path.
    edText->setMinimumWidth(360);
    // The buddy lets the prompt's accelerator put the focus into the field.
    lbPrompt->setBuddy(edText);

    auto *bnDirectory = new QToolButton;
    bnDirectory->setObjectName(QStringLiteral("bnDirectory"));
    bnDirectory->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    bnDirectory->setToolTip(ChooseDirectoryHint);
    connect(bnDirectory, &QToolButton::clicked, this, &TcxInput::chooseDirectory);

    auto *inputRow = new QHBoxLayout;
    inputRow->addWidget(edText);
    inputRow->addWidget(bnDirectory);

    auto *rows = new QVBoxLayout(this);
    rows->addWidget(lbPrompt);
    rows->addLayout(inputRow);
    rows->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
}

QString TcxInput::text() const
{
    return edText->text();
}

std::optional<QString> TcxInput::ask(const ModalRunner &runModal, Interaction &ui, const QString &caption,
                                     const QString &prompt, const QString &text, QWidget *parent)
{
    TcxInput dialog(caption, prompt, text, ui, parent);
    // Any result other than Accepted counts as cancelled.
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed, without trimming.
    return dialog.text();
}

void TcxInput::chooseDirectory()
{
    Interaction::FileRequest request;
    request.caption = ChooseDirectoryCaption;
    // The chooser opens where the text points, so an entry is easily changed to a neighbour.
    request.startDirectory = edText->text().trimmed();
    // Cancelling the chooser keeps the text; a chosen directory replaces it entirely.
    if (const std::optional<QString> directory = m_ui.directoryName(request))
        edText->setText(*directory);
}
