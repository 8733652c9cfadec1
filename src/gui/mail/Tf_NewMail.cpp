/*
 * Composes an e-mail with two pages: the message (recipients, subject, text and attachable files)
 * and the choice of the address file. fillFromNote fills the subject, the text and the note's
 * linked files. message() gathers the fields, and bnSendClick sends them through the MailSender,
 * closing only on success. Each recipient button reads the address file, with a password callback,
 * and lets Tf_SendTo rewrite all three recipient fields. done stores the address file path and the
 * window placement on every close.
 */
#include "Tf_NewMail.h"

#include "Interaction.h"
#include "MailServices.h"
#include "TPasswordDlg.h"
#include "Tf_SendTo.h"
#include "app/AppSettings.h"
#include "app/Hints.h"
#include "app/WidgetBuilding.h"
#include "app/WindowPlacementIO.h"
#include "app/WindowUtilities.h"
#include "attachments/LinkList.h"
#include "output/AddressFile.h"
#include "output/MailMessage.h"
#include "output/MailSender.h"
#include "output/MailTexts.h"
#include "store/TNotiz.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <tuple>

using WidgetBuilding::named;

namespace {

QPushButton *topButton(const QString &caption, const char *name, const QString &hint)
{
    QPushButton *button = named(new QPushButton(caption), name);
    // Without auto-default, Return pressed in a field does not trigger these buttons.
    button->setAutoDefault(false);
    button->setFlat(true);
    SetHint(button, hint);
    return button;
}

void addLinkPaths(QListWidget *list, const QString &field)
{
    for (const LinkEntry &link : LinkList::fromField(field).links) {
        auto *item = new QListWidgetItem(link.path, list);
        // Checkable and unchecked, so a linked file is attached only once the user ticks it.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace

Tf_NewMail::Tf_NewMail(MailServices &services, QWidget *parent)
    : QDialog(parent), m_services(services), m_addressFile(services.settings.addressBook())
{
    setObjectName(QStringLiteral("f_NewMail"));
    setWindowTitle(MailTexts::MailCaption);
    setSizeGripEnabled(true);

    QPushButton *bnSend = topButton(MailTexts::Send, "bnSend", MailTexts::SendHint);
    QPushButton *SpeedButton1 = topButton(MailTexts::Abort, "SpeedButton1", MailTexts::AbortHint);
    QPushButton *SpeedButton2 = topButton(MailTexts::Help, "SpeedButton2", MailTexts::HelpHint);
    connect(bnSend, &QPushButton::clicked, this, &Tf_NewMail::bnSendClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { m_services.showHelp(MailTexts::HelpPage); });
    auto *topBar = new QHBoxLayout;
    topBar->addWidget(bnSend);
    topBar->addWidget(SpeedButton1);
    topBar->addWidget(SpeedButton2);
    topBar->addStretch();

    m_pages = named(new QTabWidget, "PageControl1");
    m_pages->addTab(buildMessagePage(), MailTexts::MessagePage);
    m_pages->addTab(buildOptionsPage(), MailTexts::OptionsPage);
    m_pages->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topBar);
    layout->addWidget(m_pages, 1);
    resize(560, 520);
    ApplyStandardFont(this);
    // Without a stored placement the dialog is centred on the screen.
    if (!LoadWindowPlacement(this, m_services.settings.file(), MailTexts::PlacementKey, false))
        MoveToScreenCentre(this);
}

QWidget *Tf_NewMail::buildMessagePage()
{
    auto *page = named(new QWidget, "TabSheet1");
    auto *form = new QFormLayout(page);

    edTo = named(new QComboBox, "edTo");
    edTo->setEditable(true);
    // NoInsert keeps typed addresses out of the combo box's list.
    edTo->setInsertPolicy(QComboBox::NoInsert);
    SetHint(edTo, MailTexts::ToFieldHint);
    edCC = named(new QLineEdit, "edCC");
    edbcc = named(new QLineEdit, "edbcc");
    const std::array<std::tuple<const char *, QString, QWidget *>, 3> recipientRows{
        {{"sbTo", MailTexts::ToButton, edTo}, {"sbCc", MailTexts::CcButton, edCC}, {"sbbcc", MailTexts::BccButton, edbcc}}};
    // All three buttons call pickRecipients, which rewrites all three fields, not only the one
    // beside the button.
    for (const auto &[name, caption, field] : recipientRows) {
        QToolButton *button = named(new QToolButton, name);
        button->setText(caption);
        SetHint(button, MailTexts::PickRecipientsHint);
        connect(button, &QToolButton::clicked, this, &Tf_NewMail::pickRecipients);
        form->addRow(button, field);
    }

    edSubject = named(new QLineEdit, "edSubject");
    mNote = named(new QPlainTextEdit, "mNote");
    ckFiles = named(new QListWidget, "ckFiles");
    const std::array<std::pair<QString, QWidget *>, 3> rows{
        {{MailTexts::SubjectLabel, edSubject}, {MailTexts::TextLabel, mNote}, {MailTexts::AttachmentsLabel, ckFiles}}};
    for (const auto &[caption, field] : rows) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    }
    return page;
}

QWidget *Tf_NewMail::buildOptionsPage()
{
    auto *page = named(new QWidget, "TabSheet2");
    // The path is read-only here; only Button3Click changes it.
    Edpath = named(new QLineEdit(m_addressFile), "Edpath");
    Edpath->setReadOnly(true);
    QPushButton *Button3 = named(new QPushButton(MailTexts::Browse), "Button3");
    Button3->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &Tf_NewMail::Button3Click);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(Edpath, 1);
    pathRow->addWidget(Button3);
    auto *layout = new QVBoxLayout(page);
    for (const QString &text : {MailTexts::AddressFileExplanation, MailTexts::AddressFilePathExplanation}) {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(new QLabel(MailTexts::AddressFileLabel));
    layout->addLayout(pathRow);
    layout->addStretch();
    return page;
}

void Tf_NewMail::fillFromNote(const TNotiz &note, const QString &editorText)
{
    edSubject->setText(note.Stichwort);
    mNote->setPlainText(editorText);
    ckFiles->clear();
    // The note's file links come first, then its picture links, each as one unchecked row.
    addLinkPaths(ckFiles, note.Dateiliste);
    addLinkPaths(ckFiles, note.PicturePath);
}

MailMessage Tf_NewMail::message() const
{
    MailMessage message;
    // The To field is an editable combo, so its typed text is read through currentText.
    message.to = SplitAddresses(edTo->currentText());
    message.cc = SplitAddresses(edCC->text());
    message.bcc = SplitAddresses(edbcc->text());
    message.subject = edSubject->text();
    message.body = MailBody(mNote->toPlainText());
    for (int row = 0; row < ckFiles->count(); ++row) {
        if (ckFiles->item(row)->checkState() == Qt::Checked)
            message.attachments << ckFiles->item(row)->text();
    }
    return message;
}

void Tf_NewMail::bnSendClick()
{
    const MailMessage mail = message();
    // Without any recipient, the user is told and the dialog stays open.
    if (!mail.hasRecipient()) {
        m_services.ui.inform(MailTexts::NoRecipient);
        return;
    }
    const Status sent = m_services.sender.send(mail);
    // A failed send is reported and the dialog stays open with its contents.
    if (!sent) {
        WarnOnFailure(m_services.ui, sent);
        return;
    }
    accept();
}

void Tf_NewMail::pickRecipients()
{
    if (m_addressFile.isEmpty()) {
        m_services.ui.inform(MailTexts::NoAddressBook);
        return;
    }
    if (!QFileInfo::exists(m_addressFile)) {
        m_services.ui.inform(MailTexts::addressBookMissing(m_addressFile));
        return;
    }
    const Result<AddressFile> file =
        AddressFile::read(m_addressFile, [this](const QString &path) { return askAddressFilePassword(path); });
    // A read failure is reported, yet the picker still opens with an empty address list.
    if (!file)
        m_services.ui.inform(file.error());

    RecipientGroup fields;
    fields[RecipientKind::To] = SplitAddresses(edTo->currentText());
    fields[RecipientKind::Cc] = SplitAddresses(edCC->text());
    fields[RecipientKind::Bcc] = SplitAddresses(edbcc->text());
    // The current contents of the three fields go in as the starting choice.
    Tf_SendTo dialog(file ? file->recipients() : std::vector<RecipientEntry>(), fields, m_services, this);
    if (m_services.runModal(dialog) != QDialog::Accepted)
        return;
    // After OK, the chosen groups replace the contents of all three fields.
    edTo->setCurrentText(RecipientField(dialog.chosen()[RecipientKind::To]));
    edCC->setText(RecipientField(dialog.chosen()[RecipientKind::Cc]));
    edbcc->setText(RecipientField(dialog.chosen()[RecipientKind::Bcc]));
}

std::optional<QString> Tf_NewMail::askAddressFilePassword(const QString &path)
{
    TPasswordDlg dialog(path, this);
    // Cancelling gives the reader no password.
    if (m_services.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

void Tf_NewMail::Button3Click()
{
    Interaction::FileRequest request;
    request.caption = MailTexts::AddressFileLabel;
    request.filter = MailTexts::AddressFileFilter;
    request.startDirectory = QFileInfo(m_addressFile).path();
    const std::optional<QString> chosen = m_services.ui.openFileName(request);
    // Cancelling the file request keeps the current path.
    if (!chosen)
        return;
    // The new path is used by the next recipient pick and stored in done.
    m_addressFile = *chosen;
    Edpath->setText(m_addressFile);
}

void Tf_NewMail::keyPressEvent(QKeyEvent *event)
{
    // The address combo box keeps Escape for itself (it closes its list) instead of closing us.
    if (event->key() == Qt::Key_Escape && (focusWidget() == edTo || edTo->isAncestorOf(focusWidget()))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tf_NewMail::done(int result)
{
    // A settings file that cannot be written is told once, by the placement below.
    (void)m_services.settings.setAddressBook(m_addressFile);
    SaveWindowPlacement(this, m_services.settings.file(), MailTexts::PlacementKey, m_services.ui);
    QDialog::done(result);
}
