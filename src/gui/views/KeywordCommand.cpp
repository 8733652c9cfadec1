#include "KeywordCommand.h"

#include "Tf_Schlagwort.h"
#include "app/MainMenu.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "views/KeywordText.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

KeywordCommand::KeywordCommand(Session &session, SettingsFile &settings, Interaction &ui, ModalRunner runModal,
                               MainWindowLayout &controls, QObject *parent)
    : QObject(parent), m_session(session), m_settings(settings), m_ui(ui), m_runModal(std::move(runModal)),
      m_controls(controls)
{
    controls.pnSchlagwort->installEventFilter(this);
    // Keywords are shown as typed, never read as markup.
    controls.pnSchlagwort->setTextFormat(Qt::PlainText);
}

void KeywordCommand::bindMenu(MainMenu &menu)
{
    menu.bind(Command::mnu_Schlagwort, this, &KeywordCommand::mnu_SchlagwortClick);
}

bool KeywordCommand::eventFilter(QObject *watched, QEvent *event)
{
    // A label has no click of its own: a left-button release over it is one.
    if (watched == m_controls.pnSchlagwort && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        m_controls.pnSchlagwort->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        mnu_SchlagwortClick();
        return true;
    }
    return false;
}

void KeywordCommand::mnu_SchlagwortClick()
{
    NoteStore &store = m_session.store();
    const int index = store.currentIndex();
    if (store.view().isEmpty() || index < 0 || index >= store.notes().count())
        return;
    Tf_Schlagwort dialog(store.notes()[index].Schlagwort, m_settings, m_ui, m_controls.pnSchlagwort->window());
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    const QString keywords = dialog.keywords();
    store.notes()[index].Schlagwort = keywords;
    m_controls.pnSchlagwort->setText(KeywordText::labelAfterEdit(keywords));
    m_session.markModified();
}
