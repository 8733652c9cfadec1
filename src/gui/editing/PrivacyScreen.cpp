#include "PrivacyScreen.h"

#include "Interaction.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "editing/EditingTexts.h"
#include "editing/NoteText.h"
#include "store/PasswordProtection.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The lock picture's place on the screen: this wide, this far from the top, centred.
constexpr int LockSize = 100;
constexpr int LockTop = 100;
const QString LockPicture = QStringLiteral(":/icons/padlock-128.png");

const QString NotPrivate = QStringLiteral("0");
const QString Private = QStringLiteral("-1");

} // namespace

PrivacyScreen::PrivacyScreen(MainWindowLayout &controls, Session &session, Interaction &ui, QObject *parent)
    : QObject(parent), m_controls(controls), m_session(session), m_ui(ui)
{
    connect(m_controls.bnPassword, &QToolButton::clicked, this, &PrivacyScreen::bnPasswordClick);
    m_controls.bnPassword->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_controls.bnPassword, &QWidget::customContextMenuRequested, this,
            &PrivacyScreen::bnPasswordRightClick);
    // clicked() comes from the user only; showing a note sets the box without it.
    connect(m_controls.cbSichtschutz, &QCheckBox::clicked, this, &PrivacyScreen::cbSichtschutzClick);
    connect(m_controls.pc1, &QTabWidget::currentChanged, this, [this] { showNote(m_shownNote); });
    for (int page = 0; page < m_controls.pc1->count(); ++page)
        m_controls.pc1->widget(page)->installEventFilter(this);
    m_controls.PnSichtschutz->installEventFilter(this);
    // A large drawing, scaled down to the lock's place, so the padlock stays sharp.
    m_controls.Image1->setPixmap(QPixmap(LockPicture));
    m_controls.Image1->setScaledContents(true);
}

void PrivacyScreen::showNote(int index)
{
    const NoteStore &store = m_session.store();
    m_shownNote = index >= 0 && index < store.notes().count() ? index : -1;
    if (m_shownNote < 0) {
        m_controls.PnSichtschutz->hide();
        return;
    }
    const bool isPrivate = IsPrivate(store.notes()[m_shownNote]);
    m_controls.cbSichtschutz->setChecked(isPrivate);
    if (isPrivate && m_controls.bnPassword->isChecked())
        cover(m_controls.pc1->currentWidget());
    else
        m_controls.PnSichtschutz->hide();
}

void PrivacyScreen::cover(QWidget *page)
{
    QLabel *panel = m_controls.PnSichtschutz;
    if (panel->parentWidget() != page)
        panel->setParent(page);
    panel->setGeometry(page->rect());
    panel->raise();
    panel->show();
}

void PrivacyScreen::fileLoaded()
{
    m_controls.bnPassword->setChecked(true);
}

bool PrivacyScreen::mayReadOut(const TNotiz &note)
{
    return !IsPrivate(note) || CheckPassword(m_session, m_ui);
}

void PrivacyScreen::bnPasswordClick(bool down)
{
    const NoteStore &store = m_session.store();
    if (store.hasPassword()) {
        if (m_session.releaseToken().isEmpty()) {
            if (const std::optional<QString> typed =
                    AskMatchingPassword(store.storedPassword(), m_session.currentFileName(), m_ui))
                m_session.setReleaseToken(*typed);
            else
                m_controls.bnPassword->setChecked(true);
        } else if (down) {
            // Down again: the next release asks for the password again.
            m_session.setReleaseToken({});
        }
    }
    showNote(m_shownNote);
}

void PrivacyScreen::bnPasswordRightClick()
{
    if (m_session.releaseToken().isEmpty())
        return;
    m_controls.bnPassword->setChecked(true);
    m_session.setReleaseToken({});
    showNote(m_shownNote);
    m_ui.inform(EditingTexts::Relocked);
}

void PrivacyScreen::cbSichtschutzClick(bool checked)
{
    if (m_shownNote < 0 || !m_controls.cbSichtschutz->window()->isVisible())
        return;
    showNotice(EditingTexts::PrivacyNotice, EditingTexts::PrivacyNoticeKey);
    TNotiz &note = m_session.store().notes()[m_shownNote];
    if (checked) {
        note.Sichtschutz = Private;
        storeEditorText(note);
    } else if (CheckPassword(m_session, m_ui)) {
        note.Sichtschutz = NotPrivate;
        storeEditorText(note);
    }
    showNote(m_shownNote);
    m_session.markModified();
    emit noteFlagChanged();
}

void PrivacyScreen::storeEditorText(TNotiz &note)
{
    note.Notiz = StoredNoteText(m_controls.memo1->toPlainText(), IsPrivate(note), m_session.store().storedPassword());
}

bool PrivacyScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize)
        return false;
    QLabel *panel = m_controls.PnSichtschutz;
    if (watched == panel) {
        m_controls.Image1->setGeometry((panel->width() - LockSize) / 2, LockTop, LockSize, LockSize);
    } else if (watched == panel->parentWidget()) {
        panel->setGeometry(static_cast<QWidget *>(watched)->rect());
    }
    return false;
}
