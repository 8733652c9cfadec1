/*
 * Lets the user set a note's resubmission date, choose between presenting the note again and
 * moving it to the paper bin, and tick the removal of its resubmission. The widgets start from the
 * proposal, and choice() reads them back into a ResubmissionChoice. The "..." button opens
 * Tf_caldlg through the ModalRunner this dialog was given.
 */
#include "Tf_Automat.h"

#include "Tf_caldlg.h"
#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "reminders/CalendarPage.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString Caption = QStringLiteral("Wiedervorlage");
const QString WhenCaption = QStringLiteral("Zeitpunkt");
const QString ActionCaption = QStringLiteral("Aktion");
const QString PresentAgainCaption = QStringLiteral("Notiz wieder &vorlegen");
const QString ToPaperBinCaption = QStringLiteral("Notiz in &Papierkorb legen");
const QString RemoveCaption = QStringLiteral("Wiedervorlageinformation &entfernen");

using WidgetBuilding::named;

} // namespace

Tf_Automat::Tf_Automat(const ResubmissionChoice &proposal, ModalRunner runModal, QWidget *parent)
    : QDialog(parent), m_runModal(std::move(runModal)), DTDate(named(new QDateEdit(proposal.date), "DTDate")),
      SpeedButton1(named(new QToolButton, "SpeedButton1")),
      rbWiedervorlage(named(new QRadioButton(PresentAgainCaption), "rbWiedervorlage")),
      rbPaperbin(named(new QRadioButton(ToPaperBinCaption), "rbPaperbin")),
      ckRemove(named(new QCheckBox(RemoveCaption), "ckRemove")),
      BitBtn1(named(new QPushButton(Texts::ButtonOkAccel), "BitBtn1")),
      BitBtn2(named(new QPushButton(Texts::ButtonCancel), "BitBtn2"))
{
    setObjectName(QStringLiteral("f_Automat"));
    setWindowTitle(Caption);

    DTDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The field is limited to the years the calendar page covers, and the date is set again after
    // this so it is applied under the new range.
    DTDate->setDateRange(QDate(CalendarPage::FirstYear, 1, 1), QDate(CalendarPage::LastYear, 12, 31));
    DTDate->setDate(proposal.date);
    SpeedButton1->setText(QStringLiteral("..."));
    connect(SpeedButton1, &QToolButton::clicked, this, &Tf_Automat::SpeedButton1Click);
    (proposal.toPaperBin ? rbPaperbin : rbWiedervorlage)->setChecked(true);
    // The removal box is independent of the action, so both can come back set.
    ckRemove->setChecked(proposal.remove);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto *when = new QGroupBox(WhenCaption);
    auto *whenRow = new QHBoxLayout(when);
    whenRow->addWidget(DTDate, 1);
    whenRow->addWidget(SpeedButton1);
    auto *action = new QGroupBox(ActionCaption);
    auto *actionRows = new QVBoxLayout(action);
    actionRows->addWidget(rbWiedervorlage);
    actionRows->addWidget(rbPaperbin);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(when);
    layout->addWidget(action);
    layout->addWidget(ckRemove);
    layout->addLayout(ButtonRow({BitBtn1, BitBtn2}));
}

ResubmissionChoice Tf_Automat::choice() const
{
    // Fields are filled in the order date, paper bin, removal.
    return {DTDate->date(), rbPaperbin->isChecked(), ckRemove->isChecked()};
}

void Tf_Automat::SpeedButton1Click()
{
    Tf_caldlg calendar(DTDate->date(), this);
    // The field changes only when the calendar is accepted; cancelling keeps the typed date.
    if (m_runModal(calendar) == QDialog::Accepted)
        DTDate->setDate(calendar.date());
}
