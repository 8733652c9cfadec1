/*
 * Runs the export and import commands. Each shows its dialog through the injected modal runner
 * and, only after the user accepts, passes the dialog's choices to the export writer or the import
 * functions. Errors from writing, reading or importing are shown as warnings and end the command.
 * Successes are reported with a message, and an import that brings in at least one note also emits
 * notesImported.
 */
#include "ExchangeDialogs.h"

#include "Interaction.h"
#include "TF_Export.h"
#include "Tf_AddKat.h"
#include "Tf_Import.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/Session.h"
#include "output/ExportTexts.h"
#include "output/ImportFile.h"
#include "output/ImportTexts.h"
#include "views/CategoryNames.h"

namespace {

const QString ExportHelpPage = QStringLiteral("Exportieren.htm");
const QString ImportHelpPage = QStringLiteral("Importieren.htm");
const QString CategoryField = QStringLiteral("Kategorie");

// Only the first row for the field is looked at: the result is true when that row has import
// columns, and false when it has none or no row has that field.
bool hasColumnFor(const ImportAssignment &assignment, const QString &field)
{
    for (const ImportRow &row : assignment.rows())
        if (row.field == field)
            return !row.items.isEmpty();
    return false;
}

} // namespace

ExchangeDialogs::ExchangeDialogs(Session &session, Interaction &ui, AppSettings &settings,
                                 const Directories &directories, ModalRunner runModal,
                                 std::function<void(const QString &page)> showHelp, QWidget *dialogParent,
                                 QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_settings(settings), m_directories(directories),
      m_runModal(std::move(runModal)), m_showHelp(std::move(showHelp)), m_dialogParent(dialogParent)
{
}

void ExchangeDialogs::exportNotes()
{
    TF_Export dialog(
        m_ui, m_directories.programDataDir, [this] { m_showHelp(ExportHelpPage); }, m_dialogParent);
    dialog.setFileName(m_settings.exportFileName(m_directories));
    if (m_runModal(dialog) != QDialog::Accepted)
        return;

    const NoteStore &store = m_session.store();
    std::vector<int> indices;
    // Collects the store's note index for each position of the view, in view order, so the export
    // follows the note list as shown.
    indices.reserve(std::size_t(store.view().count()));
    for (int position = 0; position < store.view().count(); ++position)
        indices.push_back(store.view().index(position));
    const ExportOptions options = dialog.options();
    const Result<ExportReport> report =
        ExportWriter(dialog.assignment(), options).write(store.notes(), indices);
    if (!report) {
        m_ui.warn(report.error());
        return;
    }
    // The file name is remembered only after the export has succeeded; if storing it fails, the
    // user is warned but the export stands.
    WarnOnFailure(m_ui, m_settings.setExportFileName(options.fileName));
    m_ui.inform(ExportTexts::exported(report->noteCount, report->replacedCharacters));
}

void ExchangeDialogs::importNotes()
{
    Tf_Import dialog(
        m_ui, m_settings, [this] { m_showHelp(ImportHelpPage); }, m_dialogParent);
    if (m_runModal(dialog) != QDialog::Accepted)
        return;

    ImportOptions options = dialog.options();
    // Without a category column the user picks one category for all notes, and cancelling that
    // dialog cancels the whole import.
    if (!hasColumnFor(dialog.assignment(), CategoryField)) {
        Tf_AddKat categoryDialog(categoryChoice(), m_dialogParent);
        if (m_runModal(categoryDialog) != QDialog::Accepted)
            return;
        options.category = categoryDialog.category();
    }
    const Result<QString> text = ReadImportText(dialog.fileName(), dialog.fromDosCodePage());
    if (!text) {
        m_ui.warn(text.error());
        return;
    }
    const Result<int> imported =
        ImportNotes(m_session.store(), *text, dialog.assignment(), options, dialog.fileName());
    if (!imported) {
        m_ui.warn(imported.error());
        return;
    }
    m_ui.inform(ImportTexts::imported(*imported));
    if (*imported > 0)
        emit notesImported(*imported);
}

QStringList ExchangeDialogs::categoryChoice() const
{
    QStringList categories;
    for (const CategoryEntry &entry : m_session.store().categories().entries())
        if (!entry.path.isEmpty() && !entry.path.startsWith(u"@ ") && entry.path != CategoryNames::All)
            categories << entry.path;
    return categories + m_settings.legacyCategories();
}
