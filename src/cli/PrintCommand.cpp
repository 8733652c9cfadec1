/*
 * Turns a parsed print command into a PDF of the note list. It checks the password, takes the list
 * settings from the settings file and applies the request's headline, layout and marks, switches
 * the store to the requested view, then lays out the printout and draws it page by page into a
 * save file. The file is committed only after every page has been drawn. CreateCliApplication runs
 * before all of this and parses the arguments once to decide whether the process needs a GUI
 * application.
 */
#include "PrintCommand.h"

#include "CommandLine.h"
#include "TerminalInteraction.h"
#include "app/FileErrorText.h"
#include "output/PrintList.h"
#include "output/PrintListPrintout.h"
#include "output/PrintPages.h"
#include "output/PrintTexts.h"
#include "store/NoteStore.h"
#include "store/PasswordProtection.h"
#include "views/CategoryNames.h"
#include "views/NoteMarks.h"
#include "views/NotesOfView.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>

namespace {

enum ExitCode { Success = 0, Failed = 1 };

// Writes the message and a line break to standard error and returns the failure code, so each
// error path can end in a single return.
int fail(const QString &message)
{
    PrintText(stderr, message + u'\n');
    return Failed;
}

// The reason is built from errno as it stands, so this must be called right after the failed open
// or commit, with nothing in between.
int failWriting(const QSaveFile &file)
{
    return fail(cannotWriteText(file.fileName(), fileErrorReason(errno, file.fileName())));
}

} // namespace

int RunPrintCommand(NoteStore &store, const QString &fileName, const PrintRequest &request,
                    const SettingsFile &settings, Interaction &terminal, const QDateTime &now)
{
    // With a password, a wrong or missing one stops the command before the output file is created.
    if (store.hasPassword() && !CheckPassword(store.storedPassword(), fileName, terminal))
        return fail(QStringLiteral("Ohne das Passwort wird nicht gedruckt."));

    PrintSettings print = PrintSettings::forList(request.layout, settings);
    if (request.headline)
        print.headline = *request.headline;
    print.scope = PrintScope::AllNotes;
    // Marks are restored into the notes before the view and the print list are built. If the marks
    // cannot be restored, the command ends with that message.
    if (!request.marksFile.isEmpty()) {
        if (const Status restored = NoteMarks::restore(store.notes(), request.marksFile); !restored)
            return fail(restored.error());
        print.scope = PrintScope::MarkedNotes;
    }
    ViewChoice view;
    // An empty category selects the all-notes view. The view uses the date of the passed clock
    // value, as the printed stamp does.
    view.path = request.category.isEmpty() ? CategoryNames::All : request.category;
    store.showInView(NotesOfView(store.notes(), view, now.date()));

    // QSaveFile writes to a temporary file, so an existing PDF is replaced only when commit
    // succeeds at the end.
    QSaveFile pdf(request.pdfFile);
    if (!pdf.open(QIODevice::WriteOnly))
        return failWriting(pdf);
    QPdfWriter writer(&pdf);
    writer.setTitle(PrintTexts::JobTitle);
    writer.setCreator(StoreTexts::ProgramTitle);
    writer.setPageLayout(PdfPageLayout(print.paperName()));

    PrintListPrintout printout(PrintPageGeometry::of(writer.pageLayout()), print, PrintTexts::stamp(now));
    // layOut fixes the pages, so it must run before pageCount and drawPage are used.
    printout.layOut(store.notes(), BuildPrintList(store, print.scope), store.storedPassword());
    const Status printed = PrintPages(writer, printout.geometry(), 1, printout.pageCount(),
                                      [&printout](QPainter &painter, int page) { printout.drawPage(painter, page); });
    if (!printed)
        return fail(printed.error());
    if (!pdf.commit())
        return failWriting(pdf);
    PrintText(stderr, PrintTexts::pageCount(printout.pageCount()) + u'\n');
    return Success;
}

PrintRequest PrintRequestOf(const CommandLine &line)
{
    PrintRequest request;
    request.pdfFile = line.pdf;
    // Any layout other than exactly "A5", an empty one included, gives the A4 list.
    request.layout = line.layout == u"A5" ? PrintLayout::ListA5 : PrintLayout::ListA4;
    request.category = line.category;
    request.marksFile = line.marked;
    request.headline = line.headline;
    return request;
}

std::unique_ptr<QCoreApplication> CreateCliApplication(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<CommandLine> line = CommandLine::parse(arguments, error);
    // A command line that fails to parse still gets a console application, so that main's own
    // parse can report the error.
    if (!line || line->command != CommandLine::Command::Print)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Offscreen is chosen only when the environment names no platform, so a QT_QPA_PLATFORM set by
    // the caller is used instead.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
