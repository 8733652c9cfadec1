/*
 * Runs the text-block dialog on behalf of the note editor. When the dialog is accepted, the chosen
 * text is copied to the clipboard, inserted at the caret through the callback, and the session is
 * marked modified, in that order. A cancelled dialog changes nothing, not even the modified mark.
 */
#include "TextBlockCommand.h"

#include "Tf_Textbau.h"
#include "app/AppSettings.h"
#include "app/Session.h"

#include <QClipboard>
#include <QGuiApplication>

TextBlockCommand::TextBlockCommand(Session &session, Interaction &ui, AppSettings &settings, ModalRunner runModal,
                                   QWidget &dialogParent, InsertAtCaret insertAtCaret, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_settings(settings), m_runModal(std::move(runModal)),
      m_dialogParent(dialogParent), m_insertAtCaret(std::move(insertAtCaret))
{
}

void TextBlockCommand::sTextbauClick()
{
    // The block editor shows texts in the same font and size as the note memo, both taken from the
    // settings.
    const QFont editorFont(m_settings.standardFontName(), m_settings.memoFontSize());
    Tf_Textbau dialog(m_session.store(), m_ui, m_runModal, m_settings.file(), editorFont, &m_dialogParent);
    // The dialog is run through the injected runner rather than exec(), and the rest happens only
    // on Accepted.
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    const QString text = dialog.insertText();
    // The block stays on the clipboard, to be pasted again elsewhere.
    QGuiApplication::clipboard()->setText(text);
    m_insertAtCaret(text);
    m_session.markModified();
}
