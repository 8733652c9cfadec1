/*
 * Builds a modal dialog that offers a new date for a note, starting at the given creation date,
 * plus a checkbox that starts checked for whether the change time follows it. The instruction,
 * date field, purpose text, checkbox and the OK/Cancel row are stacked in one column. chosenDate
 * and lastIsCreate only report the current state of the date field and the checkbox.
 */
#include "Tf_ChangeDate.h"

#include "app/Texts.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

namespace {

const QString Caption = QStringLiteral("Erfassungsdatum ändern");
const QString Instruction = QStringLiteral(
    "Bitte wählen Sie ein neues Datum, dass kleiner oder gleich dem heutigen Tag ist und drücken "
    "anschließend auf OK.");
const QString Purpose = QStringLiteral(
    "Diese Funktion kann nützlich sein, wenn Sie z.B. nachträglich erfasste Belege eine passende "
    "Erfassungszeit zuordnen möchten.");
const QString LastIsCreateCaption = QStringLiteral("Änderungszeit mit Erfassungszeit gleichsezten");

QLabel *wrappedLabel(const QString &text)
{
    // The label is created without a parent; adding it to the dialog's layout makes the dialog its
    // owner. Word wrap keeps the long texts from widening the dialog.
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

Tf_ChangeDate::Tf_ChangeDate(QDate creationDate, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_ChangeDate"));
    setWindowTitle(Caption);

    mCal = new QDateEdit(creationDate);
    mCal->setObjectName(QStringLiteral("mCal"));
    mCal->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The calendar of the field takes the place of a separate calendar dialog.
    mCal->setCalendarPopup(true);
    cbLastIsCreate = new QCheckBox(LastIsCreateCaption);
    cbLastIsCreate->setObjectName(QStringLiteral("cbLastIsCreate"));
    cbLastIsCreate->setChecked(true);

    auto *rows = new QVBoxLayout(this);
    rows->addWidget(wrappedLabel(Instruction));
    rows->addWidget(mCal);
    rows->addWidget(wrappedLabel(Purpose));
    rows->addWidget(cbLastIsCreate);
    rows->addLayout(OkCancelRow(*this, Texts::ButtonOk, Texts::ButtonCancel));
}

QDate Tf_ChangeDate::chosenDate() const
{
    return mCal->date();
}

bool Tf_ChangeDate::lastIsCreate() const
{
    return cbLastIsCreate->isChecked();
}
