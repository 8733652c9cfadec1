/*
 * Edits a list of texts stored in one section of a settings file. The constructor loads it with
 * PresetList::read into a sorted list widget. Adding, editing and deleting change only the widget,
 * with new and changed texts asked for through TcxInput using the same modal runner. OK writes
 * every entry with PresetList::write and closes only when that succeeds; Cancel drops all changes.
 * edit runs the dialog in one call and reports whether the list was stored.
 */
#include "Tf_ListEdit.h"

#include "Interaction.h"
#include "TcxInput.h"
#include "app/PresetList.h"
#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

const QString NewCaption = QStringLiteral("&Hinzufügen");
const QString EditCaption = QStringLiteral("&Editieren");
const QString DeleteCaption = QStringLiteral("&Löschen");

const QString AddCaption = QStringLiteral("Verzeichnis hinzufügen...");
const QString AddPrompt = QStringLiteral("Bitte geben Sie einen Text ein.");
const QString ChangeCaption = QStringLiteral("Bezeichnung bearbeiten...");
const QString ChangePrompt = QStringLiteral("Bitte Text ändern.");
const QString DeleteQuestion = QStringLiteral("Bezeichnung %1 wirklich löschen?");
const QString DeleteQuestionCaption = QStringLiteral("Rückfrage!");
const QString NotStored = QStringLiteral("Die Liste konnte nicht gespeichert werden.");

// The list sorts without regard to letter case: "/home/anna/briefe" before "/home/anna/Zettel".
class PresetItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override
    {
        // Compares the whole text ignoring case; QListWidget uses this when placing items while
        // sorting is on.
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

// A push button with its object name set.
QPushButton *button(const QString &caption, const char *name)
{
    return WidgetBuilding::named(new QPushButton(caption), name);
}

} // namespace

Tf_ListEdit::Tf_ListEdit(SettingsFile &settings, QString section, const QString &caption, Interaction &ui,
                         ModalRunner runModal, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_section(std::move(section)), m_ui(ui),
      m_runModal(std::move(runModal))
{
    setObjectName(QStringLiteral("f_ListEdit"));
    setWindowTitle(caption);

    lbEdit = WidgetBuilding::named(new QListWidget, "lbEdit");
    // Sorting is enabled before the items are created, so each PresetItem goes straight to its
    // sorted place.
    lbEdit->setSortingEnabled(true);
    for (const QString &entry : PresetList::read(m_settings, m_section))
        new PresetItem(entry, lbEdit);
    // The first entry starts selected; with an empty list there is no current item and Edit and
    // Delete do nothing.
    lbEdit->setCurrentRow(0);
    // The slot takes no argument and edits the current item.
    connect(lbEdit, &QListWidget::itemDoubleClicked, this, &Tf_ListEdit::bnEditClick);

    QPushButton *bnNew = button(NewCaption, "bnNew");
    QPushButton *bnEdit = button(EditCaption, "bnEdit");
    QPushButton *bnDel = button(DeleteCaption, "bnDel");
    // Enter means "Ok" wherever the focus is, also after an entry was added with a button.
    for (QPushButton *command : {bnNew, bnEdit, bnDel})
        command->setAutoDefault(false);
    connect(bnNew, &QPushButton::clicked, this, &Tf_ListEdit::bnNewClick);
    connect(bnEdit, &QPushButton::clicked, this, &Tf_ListEdit::bnEditClick);
    connect(bnDel, &QPushButton::clicked, this, &Tf_ListEdit::bnDelClick);

    QPushButton *bnOK = button(Texts::ButtonOkAccel, "bnOK");
    bnOK->setDefault(true);
    QPushButton *bnEsc = button(Texts::ButtonCancel, "bnEsc");
    connect(bnOK, &QPushButton::clicked, this, &Tf_ListEdit::bnOKClick);
    connect(bnEsc, &QPushButton::clicked, this, &QDialog::reject);

    auto *commands = new QVBoxLayout;
    commands->addWidget(bnNew);
    commands->addWidget(bnEdit);
    commands->addWidget(bnDel);
    commands->addStretch();

    auto *body = new QHBoxLayout;
    body->addWidget(lbEdit, 1);
    body->addLayout(commands);

    auto *rows = new QVBoxLayout(this);
    rows->addLayout(body);
    rows->addLayout(ButtonRow({bnOK, bnEsc}));
    // Room for directory paths, and for the caption in the title bar.
    resize(520, 300);
}

bool Tf_ListEdit::edit(SettingsFile &settings, const QString &section, const QString &caption,
                       Interaction &ui, const ModalRunner &runModal, QWidget *parent)
{
    Tf_ListEdit dialog(settings, section, caption, ui, runModal, parent);
    // True only when OK stored the list; the settings are then already written.
    return runModal(dialog) == QDialog::Accepted;
}

QStringList Tf_ListEdit::entries() const
{
    QStringList all;
    // Entries are collected in the widget's sorted order.
    for (int row = 0; row < lbEdit->count(); ++row)
        all.append(lbEdit->item(row)->text());
    return all;
}

std::optional<QString> Tf_ListEdit::askText(const QString &caption, const QString &prompt,
                                            const QString &text)
{
    // The input dialog is parented to this dialog.
    return TcxInput::ask(m_runModal, m_ui, caption, prompt, text, this);
}

void Tf_ListEdit::addAndSelect(const QString &entry)
{
    // The new item sorts into place and becomes current, so it is visible and ready to edit.
    auto *item = new PresetItem(entry, lbEdit);
    lbEdit->setCurrentItem(item);
}

void Tf_ListEdit::bnNewClick()
{
    // An empty text is taken as well; reading the list skips it later.
    if (const std::optional<QString> entry = askText(AddCaption, AddPrompt, QString()))
        addAndSelect(*entry);
}

void Tf_ListEdit::bnEditClick()
{
    QListWidgetItem *current = lbEdit->currentItem();
    if (!current)
        return;
    const std::optional<QString> changed = askText(ChangeCaption, ChangePrompt, current->text());
    // Cancelling or clearing the text keeps the entry unchanged, unlike adding, which takes an
    // empty text.
    if (!changed || changed->isEmpty())
        return;
    // Taken out and put in again, so the changed entry moves to its sorted place.
    delete current;
    addAndSelect(*changed);
}

void Tf_ListEdit::bnDelClick()
{
    QListWidgetItem *current = lbEdit->currentItem();
    if (!current)
        return;
    if (m_ui.ask(DeleteQuestion.arg(current->text()), Interaction::Buttons::YesNo, Interaction::Icon::Warning,
                 DeleteQuestionCaption) != Interaction::Answer::Yes)
        return;
    const int row = lbEdit->row(current);
    delete current;
    // The row above becomes current: deleting row 3 selects row 2, deleting row 0 selects the new
    // first row, and on an empty list nothing is selected.
    lbEdit->setCurrentRow(std::max(row - 1, 0));
}

void Tf_ListEdit::bnOKClick()
{
    // When the list cannot be stored the dialog stays open, so the user's changes are not lost.
    if (const Status stored = PresetList::write(m_settings, m_section, entries()); !stored) {
        // The fixed message, a blank line, then the reason from writing.
        m_ui.warn(NotStored + QStringLiteral("\n\n") + stored.error());
        return;
    }
    accept();
}
