/*
 * Builds the five-step import wizard on StepDialog: file, delimiter, code page, field assignment
 * and start. The sample of the file is read only when the code page step is left. Any change to
 * the file name, delimiter or code page marks the sample outdated, so the next pass reads it again
 * and starts a fresh ImportAssignment. The assignment page mirrors that assignment in
 * lbImportFields (the free columns) and sgAssign (the fields with their columns); each button
 * changes the assignment and then redraws both through fillAssignment.
 */
#include "Tf_Import.h"

#include "Interaction.h"
#include "app/AppSettings.h"
#include "app/Hints.h"
#include "app/WidgetBuilding.h"
#include "output/ImportFile.h"
#include "output/ImportSample.h"
#include "output/ImportTexts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

using WidgetBuilding::named;

namespace {

QLabel *explanation(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// A page of the wizard: its settings, what they mean below them, and room underneath.
QWidget *explainedPage(QWidget *settings, const QString &text)
{
    // The stretch keeps the settings and the text at the top of a tall page.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(settings);
    layout->addWidget(explanation(text));
    layout->addStretch();
    return page;
}

QToolButton *assignButton(const char *name, const QString &caption, const QString &hint)
{
    auto *button = named(new QToolButton, name);
    button->setText(caption);
    SetHint(button, hint);
    return button;
}

QTableWidget *readOnlyGrid(const char *name, int rows, int columns)
{
    auto *grid = named(new QTableWidget(rows, columns), name);
    // No in-place editing and no row numbers, since these grids only show data.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace

Tf_Import::Tf_Import(Interaction &ui, AppSettings &settings, std::function<void()> showHelp, QWidget *parent)
    : StepDialog(std::move(showHelp), parent), m_ui(ui), m_settings(settings)
{
    setObjectName(QStringLiteral("Tf_Import"));
    setWindowTitle(ImportTexts::Caption);
    addStep(filePage(), QStringLiteral("Datei"), QStringLiteral("1. Arbeitsschritt: Dateinamen angeben..."));
    addStep(delimiterPage(), QStringLiteral("Datenfelder"),
            QStringLiteral("2. Arbeitsschritt: Feldtrennzeichen bestimmen..."));
    addStep(formatPage(), QStringLiteral("Sonderformate"),
            QStringLiteral("3. Arbeitsschritt: Evtl. Sonderformate berücksichtigen..."));
    addStep(assignmentPage(), QStringLiteral("Zuordnung"),
            QStringLiteral("4. Arbeitsschritt: Feldzuordnung vornehmen..."));
    addStep(startPage(), QStringLiteral("Start"),
            QStringLiteral("5. Arbeitsschritt: Importvorgang durchführen..."));
    // This must follow the page building. setText emits textChanged, and sampleOutdated then
    // clears lbImportFields, which exists only after assignmentPage has run.
    txtDateiName->setText(m_settings.importFileName());
    start();
}

QWidget *Tf_Import::filePage()
{
    txtDateiName = named(new QLineEdit, "txtDateiName");
    // A new file name makes the sample already read stale.
    connect(txtDateiName, &QLineEdit::textChanged, this, &Tf_Import::sampleOutdated);
    auto *bnSearch = named(new QToolButton, "bnSearch");
    bnSearch->setText(QStringLiteral("..."));
    SetHint(bnSearch, QStringLiteral(" Festplatte durchsuchen... |"));
    connect(bnSearch, &QToolButton::clicked, this, &Tf_Import::bnSearchClick);
    auto *label = new QLabel(QStringLiteral("Datei&name:"));
    label->setBuddy(txtDateiName);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(txtDateiName, 1);
    row->addWidget(bnSearch);
    layout->addLayout(row);
    layout->addWidget(explanation(QStringLiteral(
        "Geben Sie die Textdatei an, deren Zeilen als Notizen übernommen werden sollen: eine Zeile je Notiz, "
        "die Felder durch ein Trennzeichen getrennt, oder eine CSV-Datei einer Tabellenkalkulation.")));
    layout->addStretch();
    return page;
}

QWidget *Tf_Import::delimiterPage()
{
    auto *group = new QGroupBox(QStringLiteral(" Die Felder des Notizendatensatzes sind getrennt durch: "));
    // Comma comes first here, unlike the export's order.
    m_delimiters.addTo(new QVBoxLayout(group), {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab,
                                                Delimiter::Bel, Delimiter::Csv});
    // Another delimiter gives other columns: the sample is read again.
    for (QRadioButton *option : m_delimiters.buttons())
        connect(option, &QRadioButton::toggled, this, &Tf_Import::sampleOutdated);

    return explainedPage(
        group, QStringLiteral("Wählen Sie das Zeichen, das die Felder einer Zeile trennt. Eine "
                              "CSV-Datei (RFC 4180) darf Trennzeichen, "
                              "Anführungszeichen und Zeilenumbrüche in Anführungszeichen enthalten."));
}

QWidget *Tf_Import::formatPage()
{
    chkOEM_Ansi = named(new QCheckBox(QStringLiteral("ASCII- in ANSI-Text umwandeln")), "chkOEM_Ansi");
    // The code page changes how the text is decoded, so the sample becomes stale as well.
    connect(chkOEM_Ansi, &QCheckBox::toggled, this, &Tf_Import::sampleOutdated);
    auto *group = new QGroupBox(QStringLiteral(" Spezielles Dateiformat "));
    (new QVBoxLayout(group))->addWidget(chkOEM_Ansi);

    return explainedPage(
        group,
        QStringLiteral(
            "Stammt die Datei aus einem DOS-Programm, liest \"ASCII- in ANSI-Text umwandeln\" sie im "
            "DOS-Zeichensatz (Codepage 850). Sonst wird die Zeichenkodierung der Datei selbst erkannt."));
}

QWidget *Tf_Import::assignmentPage()
{
    lbImportFields = named(new QListWidget, "lbImportFields");
    sgAssign = readOnlyGrid("sgAssign", 0, 2);
    sgAssign->setHorizontalHeaderLabels(
        {QStringLiteral("Feld Quillbox! Pro (2)"), QStringLiteral("Feld Importdatei (3)")});
    sgAssign->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgAssign->setSelectionMode(QAbstractItemView::SingleSelection);
    // Columns as wide as their titles and field names, so that neither is cut.
    sgAssign->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sgAssign->horizontalHeader()->setStretchLastSection(true);
    // Key presses on the grid go to eventFilter first.
    sgAssign->installEventFilter(this);
    // The data grid has a fixed number of rows; its columns are set when a sample is read.
    sgData = readOnlyGrid("sgData", ImportSample::Rows, 0);

    auto *sbAssign = assignButton("sbAssign", QStringLiteral(">"), QStringLiteral("Ein Feld zuordnen |"));
    auto *sbFree =
        assignButton("sbFree", QStringLiteral("<"), QStringLiteral("Zuordnung eines Feldes aufheben |"));
    auto *sbAssignAll = assignButton("sbAssignAll", QStringLiteral(">>"),
                                     QStringLiteral("Versucht Felder automatisch zuzuordnen|"));
    auto *sbFreeAll =
        assignButton("sbFreeAll", QStringLiteral("<<"), QStringLiteral(" Alle Zuordnungen aufheben|"));
    connect(sbAssign, &QToolButton::clicked, this, &Tf_Import::sbAssignClick);
    connect(sbFree, &QToolButton::clicked, this, &Tf_Import::sbFreeClick);
    connect(sbAssignAll, &QToolButton::clicked, this, &Tf_Import::sbAssignAllClick);
    connect(sbFreeAll, &QToolButton::clicked, this, &Tf_Import::sbFreeAllClick);
    CbSkipFirst =
        named(new QCheckBox(QStringLiteral("Erste Datenzeilezeile der Importdatei ist ein Steuerdatensatz, "
                                           "diesen nicht importieren")),
              "CbSkipFirst");
    // This is only the starting value; readSample sets the box from the sample's first record.
    CbSkipFirst->setChecked(true);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Zuordnen...")));
    for (QToolButton *button : {sbAssign, sbFree, sbAssignAll, sbFreeAll})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Felder Importdatei (1)")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("=")), 0, 2);
    grid->addWidget(lbImportFields, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(sgAssign, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Zu importierende Daten (Auszug):")), 2, 0, 1, 3);
    grid->addWidget(sgData, 3, 0, 1, 3);
    grid->addWidget(CbSkipFirst, 4, 0, 1, 3);
    grid->addWidget(
        explanation(QStringLiteral(
            "Ordnen Sie die Felder der Importdatei den Feldern einer Notiz zu: mit \">\" das gewählte "
            "Feld der gewählten Zeile, mit \">>\" alle, deren Namen passen. Mehrere Felder einer Zeile "
            "werden mit einem Leerzeichen verbunden.")),
        5, 0, 1, 3);
    return page;
}

QWidget *Tf_Import::startPage()
{
    auto *bnStart = named(new QPushButton(QStringLiteral("&Ok")), "bnStart");
    bnStart->setDefault(true);
    // Accepts without checks of its own; the step checks already ran when steps 0, 2 and 3 were
    // left.
    connect(bnStart, &QPushButton::clicked, this, &QDialog::accept);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(bnStart, 0, Qt::AlignLeft);
    layout->addWidget(explanation(QStringLiteral(
        "\"Ok\" übernimmt die Zeilen der Datei als neue Notizen. Die Notizliste zeigt danach nur die "
        "importierten Notizen, die markiert sind.")));
    layout->addStretch();
    return page;
}

QString Tf_Import::fileName() const
{
    return txtDateiName->text();
}

bool Tf_Import::fromDosCodePage() const
{
    return chkOEM_Ansi->isChecked();
}

ImportOptions Tf_Import::options() const
{
    ImportOptions chosen;
    chosen.delimiter = m_delimiters.chosen();
    // The category is not set here; importNotes fills it in when no column gives one.
    chosen.skipFirst = CbSkipFirst->isChecked();
    return chosen;
}

bool Tf_Import::canLeave(int step)
{
    switch (step) {
    case 0:
        // The name must point to an existing regular file; a folder or a missing file keeps the
        // user on step 0.
        if (!QFileInfo(fileName()).isFile()) {
            m_ui.inform(ImportTexts::fileNotFound(fileName()));
            return false;
        }
        // The name is stored as soon as the step is left, even if the wizard is cancelled later;
        // if storing fails, the user is only warned.
        WarnOnFailure(m_ui, m_settings.setImportFileName(fileName()));
        return true;
    case 2:
        // Leaving the code page step reads the sample unless the one read earlier is still
        // current, and a read error keeps the user on this step. Going back and forward again
        // without changes therefore keeps the assignment made so far.
        return m_sampleCurrent || readSample();
    case 3:
        // Step 3 needs at least one assignment, as hasAssignment reports.
        if (!m_assignment.hasAssignment()) {
            m_ui.inform(ImportTexts::AssignmentMissing);
            return false;
        }
        return true;
    default:
        return true;
    }
}

void Tf_Import::sampleOutdated()
{
    // Clearing the list keeps stale columns from being assigned until the sample is read again.
    m_sampleCurrent = false;
    lbImportFields->clear();
}

bool Tf_Import::readSample()
{
    const Result<QString> text = ReadImportText(fileName(), fromDosCodePage());
    if (!text) {
        m_ui.warn(text.error());
        return false;
    }
    const ImportSample sample = ImportSample::read(*text, m_delimiters.chosen());
    // The new assignment replaces the old one, so every earlier assignment is lost once the sample
    // is read again.
    m_assignment = ImportAssignment(sample.columnItems);
    // Skipping the first record is suggested only when that record has no empty field.
    CbSkipFirst->setChecked(!sample.firstRecordHasEmptyField);
    // clear removes the items and headers but keeps the row count, so the fixed sample rows
    // remain.
    sgData->clear();
    sgData->setColumnCount(int(sample.columnItems.size()));
    for (int row = 0; row < int(sample.rows.size()); ++row)
        for (int column = 0; column < sample.rows[std::size_t(row)].size(); ++column)
            if (column < sgData->columnCount())
                sgData->setItem(row, column, new QTableWidgetItem(sample.rows[std::size_t(row)][column]));
    fillAssignment();
    m_sampleCurrent = true;
    return true;
}

void Tf_Import::fillAssignment(const QString &selectItem)
{
    // currentRow is -1 when there is no current cell, and max turns that into row 0, so the grid's
    // cursor survives the refill or starts at the top.
    const int currentRow = std::max(sgAssign->currentRow(), 0);
    lbImportFields->clear();
    lbImportFields->addItems(m_assignment.freeItems());
    // A field given for selection is looked up among the free items. When it is missing, indexOf
    // gives -1 and max turns that into the first row.
    const int selected = selectItem.isEmpty() ? 0 : int(m_assignment.freeItems().indexOf(selectItem));
    if (lbImportFields->count() > 0)
        lbImportFields->setCurrentRow(std::max(selected, 0));
    const std::vector<ImportRow> &rows = m_assignment.rows();
    sgAssign->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        sgAssign->setItem(row, 0, new QTableWidgetItem(rows[std::size_t(row)].field));
        sgAssign->setItem(row, 1, new QTableWidgetItem(m_assignment.rowText(row)));
    }
    // The grid was rebuilt item by item, so the remembered row is made current again.
    sgAssign->setCurrentCell(currentRow, 0);
}

void Tf_Import::bnSearchClick()
{
    Interaction::FileRequest request;
    request.filter = ImportTexts::AllFilesFilter;
    // The file dialog opens in the folder of the current name. Choosing a file changes
    // txtDateiName and so marks the sample stale.
    request.startDirectory = QFileInfo(fileName()).path();
    if (const std::optional<QString> chosen = m_ui.openFileName(request))
        txtDateiName->setText(*chosen);
}

void Tf_Import::sbAssignClick()
{
    // Passes the current free column and the current field row to the assignment, then redraws
    // both views from it.
    m_assignment.assign(lbImportFields->currentRow(), sgAssign->currentRow());
    fillAssignment();
}

void Tf_Import::sbFreeClick()
{
    const std::optional<QString> freed = m_assignment.free(sgAssign->currentRow());
    // The freed column, if any, is selected again in the list so it can be reassigned at once;
    // with none, the list starts at its first item.
    fillAssignment(freed.value_or(QString()));
}

void Tf_Import::sbAssignAllClick()
{
    m_assignment.assignAll();
    fillAssignment();
}

void Tf_Import::sbFreeAllClick()
{
    m_assignment.freeAll();
    fillAssignment();
}

bool Tf_Import::eventFilter(QObject *watched, QEvent *event)
{
    // Typing a letter in the field grid jumps to the next field that begins with it.
    if (watched == sgAssign && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Only a single printable, non-space character counts. Keys such as the arrows or Enter
        // give empty or control text and reach the grid as usual.
        if (typed.size() == 1 && typed[0].isPrint() && !typed[0].isSpace()) {
            // rowForKey gets the typed character and the current row. The event is consumed so
            // that the grid's own keyboard search does not move the cursor a second time.
            sgAssign->setCurrentCell(m_assignment.rowForKey(typed[0], sgAssign->currentRow()), 0);
            return true;
        }
    }
    // All other events go on to the base handling.
    return StepDialog::eventFilter(watched, event);
}
