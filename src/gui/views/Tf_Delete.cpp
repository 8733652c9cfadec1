/*
 * Asks whether the current note or all marked notes are to be deleted, with wording that changes
 * when the paper bin is shown. scope turns the closed dialog into a PaperBin::Scope.
 */
#include "Tf_Delete.h"

#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
const QString Caption = QStringLiteral("Notiz(en) löschen");
const QString FinalCaption = QStringLiteral("Endgültiges Löschen aus dem Papierkorb bestätigen");
const QString CurrentOnly = QStringLiteral("Nur die aktuell ausgewählte Notiz löschen");
const QString Prompt = QStringLiteral("Bitte treffen Sie eine Auswahl oder brechen Sie den Vorgang ab.");

// Builds the second choice from the count. For example, 3 outside the bin gives "Alle markierten
// (= 3) Notizen löschen", and inside the bin it gives the question about deleting them for good.
QString markedChoice(int count, bool inBin)
{
    const QString head = QStringLiteral("Alle markierten (= ") + QString::number(count);
    return head + (inBin ? QStringLiteral(") Notizen endgültig aus Papierkorb löschen?")
                         : QStringLiteral(") Notizen löschen"));
}
} // namespace

Tf_Delete::Tf_Delete(int markedCount, bool inBin, QWidget *parent)
    : QDialog(parent), rb1(new QRadioButton(CurrentOnly, this)),
      rb2(new QRadioButton(markedChoice(markedCount, inBin), this))
{
    setObjectName(QStringLiteral("f_Delete"));
    setWindowTitle(inBin ? FinalCaption : Caption);
    rb1->setObjectName(QStringLiteral("rb1"));
    rb2->setObjectName(QStringLiteral("rb2"));
    // The current note is the default, so "Ok" without a change deletes only that note.
    rb1->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rb1);
    layout->addWidget(rb2);
    layout->addWidget(new QLabel(Prompt, this));
    layout->addLayout(OkCancelRow(*this, QStringLiteral("Ok"), Texts::ButtonCancel));
    ApplyStandardFont(this);
}

PaperBin::Scope Tf_Delete::scope() const
{
    // Any close other than accept, including the window's close button, counts as cancelling.
    if (result() != QDialog::Accepted)
        return PaperBin::Scope::Cancel;
    return rb2->isChecked() ? PaperBin::Scope::Marked : PaperBin::Scope::Current;
}
