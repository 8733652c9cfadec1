/*
 * Builds the three-step export wizard on StepDialog and keeps the field choice in an
 * ExportAssignment that the grid sgAssign only mirrors. Every click or row drag changes the
 * assignment first and then redraws the grid with fillGrid. options combines the file name, the
 * delimiter and the DOS code page flag. Schemes load into and save from the same widgets and
 * assignment, so a saved scheme brings back the file name, delimiter, code page flag and field
 * choice.
 */
#include "TF_Export.h"

#include "Interaction.h"
#include "app/Hints.h"
#include "app/WidgetBuilding.h"
#include "output/ExportScheme.h"
#include "output/ExportTexts.h"
#include "store/NotesFileSaver.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using WidgetBuilding::named;

namespace {

// Text of column (1) for a row that is exported; rows left out show an empty cell.
const QString Exported = QStringLiteral("ja");

QPlainTextEdit *explanation(const QString &text)
{
    auto *box = new QPlainTextEdit(text);
    box->setReadOnly(true);
    return box;
}

} // namespace

TF_Export::TF_Export(Interaction &ui, QString schemeDirectory, std::function<void()> showHelp,
                     QWidget *parent)
    : StepDialog(std::move(showHelp), parent), m_ui(ui), m_schemeDirectory(std::move(schemeDirectory)),
      bnSearch(named(new QPushButton(QStringLiteral("&Schema...")), "bnSearch"))
{
    setObjectName(QStringLiteral("TF_Export"));
    setWindowTitle(ExportTexts::Caption);
    SetHint(bnSearch, QStringLiteral(" Schema laden... "));
    connect(bnSearch, &QPushButton::clicked, this, &TF_Export::bnSearchClick);
    // Index 1 puts the scheme button right after Hilfe and before the stretch, to the left of the
    // step buttons.
    buttonRow()->insertWidget(1, bnSearch);

    addStep(startPage(), QStringLiteral("Vorgabe"),
            QStringLiteral("1. Arbeitsschritt: Dateinamen und Trennzeichen angeben..."));
    addStep(assignmentPage(), QStringLiteral("Zuordnung"),
            QStringLiteral("2. Felder und Feldnamen festlegen..."));
    addStep(runPage(), QStringLiteral("Start"), QStringLiteral("3. Exportvorgang starten..."));
    // Fills the grid with the database kind, which matches cb1's first item, before the first step
    // is shown.
    cb1Change(0);
    // Shows step 0, whose stepShown call makes bnSearch visible.
    start();
}

QWidget *TF_Export::startPage()
{
    txtDateiName = named(new QLineEdit(ExportTexts::DefaultFileName), "txtDateiName");
    auto *fileGroup = new QGroupBox(QStringLiteral(" 1.  &Dateiname für Datenexport festlegen "));
    (new QVBoxLayout(fileGroup))->addWidget(txtDateiName);

    auto *delimiterGroup = new QGroupBox(QStringLiteral(" 2.  &Trennung der Datenfelder durch "));
    // The export lists Tab first, while the import page puts the same buttons in its own order.
    m_delimiters.addTo(new QVBoxLayout(delimiterGroup), {Delimiter::Tab, Delimiter::Semicolon,
                                                         Delimiter::Comma, Delimiter::Bel, Delimiter::Csv});

    // The checkbox is disabled while CSV is checked. options also ignores it then, so a box
    // checked before choosing CSV has no effect.
    cbAnsiToAscii = named(new QCheckBox(QStringLiteral("ANSI- zu ASCII-Text umwandeln")), "cbAnsiToAscii");
    // CSV is always UTF-8.
    connect(m_delimiters.button(Delimiter::Csv), &QRadioButton::toggled, cbAnsiToAscii,
            &QCheckBox::setDisabled);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(fileGroup);
    layout->addWidget(delimiterGroup);
    layout->addWidget(cbAnsiToAscii);
    layout->addWidget(explanation(QStringLiteral(
        "Geben Sie den Namen der Exportdatei an und wählen Sie, wodurch die Felder einer Notiz getrennt "
        "werden. \"ANSI- zu ASCII-Text umwandeln\" schreibt die Datei im DOS-Zeichensatz (Codepage 850). "
        "\"CSV (Tabellenkalkulation)\" schreibt eine CSV-Datei nach RFC 4180 in UTF-8, die jedes Zeichen "
        "und die Zeilenumbrüche der Notizen bewahrt.")));
    return page;
}

QWidget *TF_Export::assignmentPage()
{
    cb1 = named(new QComboBox, "cb1");
    cb1->addItems({QStringLiteral("Datenbankexport (=alle Felder)"),
                   QStringLiteral("Individuell (=Felder in Bezeichnung und Reihenfolge nach eigener Wahl)")});
    // activated fires only when the user picks an item, and passes the item index: 0 for the
    // database export, 1 for the individual one.
    connect(cb1, &QComboBox::activated, this, &TF_Export::cb1Change);

    sgAssign = named(new QTableWidget(0, 3), "sgAssign");
    sgAssign->setHorizontalHeaderLabels({QStringLiteral("Export (1)"),
                                         QStringLiteral(" Feld Quillbox! Pro (2)"),
                                         QStringLiteral(" Feld Exportdatei (3)")});
    // Cells are never edited in place; columns (1) and (3) change only through clicks handled in
    // sgAssignClick.
    sgAssign->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgAssign->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgAssign->setSelectionMode(QAbstractItemView::SingleSelection);
    // Columns as wide as their titles and field names, so that neither is cut.
    sgAssign->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sgAssign->horizontalHeader()->setStretchLastSection(true);
    // Rows are dragged by their header; the order is then taken into the assignment.
    sgAssign->verticalHeader()->setSectionsMovable(true);
    connect(sgAssign->verticalHeader(), &QHeaderView::sectionMoved, this, &TF_Export::sgAssignRowMoved);
    connect(sgAssign, &QTableWidget::cellClicked, this, &TF_Export::sgAssignClick);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Art des Datenexportes bestimmen :")));
    layout->addWidget(cb1);
    layout->addWidget(sgAssign, 1);
    layout->addWidget(explanation(QStringLiteral(
        "Ein Klick in die Spalte (1) nimmt ein Feld in den Export auf oder heraus, ein Klick in die Spalte "
        "(3) "
        "ändert den Namen der Spalte in der Exportdatei. Die Reihenfolge ändern Sie, indem Sie eine Zeile an "
        "ihrem Kopf an eine andere Stelle ziehen.")));
    return page;
}

QWidget *TF_Export::runPage()
{
    auto *bnOk = named(new QPushButton(QStringLiteral("Start")), "bnOk");
    auto *BitBtn1 = named(new QPushButton(QStringLiteral("Schema...")), "BitBtn1");
    SetHint(BitBtn1, QStringLiteral(" Schema speichern... "));
    // Start accepts the dialog without a check of its own; the checks already ran when steps 0 and
    // 1 were left.
    connect(bnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TF_Export::BitBtn1Click);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bnOk);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(explanation(QStringLiteral(
        "\"Start\" schreibt die Notizen, die die Notizliste zeigt, in die Exportdatei. Mit \"Schema...\" "
        "speichern Sie Ihre Angaben, um sie später mit \"Schema...\" im ersten Schritt wieder zu laden.")));
    return page;
}

void TF_Export::setFileName(const QString &fileName)
{
    txtDateiName->setText(fileName);
}

ExportOptions TF_Export::options() const
{
    const Delimiter delimiter = m_delimiters.chosen();
    // The DOS code page is used only when the box is checked and the delimiter is not CSV; with
    // CSV the flag is always false.
    return {txtDateiName->text(), delimiter, delimiter != Delimiter::Csv && cbAnsiToAscii->isChecked()};
}

bool TF_Export::canLeave(int step)
{
    // Step 0 needs a file name and step 1 needs what hasColumnName reports; otherwise a message is
    // shown and the step stays.
    if (step == 0 && txtDateiName->text().isEmpty()) {
        m_ui.inform(ExportTexts::FileNameMissing);
        return false;
    }
    if (step == 1 && !m_assignment.hasColumnName()) {
        m_ui.inform(ExportTexts::AssignmentMissing);
        return false;
    }
    return true;
}

void TF_Export::stepShown(int step)
{
    bnSearch->setVisible(step == 0);
}

void TF_Export::cb1Change(int kind)
{
    // Any index other than 0 gives the individual kind.
    m_assignment.setKind(kind == 0 ? ExportAssignment::Kind::Database : ExportAssignment::Kind::Individual);
    fillGrid();
}

void TF_Export::sgAssignClick(int row, int column)
{
    // Column (1) toggles the row, column (3) asks for a new name with the current one filled in,
    // and column (2) does nothing.
    if (column == 0) {
        m_assignment.toggleExport(row);
    } else if (column == 2) {
        const std::optional<QString> name =
            m_ui.inputText(ExportTexts::RenameCaption, ExportTexts::RenamePrompt,
                           m_assignment.rows()[std::size_t(row)].columnName);
        // Cancelling the input leaves the assignment and the grid as they are.
        if (!name)
            return;
        m_assignment.rename(row, *name);
    } else {
        return;
    }
    fillGrid();
    // fillGrid replaced every item, so the clicked cell is made current again.
    sgAssign->setCurrentCell(row, column);
}

void TF_Export::sgAssignRowMoved(int, int oldVisualIndex, int newVisualIndex)
{
    // The header reports visual positions and moveRow gets the same ones. For example, dragging
    // row 0 to position 2 of four leaves the header order at 1,2,0,3.
    m_assignment.moveRow(oldVisualIndex, newVisualIndex);
    // The header goes back to its plain order; the rows are shown in the assignment's new one.
    QHeaderView *header = sgAssign->verticalHeader();
    // moveSection would emit sectionMoved again and rerun this slot; blocking the header's signals
    // prevents that.
    const QSignalBlocker blocker(header);
    // Puts each logical section back at the visual position equal to its number. In the example,
    // section 0 goes from position 2 to 0, and the other sections are then already in place.
    for (int logical = 0; logical < header->count(); ++logical)
        header->moveSection(header->visualIndex(logical), logical);
    fillGrid();
    // Row newVisualIndex now shows the moved entry, so the selection follows it.
    sgAssign->selectRow(newVisualIndex);
}

void TF_Export::fillGrid()
{
    const std::vector<ExportRow> &rows = m_assignment.rows();
    // Setting the row count first makes the grid exactly as long as the assignment, dropping any
    // rows beyond it.
    sgAssign->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const ExportRow &entry = rows[std::size_t(row)];
        const QString cells[] = {entry.exported ? Exported : QString(), entry.field, entry.columnName};
        for (int column = 0; column < 3; ++column)
            sgAssign->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void TF_Export::bnSearchClick()
{
    Interaction::FileRequest request;
    request.filter = ExportTexts::SchemeFilter;
    request.startDirectory = m_schemeDirectory;
    const std::optional<QString> chosen = m_ui.openFileName(request);
    if (!chosen)
        return;
    const Result<ExportScheme> scheme = ExportScheme::load(*chosen);
    if (!scheme) {
        m_ui.warn(scheme.error());
        return;
    }
    txtDateiName->setText(scheme->fileName);
    // Only the values the scheme holds replace the current choice; the file name is always taken.
    if (scheme->delimiter)
        m_delimiters.choose(*scheme->delimiter);
    if (scheme->toDosCodePage)
        cbAnsiToAscii->setChecked(*scheme->toDosCodePage);
    // applyTo changes the assignment, not the grid, so the grid is redrawn afterwards.
    scheme->applyTo(m_assignment);
    fillGrid();
}

void TF_Export::BitBtn1Click()
{
    Interaction::FileRequest request;
    request.filter = ExportTexts::SchemeFilter;
    request.startDirectory = m_schemeDirectory;
    request.defaultSuffix = QStringLiteral("epf");
    const std::optional<QString> chosen = m_ui.saveFileName(request);
    if (!chosen)
        return;
    // The scheme stores the same options the export would use, so with CSV the code page flag is
    // saved as false.
    const ExportOptions chosenOptions = options();
    const ExportScheme scheme = ExportScheme::of(chosenOptions.fileName, chosenOptions.delimiter,
                                                 chosenOptions.toDosCodePage, m_assignment);
    // Whatever extension the user typed is replaced by the scheme extension before saving.
    WarnOnFailure(m_ui, scheme.save(ChangeFileExtension(*chosen, ExportScheme::Extension)));
}
