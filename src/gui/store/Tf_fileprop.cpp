/*
 * The file-properties dialog, with one tab for password protection and one for the view a file
 * starts with. Password changes act at once through PasswordProtection, and after each change the
 * check boxes are set again from the NoteStore. The loading tab is filled from the session's
 * start-view record. On OK that tab is turned back into a record with startViewRecord() and handed
 * to the session; Cancel drops only the start-view choice.
 */
#include "Tf_fileprop.h"

#include "ButtonRow.h"
#include "Interaction.h"
#include "StoreDialogTexts.h"
#include "Tf_Passw.h"
#include "app/Session.h"
#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/PasswordProtection.h"
#include "store/StartViewRecord.h"
#include "views/CategoryNames.h"
#include "views/FilterLine.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The value startViewRecord puts in the lastNote field when the box is ticked; showStartView only
// tests whether that field is empty.
const QString RememberedNote = QStringLiteral("ID");

// Sets the object name and returns the same widget, so a widget can be created, named and stored
// in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *wrappedLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Selects the entry with this text. A category or filter that is gone from the lists is added, so
// that confirming the dialog does not change the start view behind the user's back.
void selectEntry(QComboBox *box, const QString &text)
{
    // The match is exact and case-sensitive. For example, "Work" is not found in a list holding
    // "work", so "Work" is appended and selected.
    int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace

// The dialog keeps references to the session, the interaction and the protection object, so they
// must outlive it.
Tf_fileprop::Tf_fileprop(Session &session, Interaction &ui, PasswordProtection &protection,
                         ModalRunner runModal, const QString &selectedCategory, QWidget *parent)
    : QDialog(parent), m_session(session), m_ui(ui), m_protection(protection),
      m_runModal(std::move(runModal)),
      // Without a selection the last category is remembered as "all notes" until closing names the
      // real one; an empty name would drop the choice altogether.
      m_selectedCategory(selectedCategory.isEmpty() ? CategoryNames::All : selectedCategory)
{
    setObjectName(QStringLiteral("f_fileprop"));
    setWindowTitle(StoreDialogTexts::PropertiesCaption);

    // The password tab is added first and shown first.
    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->addTab(buildPasswordPage(), StoreDialogTexts::PasswordPage);
    PageControl1->addTab(buildLoadingPage(), StoreDialogTexts::LoadingPage);
    PageControl1->setCurrentIndex(0);

    bnOk = named(new QPushButton(Texts::ButtonOkAccel), "bnOk");
    bnOk->setDefault(true);
    bnCancel = named(new QPushButton(Texts::ButtonCancel), "bnCancel");
    // There is no help page for this dialog; the button stays where users know it.
    bnHelp = named(new QPushButton(StoreDialogTexts::PropertiesHelp), "bnHelp");
    connect(bnOk, &QPushButton::clicked, this, &Tf_fileprop::bnOkClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({bnOk, bnCancel, bnHelp}));
    setMinimumWidth(480);

    // Both calls need the widgets that the two page builders created above.
    showPasswordState();
    showStartView();
    ApplyStandardFont(this);
}

QWidget *Tf_fileprop::buildPasswordPage()
{
    auto *page = named(new QWidget, "TabPassword");
    cbPassWord = named(new QCheckBox(StoreDialogTexts::UsePassword), "cbPassWord");
    sbPassword = named(new QToolButton, "sbPassword");
    sbPassword->setText(StoreDialogTexts::ChangePassword);
    cbSaveFilePW = named(new QCheckBox(StoreDialogTexts::WholeFile), "cbSaveFilePW");
    QLabel *wholeFileNote = wrappedLabel(StoreDialogTexts::WholeFileNote);
    wholeFileNote->setObjectName(QStringLiteral("lbWholeFile"));
    // These handlers are connected to clicked rather than toggled. clicked fires only when the
    // user acts, so the setChecked calls in showPasswordState and cbSaveFilePWClick do not run
    // them again.
    connect(cbPassWord, &QCheckBox::clicked, this, &Tf_fileprop::cbPassWordClick);
    connect(sbPassword, &QToolButton::clicked, this, &Tf_fileprop::sbPasswordClick);
    connect(cbSaveFilePW, &QCheckBox::clicked, this, &Tf_fileprop::cbSaveFilePWClick);

    auto *passwordRow = new QHBoxLayout;
    // The stretch factor lets the check box take the free width, and the change button sits at the
    // right end.
    passwordRow->addWidget(cbPassWord, 1);
    passwordRow->addWidget(sbPassword);

    auto *column = new QVBoxLayout(page);
    column->addWidget(wrappedLabel(StoreDialogTexts::PrivacyExplanation));
    column->addSpacing(6);
    column->addWidget(wrappedLabel(StoreDialogTexts::PasswordExplanation));
    column->addLayout(passwordRow);
    column->addSpacing(12);
    column->addWidget(cbSaveFilePW);
    column->addWidget(wholeFileNote);
    column->addStretch(1);
    return page;
}

QWidget *Tf_fileprop::buildLoadingPage()
{
    auto *page = named(new QWidget, "TabLoading");
    auto *heading = named(new QLabel(StoreDialogTexts::AfterLoading), "lbAfterLoading");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    rbUselastKat = named(new QRadioButton(StoreDialogTexts::LastCategory), "rbUselastKat");
    rbStartKat = named(new QRadioButton(StoreDialogTexts::StartCategory), "rbStartKat");
    cboKat = named(new QComboBox, "cboKat");
    rbStartFilter = named(new QRadioButton(StoreDialogTexts::StartFilter), "rbStartFilter");
    cboFilter = named(new QComboBox, "cboFilter");
    cbLastAdress = named(new QCheckBox(StoreDialogTexts::LastNote), "cbLastAdress");

    // Choosing the category without having picked one takes the list's first entry, as on opening.
    connect(rbStartKat, &QRadioButton::toggled, this, [this](bool checked) {
        // Guards against the index -1 that showStartView sets when the last category is chosen.
        if (checked && cboKat->currentIndex() < 0)
            cboKat->setCurrentIndex(0);
    });

    auto *choices = new QGridLayout;
    choices->addWidget(rbUselastKat, 0, 0, 1, 2);
    choices->addWidget(rbStartKat, 1, 0);
    choices->addWidget(cboKat, 1, 1);
    choices->addWidget(rbStartFilter, 2, 0);
    choices->addWidget(cboFilter, 2, 1);
    choices->setColumnStretch(1, 1);

    auto *column = new QVBoxLayout(page);
    column->addWidget(heading);
    column->addLayout(choices);
    column->addSpacing(12);
    column->addWidget(cbLastAdress);
    column->addStretch(1);
    return page;
}

// The category box lists every category path and then CategoryNames::All as the last entry.
// Filters are listed by the name that FilterLine parses out of each filter line.
void Tf_fileprop::showStartView()
{
    const NoteStore &store = m_session.store();
    for (const CategoryEntry &category : store.categories().entries())
        cboKat->addItem(category.path);
    cboKat->addItem(CategoryNames::All);
    for (const QString &filter : store.filters())
        cboFilter->addItem(FilterLine::parse(filter).name);
    // Without filters, neither the filter choice nor its box can be picked.
    const bool hasFilters = !store.filters().isEmpty();
    rbStartFilter->setEnabled(hasFilters);
    cboFilter->setEnabled(hasFilters);

    // The stored start category or filter is selected even when another choice wins below, so
    // switching the radio button shows it.
    const StartViewRecord record = StartViewRecord::parse(m_session.startViewRecord());
    if (!record.startCategory.isEmpty())
        selectEntry(cboKat, record.startCategory);
    if (!record.startFilter.isEmpty())
        selectEntry(cboFilter, record.startFilter);
    // The same precedence as when the file is loaded: the last category, the start category, the filter.
    if (!record.lastCategory.isEmpty()) {
        rbUselastKat->setChecked(true);
        // Clears the category box while "last category" is chosen. If the user then picks the
        // start category, the toggled handler selects the first entry.
        cboKat->setCurrentIndex(-1);
    } else if (record.startCategory.isEmpty() && !record.startFilter.isEmpty()) {
        rbStartFilter->setChecked(true);
    } else {
        rbStartKat->setChecked(true);
    }
    cbLastAdress->setChecked(!record.lastNote.isEmpty());
}

// The result is empty in the fields of the choices not taken, so at most one of the three view
// fields is filled.
QString Tf_fileprop::startViewRecord() const
{
    // The choice fills its one field; the last category is the one selected now. A remembered note
    // gets its ID when the file is closed.
    StartViewRecord record;
    // m_selectedCategory is fixed when the dialog is built, so this is the category selected when
    // the dialog opened.
    if (rbUselastKat->isChecked())
        record.lastCategory = m_selectedCategory;
    else if (rbStartFilter->isChecked())
        record.startFilter = cboFilter->currentText();
    else
        record.startCategory = cboKat->currentText();
    if (cbLastAdress->isChecked())
        record.lastNote = RememberedNote;
    return record.format();
}

// The change button is enabled only while the file has a password. The whole-file box shows the
// store's flag as it is.
void Tf_fileprop::showPasswordState()
{
    const NoteStore &store = m_session.store();
    cbPassWord->setChecked(store.hasPassword());
    sbPassword->setEnabled(store.hasPassword());
    cbSaveFilePW->setChecked(store.isWholeFile());
}

// For example, ticking the box on a file with no password runs the dialog. If it is cancelled, the
// file still has no password and showPasswordState clears the box again.
void Tf_fileprop::cbPassWordClick()
{
    // The box has toggled already; what happens depends on the file, and the box ends showing it.
    if (m_session.store().hasPassword())
        m_protection.removePassword();
    else
        setPassword();
    showPasswordState();
}

void Tf_fileprop::sbPasswordClick()
{
    setPassword();
    showPasswordState();
}

// The dialog is given the stored form of the password, which it needs to check the old-password
// entry.
void Tf_fileprop::setPassword()
{
    Tf_Passw dialog(m_ui, m_session.store().storedPassword(), this);
    // m_runModal runs the dialog; only Accepted applies the new password.
    if (m_runModal(dialog) == QDialog::Accepted) {
        // WarnOnFailure shows the user what applyNewPassword reports when it fails.
        WarnOnFailure(m_ui, m_protection.applyNewPassword(dialog.newPassword()));
    }
}

// If setWholeFile succeeds, the box keeps the state the click asked for. If it fails, the box
// shows whole-file only when the file has a password and is whole-file. For example, ticking it
// with no password set and a failing call leaves the box clear.
void Tf_fileprop::cbSaveFilePWClick()
{
    const bool on = cbSaveFilePW->isChecked();
    const NoteStore &store = m_session.store();
    cbSaveFilePW->setChecked(m_protection.setWholeFile(on) ? on : store.hasPassword() && store.isWholeFile());
}

// Only OK writes the start view; password changes made before were already applied and stay
// applied after Cancel.
void Tf_fileprop::bnOkClick()
{
    m_session.setStartViewRecord(startViewRecord());
    accept();
}
