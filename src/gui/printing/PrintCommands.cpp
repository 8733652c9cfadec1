/*
 * Runs the print menu commands against one shared QPrinter, which keeps its choices between
 * commands. The list printout first goes through the Tf_Print dialog and stores the chosen printer
 * name in the settings. It then builds a Tf_Preview from the stored PrintSettings and either shows
 * it or lays it out and prints every page. A single note skips the preview and goes to
 * PrintSingleNote after the toolkit's print dialog. A picture always opens the preview.
 */
#include "PrintCommands.h"

#include "PdfOutputFile.h"
#include "Tf_Preview.h"
#include "Tf_Print.h"
#include "app/Clock.h"
#include "app/Session.h"
#include "app/SettingsFile.h"
#include "attachments/PictureLoader.h"
#include "output/PrintList.h"
#include "output/PrintSingleNote.h"
#include "output/PrintTexts.h"
#include "store/PasswordProtection.h"
#include "Interaction.h"

#include <QPrintDialog>
#include <QPrinterInfo>

namespace {
const QString PrinterSection = QStringLiteral("Drucken");
const QString ActivePrinterKey = QStringLiteral("ActivePrinter");
} // namespace

PrintCommands::PrintCommands(Session &session, Interaction &ui, SettingsFile &settings, ModalRunner runModal,
                             QWidget &dialogParent, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_settings(settings), m_runModal(std::move(runModal)),
      m_dialogParent(dialogParent), m_printerNames([] { return QPrinterInfo::availablePrinterNames(); })
{
    // Without any printer the toolkit's printer writes a PDF file.
    if (m_printerNames().isEmpty())
        m_printer.setOutputFormat(QPrinter::PdfFormat);
}

std::unique_ptr<Tf_Preview> PrintCommands::newPreview()
{
    // The preview keeps its own copy of m_printSettings, so any change to the layout or font has
    // to be made before this call, as printPicture does.
    return std::make_unique<Tf_Preview>(m_printer, m_printSettings, m_settings, m_ui, m_runModal, &m_dialogParent);
}

void PrintCommands::MNU_ReportClick()
{
    if (m_session.store().hasPassword() && !CheckPassword(m_session, m_ui))
        return;
    Tf_Print dialog(m_printer, m_printerNames(), m_settings.readString(PrinterSection, ActivePrinterKey),
                    m_settings, m_session.markedCount(), &m_dialogParent);
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    // Stored in the member because newPreview reads it from there; printPicture later overwrites
    // its layout and font in place.
    m_printSettings = dialog.choice();
    // A failed settings write only warns; the printout still goes ahead.
    WarnOnFailure(m_ui, m_settings.writeString(PrinterSection, ActivePrinterKey, dialog.printerName()));
    printWithPreview(dialog.showPreview());
}

void PrintCommands::printWithPreview(bool preview)
{
    const NoteStore &store = m_session.store();
    const std::unique_ptr<Tf_Preview> window = newPreview();
    window->showList(store.notes(), BuildPrintList(store, m_printSettings.scope), store.storedPassword(),
                     PrintTexts::stamp(Clock::now()));
    if (preview) {
        m_runModal(*window);
        return;
    }
    // Laid out exactly as for the preview, then every page at once.
    window->layoutTimerTick();
    window->bnPrintDirectClick();
}

void PrintCommands::mnu_PrintActNoteClick()
{
    const ViewList &view = m_session.store().view();
    // A negative position means no note is selected; view.index turns the view position into the
    // collection index that printNote expects.
    if (view.isEmpty() || view.currentPosition() < 0)
        return;
    printNote(view.index(view.currentPosition()));
}

void PrintCommands::printNote(int index)
{
    const NoteStore &store = m_session.store();
    if (index < 0 || index >= store.notes().count())
        return;
    const TNotiz &note = store.notes()[index];
    if (IsPrivate(note) && !CheckPassword(m_session, m_ui))
        return;
    QPrintDialog dialog(&m_printer, &m_dialogParent);
    // Only page 1 is offered; the range is not read back, because PrintSingleNote receives no page
    // range.
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    // The file is asked for only after the dialog is accepted, because the dialog can switch the
    // printer between PDF output and a real device.
    if (m_runModal(dialog) != QDialog::Accepted || !ChoosePdfOutputFile(m_printer, m_ui))
        return;
    m_printer.setDocName(PrintTexts::JobTitle);
    const Status printed = PrintSingleNote(m_printer, note, store.storedPassword(), Clock::today());
    if (!printed)
        m_ui.warn(printed.error(), PrintTexts::PrintErrorCaption);
}

void PrintCommands::printPicture(const QString &path)
{
    // This changes the shared settings for the session; the next list printout relies on
    // MNU_ReportClick replacing them with its dialog's choice. An empty font name leaves the font
    // labels of the preview's status bar blank.
    m_printSettings.layout = PrintLayout::Picture;
    m_printSettings.fontName.clear();
    const std::unique_ptr<Tf_Preview> window = newPreview();
    window->showPicture(LoadPicture(path));
    m_runModal(*window);
}
