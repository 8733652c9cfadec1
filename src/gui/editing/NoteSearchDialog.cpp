/*
 * A find dialog or, with a second text field and two more buttons, a replace dialog: a form of
 * fields sits left of a vertical button box, and each button only emits a signal that the editor
 * handles. The editor then reads the search text, the replacement and the case switch through the
 * three getters.
 */
#include "NoteSearchDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString FindCaption = QStringLiteral("Suchen");
const QString ReplaceCaption = QStringLiteral("Ersetzen");
const QString SearchLabel = QStringLiteral("Suchen &nach:");
const QString ReplaceLabel = QStringLiteral("Ersetzen &durch:");
const QString MatchCaseCaption = QStringLiteral("&Groß-/Kleinschreibung beachten");
const QString FindButton = QStringLiteral("&Weitersuchen");
const QString ReplaceButton = QStringLiteral("&Ersetzen");
const QString ReplaceAllButton = QStringLiteral("&Alle ersetzen");
const QString CloseButton = QStringLiteral("Schließen");

// Buttons in the action role keep the dialog open. The object name lets each button be found by
// that name.
QPushButton *addButton(QDialogButtonBox *box, const QString &caption, const char *name)
{
    QPushButton *button = box->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

NoteSearchDialog::NoteSearchDialog(Kind kind, QWidget *parent) : QDialog(parent)
{
    // In a find dialog `edReplace` stays null, and `replacement()` gives an empty string.
    const bool replacing = kind == Kind::Replace;
    setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replacing ? ReplaceCaption : FindCaption);

    auto *fields = new QFormLayout;
    edFind = new QLineEdit;
    edFind->setObjectName(QStringLiteral("edFind"));
    fields->addRow(SearchLabel, edFind);
    if (replacing) {
        edReplace = new QLineEdit;
        edReplace->setObjectName(QStringLiteral("edReplace"));
        fields->addRow(ReplaceLabel, edReplace);
    }
    cbMatchCase = new QCheckBox(MatchCaseCaption);
    cbMatchCase->setObjectName(QStringLiteral("cbMatchCase"));
    fields->addRow(cbMatchCase);

    auto *buttons = new QDialogButtonBox(Qt::Vertical);
    QPushButton *find = addButton(buttons, FindButton, "bnFind");
    // As the default button, Find runs when Enter is pressed in a field.
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, &NoteSearchDialog::findClicked);
    if (replacing) {
        connect(addButton(buttons, ReplaceButton, "bnReplace"), &QPushButton::clicked, this,
                &NoteSearchDialog::replaceClicked);
        connect(addButton(buttons, ReplaceAllButton, "bnReplaceAll"), &QPushButton::clicked, this,
                &NoteSearchDialog::replaceAllClicked);
    }
    // Close rejects, which hides the dialog. The fields keep their texts for the next time it is
    // shown.
    connect(buttons->addButton(CloseButton, QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::reject);
    // Nothing to look for: the search cannot start.
    const auto enableFind = [this, find] { find->setEnabled(!edFind->text().isEmpty()); };
    connect(edFind, &QLineEdit::textChanged, this, enableFind);
    // Called once here, so Find starts disabled while the search field is empty.
    enableFind();

    auto *row = new QHBoxLayout(this);
    // The stretch of 1 gives the fields all the extra width.
    row->addLayout(fields, 1);
    row->addWidget(buttons);
}

QString NoteSearchDialog::searchText() const
{
    return edFind->text();
}

QString NoteSearchDialog::replacement() const
{
    return edReplace ? edReplace->text() : QString();
}

bool NoteSearchDialog::matchCase() const
{
    return cbMatchCase->isChecked();
}
