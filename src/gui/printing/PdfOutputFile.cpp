/*
 * Asks for a file only when the printer writes PDF and has no file name yet; returns false,
 * leaving the printer unchanged, when that request is cancelled.
 */
#include "PdfOutputFile.h"

#include "Interaction.h"

#include <QPrinter>

bool ChoosePdfOutputFile(QPrinter &printer, Interaction &ui)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return true;
    Interaction::FileRequest request;
    request.filter = QStringLiteral("PDF-Dateien (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> file = ui.saveFileName(request);
    if (file)
        printer.setOutputFileName(*file);
    return file.has_value();
}
