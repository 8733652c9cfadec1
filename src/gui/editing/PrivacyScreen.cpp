/*
 * The privacy screen: a toggle switch that is down at start, a per-note privacy checkbox, and a
 * cover panel with a padlock. `showNote` decides from the note's flag and the switch whether the
 * panel covers the current page of `pc1`. It runs again on page changes, switch clicks and flag
 * changes. While the file has a password, the session's release token records whether the screen
 * was lifted with it: an empty token means locked. `coveringChanged` is emitted only when the
 * covering state really changes.
 */
#include "PrivacyScreen.h"

#include "EditorPanel.h"
#include "Interaction.h"
#include "app/Hints.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "app/WindowRequests.h"
#include "editing/EditingTexts.h"
#include "editing/NoteText.h"
#include "store/PasswordProtection.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The lock picture's place on the screen: this wide, this far from the top, centred.
constexpr int LockSize = 100;
constexpr int LockTop = 100;
const QString LockPicture = QStringLiteral(":/icons/padlock-128.png");

const QString PrivacyCaption = QStringLiteral("Sichtschutz");
const QString PrivacyHint =
    QStringLiteral("Sichtschutz zeitweilig für ALLE Notizen aktivieren / deaktivieren ");
const QString PrivateNoteCaption = QStringLiteral("Sichtschut&z");
const QString PrivateNoteHint = QStringLiteral("DIESE Notiz mit oder ohne Sichtschutz anzeigen ");

// The two values the checkbox writes into a note's `Sichtschutz` field.
const QString NotPrivate = QStringLiteral("0");
const QString Private = QStringLiteral("-1");

} // namespace

PrivacyScreen::PrivacyScreen(QTabWidget &pages, const EditorPanel &editor, Session &session, Interaction &ui,
                             WindowRequests &window, QObject *parent)
    : QObject(parent), pc1(pages), m_editor(editor), m_session(session), m_ui(ui), m_window(window)
{
    buildWidgets();
    // Hidden on the page control until it covers one of its pages.
    PnSichtschutz->setParent(&pages);
    connect(bnPassword, &QToolButton::clicked, this, &PrivacyScreen::bnPasswordClick);
    bnPassword->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bnPassword, &QWidget::customContextMenuRequested, this, &PrivacyScreen::bnPasswordRightClick);
    // clicked() comes from the user only; showing a note sets the box without it.
    connect(cbSichtschutz, &QCheckBox::clicked, this, &PrivacyScreen::cbSichtschutzClick);
    // The switch shows whether the screen is on; the screen keeps that itself.
    connect(bnPassword, &QToolButton::toggled, this, [this](bool down) { m_on = down; });
    // A page change runs `showNote` again, so the panel moves onto the new current page or is
    // hidden.
    connect(&pc1, &QTabWidget::currentChanged, this, [this] { showNote(m_shownNote); });
    // The panel's own resizes place the padlock again in `eventFilter`.
    PnSichtschutz->installEventFilter(this);
    // The lock shows that the open file has a password.
    connect(&m_session, &Session::fileChanged, this,
            [this] { Image1->setVisible(m_session.store().hasPassword()); });
}

void PrivacyScreen::buildWidgets()
{
    using WidgetBuilding::named;
    bnPassword = named(new QToolButton, "bnPassword");
    bnPassword->setText(PrivacyCaption);
    bnPassword->setAutoRaise(true);
    bnPassword->setCheckable(true);
    // The privacy screen is on whenever the program starts.
    bnPassword->setChecked(true);
    SetHint(bnPassword, PrivacyHint);

    cbSichtschutz = named(new QCheckBox(PrivateNoteCaption), "cbSichtschutz");
    QPalette red = cbSichtschutz->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::ButtonText, Qt::red);
    cbSichtschutz->setPalette(red);
    SetHint(cbSichtschutz, PrivateNoteHint);

    // Not in a layout: the screen is put over whichever page is shown.
    PnSichtschutz = named(new QLabel(PrivacyCaption), "PnSichtschutz");
    PnSichtschutz->setAlignment(Qt::AlignCenter);
    PnSichtschutz->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnSichtschutz->setAutoFillBackground(true);
    QPalette cover = PnSichtschutz->palette();
    cover.setColor(QPalette::Window, QColor(234, 234, 213));
    cover.setColor(QPalette::WindowText, Qt::red);
    PnSichtschutz->setPalette(cover);
    QFont coverFont(QStringLiteral("Arial"));
    coverFont.setPixelSize(13);
    coverFont.setBold(true);
    PnSichtschutz->setFont(coverFont);
    PnSichtschutz->hide();
    // A large drawing, scaled down to the lock's place, so the padlock stays sharp.
    Image1 = named(new QLabel(PnSichtschutz), "Image1");
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setPixmap(QPixmap(LockPicture));
    Image1->setScaledContents(true);
    Image1->hide();
}

// Uncovering always hides the panel, even when it was already uncovered; the signal fires only on
// a change.
void PrivacyScreen::setCovering(bool covering)
{
    if (!covering)
        PnSichtschutz->hide();
    if (covering == m_covering)
        return;
    m_covering = covering;
    emit coveringChanged(covering);
}

void PrivacyScreen::showNote(int index)
{
    const NoteStore &store = m_session.store();
    // Any index outside the collection becomes -1, which uncovers the page.
    m_shownNote = index >= 0 && index < store.notes().count() ? index : -1;
    if (m_shownNote < 0) {
        setCovering(false);
        return;
    }
    const bool isPrivate = IsPrivate(store.notes()[m_shownNote]);
    cbSichtschutz->setChecked(isPrivate);
    // The page is covered only when the note is private and the switch is down.
    if (isPrivate && m_on)
        cover(pc1.currentWidget());
    else
        setCovering(false);
}

void PrivacyScreen::cover(QWidget *page)
{
    QLabel *panel = PnSichtschutz;
    // The panel is moved and the page watched only when the page changes. Pages watched before are
    // ignored in `eventFilter`, because there they are no longer the panel's parent.
    if (panel->parentWidget() != page) {
        panel->setParent(page);
        page->installEventFilter(this);
    }
    // Fills the page now; later resizes of the page go through `eventFilter`.
    panel->setGeometry(page->rect());
    panel->raise();
    panel->show();
    setCovering(true);
}

void PrivacyScreen::fileLoaded()
{
    bnPassword->setChecked(true);
}

bool PrivacyScreen::mayReadOut(const TNotiz &note)
{
    // A note that is not private never asks for the password.
    return !IsPrivate(note) || CheckPassword(m_session, m_ui);
}

void PrivacyScreen::bnPasswordClick(bool down)
{
    const NoteStore &store = m_session.store();
    // Without a password, the click only changes `m_on` through `toggled`. With a password and no
    // token, any click asks: a right password becomes the token, and a refusal pushes the switch
    // back down. With a token, pushing the switch down clears it.
    if (store.hasPassword()) {
        if (m_session.releaseToken().isEmpty()) {
            if (const std::optional<QString> typed =
                    AskMatchingPassword(store.storedPassword(), m_session.currentFileName(), m_ui))
                m_session.setReleaseToken(*typed);
            else
                bnPassword->setChecked(true);
        } else if (down) {
            // Down again: the next release asks for the password again.
            m_session.setReleaseToken({});
        }
    }
    showNote(m_shownNote);
}

void PrivacyScreen::bnPasswordRightClick()
{
    // Without a token there is nothing to lock again.
    if (m_session.releaseToken().isEmpty())
        return;
    bnPassword->setChecked(true);
    m_session.setReleaseToken({});
    showNote(m_shownNote);
    m_ui.inform(EditingTexts::Relocked);
}

void PrivacyScreen::cbSichtschutzClick(bool checked)
{
    // The click counts only while a note is shown and the window is visible.
    if (m_shownNote < 0 || !cbSichtschutz->window()->isVisible())
        return;
    m_window.showNotice(EditingTexts::PrivacyNotice, EditingTexts::PrivacyNoticeKey);
    TNotiz &note = m_session.store().notes()[m_shownNote];
    // Marking a note private needs no password, but removing the mark needs `CheckPassword`. After
    // a refusal the flag stays as it was, and `showNote` sets the box back to it.
    if (checked) {
        note.Sichtschutz = Private;
        // The stored text is built from the privacy flag, so the editor's text is stored again
        // under the new flag.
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
    note.Notiz = StoredNoteText(m_editor.text(), IsPrivate(note), m_session.store().storedPassword());
}

bool PrivacyScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize)
        return false;
    QLabel *panel = PnSichtschutz;
    if (watched == panel) {
        // The padlock is centred near the top: a panel 500 wide gives x = (500 − 100) / 2 = 200, y
        // = 100, at a size of 100 by 100.
        Image1->setGeometry((panel->width() - LockSize) / 2, LockTop, LockSize, LockSize);
    } else if (watched == panel->parentWidget()) {
        panel->setGeometry(static_cast<QWidget *>(watched)->rect());
    }
    // Returns false, so every event still reaches its widget.
    return false;
}
