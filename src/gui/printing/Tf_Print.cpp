/*
 * Builds the print dialog and turns the user's picks into a PrintSettings value and a set-up
 * QPrinter. The printer combo is filled once from the system names plus a final PDF entry. Each
 * later change of it goes straight into the shared QPrinter through cbPrinterChange. Each layout
 * item carries a PrintLayout. Picking one loads that layout's settings from the SettingsFile into
 * m_choice, and choice() later lays the scope from cbHowMuch and the headline field over them.
 */
#include "Tf_Print.h"

#include "app/Hints.h"
#include "app/SettingsFile.h"
#include "app/WidgetBuilding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Notizen drucken...");
const QString PrinterHint = QStringLiteral(" Drucker für die Druckausgabe festlegen. |");
const QString ScopeHint = QStringLiteral(" Umfang der zu druckenden Adressen festlegen. |");
const QString PdfEntry = QStringLiteral("In PDF-Datei drucken");
const QStringList Scopes{QStringLiteral("Eine Notiz drucken"),
                         QStringLiteral("Markierte Notizen der angezeigten Kategorie drucken"),
                         QStringLiteral("Alle Notizen der angezeigten Kategorie drucken")};
const QString LayoutA4 = QStringLiteral("A4-Hoch\t1 Spalte\tNotizenliste A4");
const QString LayoutA5 = QStringLiteral("A5-Hoch\t1 Spalte\tNotizenliste A5");
const QString PreviewCaption = QStringLiteral("&Vorschau zeigen");
const QString PrinterLabel = QStringLiteral("Wählen Sie den Drucker, auf den Notizen gedruckt werden sollen.");
const QString ScopeLabel = QStringLiteral("Legen Sie dann die Anzahl der zu druckenden Notizen fest.");
const QString LayoutLabel = QStringLiteral(
    "Wählen Sie aus der Liste das gewünschte Layout. Anschließend bestätigen Sie Ihre Wahl mit \"OK\".");

using WidgetBuilding::named;

// Labels wrap so the long instruction texts break into several lines instead of setting the
// dialog's width.
QLabel *wrappedLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

Tf_Print::Tf_Print(QPrinter &printer, const QStringList &printerNames, const QString &activePrinter,
                   const SettingsFile &settings, int markedCount, QWidget *parent)
    : QDialog(parent), m_printer(printer), m_settings(settings)
{
    setObjectName(QStringLiteral("f_Print"));
    setWindowTitle(Caption);
    cbPrinter = named(new QComboBox, "cbPrinter");
    SetHint(cbPrinter, PrinterHint);
    cbHowMuch = named(new QComboBox, "cbHowMuch");
    SetHint(cbHowMuch, ScopeHint);
    // Each item's data is its index in Scopes, not its row. When markedCount is 0 the MarkedNotes
    // entry is left out, so row 1 then carries data 2, and choice() reads the data for that
    // reason.
    for (int scope = 0; scope < Scopes.size(); ++scope) {
        if (scope != int(PrintScope::MarkedNotes) || markedCount > 0)
            cbHowMuch->addItem(Scopes[scope], scope);
    }
    // The marked notes when there are any, else all notes.
    cbHowMuch->setCurrentIndex(1);
    List1 = named(new QListWidget, "List1");
    List1->addItem(LayoutA4);
    // Each layout item keeps its PrintLayout value under Qt::UserRole, and List1Click turns it
    // back into the enum.
    List1->item(0)->setData(Qt::UserRole, int(PrintLayout::ListA4));
    List1->addItem(LayoutA5);
    List1->item(1)->setData(Qt::UserRole, int(PrintLayout::ListA5));
    cbPreview = named(new QCheckBox(PreviewCaption), "cbPreview");
    cbPreview->setChecked(true);
    // The field stays hidden but still carries the headline: List1Click fills it from the chosen
    // layout and choice() reads it back.
    edHeadLine = named(new QLineEdit, "edHeadLine");
    edHeadLine->hide();

    auto *buttons = new QDialogButtonBox;
    QPushButton *bnOk = named(buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole), "bnOk");
    bnOk->setDefault(true);
    named(buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole), "bnESC");
    named(buttons->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole), "Button3")->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(PrinterLabel));
    layout->addWidget(cbPrinter);
    layout->addWidget(wrappedLabel(ScopeLabel));
    layout->addWidget(cbHowMuch);
    layout->addWidget(wrappedLabel(LayoutLabel));
    layout->addWidget(List1);
    layout->addWidget(cbPreview);
    layout->addWidget(edHeadLine);
    layout->addWidget(buttons);

    // This is connected before setCurrentRow(0), so selecting the first row runs List1Click and
    // m_choice holds the A4 layout's settings from the start instead of a default-constructed
    // PrintSettings.
    connect(List1, &QListWidget::currentRowChanged, this, &Tf_Print::List1Click);
    // The first click of a double-click has already run List1Click, so accepting here uses that
    // layout.
    connect(List1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    List1->setCurrentRow(0);
    // Filling happens before the change signal is connected, and fillPrinters calls
    // cbPrinterChange itself, so the starting choice reaches the printer once.
    fillPrinters(printerNames, activePrinter);
    connect(cbPrinter, &QComboBox::currentIndexChanged, this, &Tf_Print::cbPrinterChange);
}

void Tf_Print::fillPrinters(const QStringList &printerNames, const QString &activePrinter)
{
    QStringList sorted = printerNames;
    // Sorting ignores case, and the PDF entry is appended after the sort so it stays last.
    sorted.sort(Qt::CaseInsensitive);
    cbPrinter->addItems(sorted);
    cbPrinter->addItem(PdfEntry);
    // The printer chosen last time wins if it still exists; otherwise the QPrinter's own name is
    // tried, and if that is missing too, the PDF entry is selected. Example: names {"b", "A"} sort
    // to {"A", "b"} with PDF at row 2; activePrinter "X" is missing and the printer name "b" gives
    // row 1.
    const QString wanted = sorted.contains(activePrinter) ? activePrinter : m_printer.printerName();
    const int row = sorted.indexOf(wanted);
    cbPrinter->setCurrentIndex(row >= 0 ? row : cbPrinter->count() - 1);
    cbPrinterChange();
}

void Tf_Print::cbPrinterChange()
{
    // An empty name makes the printer write a PDF file.
    m_printer.setPrinterName(printerName());
    if (printerName().isEmpty())
        m_printer.setOutputFormat(QPrinter::PdfFormat);
}

QString Tf_Print::printerName() const
{
    // The PDF entry is recognised by its position as the last row, not by its text, and an empty
    // name stands for it.
    return cbPrinter->currentIndex() == cbPrinter->count() - 1 ? QString() : cbPrinter->currentText();
}

void Tf_Print::List1Click()
{
    const QListWidgetItem *item = List1->currentItem();
    // There is no item when the current row becomes -1; m_choice then keeps the previous layout's
    // settings.
    if (!item)
        return;
    // Picking another layout replaces any headline typed so far with that layout's stored one.
    m_choice = PrintSettings::forList(PrintLayout(item->data(Qt::UserRole).toInt()), m_settings);
    edHeadLine->setText(m_choice.headline);
}

PrintSettings Tf_Print::choice() const
{
    // Only the scope and the headline are taken from the widgets; everything else comes from the
    // chosen layout's settings.
    PrintSettings choice = m_choice;
    choice.scope = PrintScope(cbHowMuch->currentData().toInt());
    choice.headline = edHeadLine->text();
    return choice;
}

bool Tf_Print::showPreview() const
{
    return cbPreview->isChecked();
}
