/*
 * Both tool commands hand the notes of the session's store to a walk that reports each step
 * through showProgress. Afterwards they take the progress text off the status bar and tell the
 * user the result in a message. The broken-link search also marks the notes it found and signals
 * that it did.
 */
#include "LinkToolCommands.h"

#include "Interaction.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "app/WindowUtilities.h"
#include "attachments/AttachmentTexts.h"
#include "attachments/LinkCheck.h"

#include <QCoreApplication>

namespace {

const QString Progress = QStringLiteral("Verknüpfungen werden geprüft: %1 von %2 Notizen");
// The disk-space count lets the window settle first.
constexpr int SettleMs = 500;

} // namespace

LinkToolCommands::LinkToolCommands(Session &session, Interaction &ui, WindowRequests &window, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_window(window)
{
}

void LinkToolCommands::bindMenu(MainMenu &menu)
{
    menu.bind(Command::mnu_FindBrokenLinks, this, &LinkToolCommands::mnu_FindBrokenLinksClick);
    menu.bind(Command::mnu_Space, this, &LinkToolCommands::mnu_SpaceClick);
}

void LinkToolCommands::showProgress(int notesDone, int noteCount)
{
    m_window.showProgress(Progress.arg(notesDone).arg(noteCount));
    // Drawn, but no click or key: nothing may change the notes while they are walked.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LinkToolCommands::mnu_FindBrokenLinksClick()
{
    NoteCollection &notes = m_session.store().notes();
    const auto progress = [this](int done, int count) { showProgress(done, count); };
    const std::vector<LostLink> lost = FindLostLinks(notes, progress);
    MarkNotesWithLostLinks(notes, lost);
    // An empty text takes the progress message off the status bar.
    m_window.showProgress(QString());
    m_ui.inform(AttachmentTexts::lostLinksFound(int(lost.size())));
    // With nothing lost no note is marked, so the list is left as it is.
    if (!lost.empty())
        emit lostLinksMarked();
}

void LinkToolCommands::mnu_SpaceClick()
{
    WaitMilliseconds(SettleMs, true);
    const auto progress = [this](int done, int count) { showProgress(done, count); };
    const LinkedSpace space = MeasureLinkedSpace(m_session.store().notes(), progress);
    m_window.showProgress(QString());
    m_ui.inform(LinkedSpaceText(space));
}
