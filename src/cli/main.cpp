// quillbox-cli: reads notes files with the program's own loader, for scripts and checks.
#include "CommandLine.h"
#include "ExchangeCommands.h"
#include "PrintCommand.h"
#include "TerminalInteraction.h"
#include "app/AppSettings.h"
#include "app/Clock.h"
#include "app/Directories.h"
#include "app/FileSizeSignal.h"
#include "app/Session.h"
#include "attachments/AttachmentTexts.h"
#include "attachments/LinkCheck.h"
#include "output/NotesJsonExport.h"
#include "store/FileCommandTexts.h"
#include "store/NoteStore.h"
#include "store/NotesFileLoader.h"
#include "store/NotesFileWriter.h"
#include "store/StoreTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

enum ExitCode { Success = 0, FileFailed = 1, UsageError = 2 };

// Returns the file's first line without its line ending, decoded as UTF-8. An empty file gives an
// empty string, and a file that cannot be opened gives nullopt.
std::optional<QString> firstLineOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine();
    // Chops every trailing "\n" and "\r", so both "\r\n" and "\n" endings are removed.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

void printInfo(const QString &fileName, const NoteStore &store)
{
    const VersionHeader &header = store.header();
    PrintText(stdout, QStringLiteral("Datei: %1\n"
                                     "Dateiversion: %2\n"
                                     "Produktkennung: %3\n"
                                     "Programmversion: %4\n"
                                     "Plattform: %5\n"
                                     "Lebende Notizen: %6\n"
                                     "Passwort: %7\n"
                                     "Ganze Datei verschlüsselt: %8\n")
                          .arg(fileName, header.fileVersion, header.productCode, header.programVersion,
                               header.platform)
                          .arg(store.LiveNoteCount())
                          .arg(yesNo(store.hasPassword()), yesNo(store.isWholeFile())));
}

// One line per lost link (note ID, title, path, separated by tabs), then the program's sentence.
void printLostLinks(const NoteStore &store)
{
    // Each link's index points into store.notes(), which supplies the note's ID and title.
    const std::vector<LostLink> lost = FindLostLinks(store.notes());
    for (const LostLink &link : lost) {
        const TNotiz &note = store.notes()[link.index];
        PrintText(stdout,
                  QStringLiteral("%1\t%2\t%3\n").arg(QString::number(note.ID), note.Stichwort, link.path));
    }
    PrintText(stdout, AttachmentTexts::lostLinksFound(int(lost.size())) + u'\n');
}

// A name that does not exist yet in a directory that does.
bool startsNewNotesFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A dangling symlink reports exists() as false, so isSymLink is checked too. Otherwise its
    // name would count as new.
    return !info.exists() && !info.isSymLink() && info.absoluteDir().exists();
}

int resave(const NoteStore &store, const QString &target, Interaction &terminal)
{
    // As in the program: lines the loader could not read are dropped only when the user agrees.
    if (store.unreadLineCount() > 0 &&
        terminal.ask(FileCommandTexts::saveWithoutUnreadLinesQuestion(store.unreadLineCount()),
                     Interaction::Buttons::YesNo, Interaction::Icon::Warning) != Interaction::Answer::Yes) {
        PrintText(stderr, QStringLiteral("Die Datei %1 wurde nicht geschrieben.\n").arg(target));
        return FileFailed;
    }
    const Result<SaveReport> saved = NotesFileWriter(store).save(target);
    if (!saved) {
        PrintText(stderr, saved.error() + u'\n');
        return FileFailed;
    }
    // The writer reports the encoding it chose. Only UTF-8 with BOM gets a note on standard error.
    if (saved->encoding == NotesFileEncoding::Utf8WithBom)
        PrintText(stderr,
                  QStringLiteral("Hinweis: Die Datei enthält Zeichen außerhalb von Windows-1252 und wurde "
                                 "deshalb als UTF-8 gespeichert.\n"));
    return Success;
}

} // namespace

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    // The application object must exist before app->arguments() is read. CreateCliApplication may
    // set the platform before building it.
    const std::unique_ptr<QCoreApplication> app = CreateCliApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillbox"));

    QString error;
    const std::optional<CommandLine> line = CommandLine::parse(app->arguments(), error);
    if (!line) {
        PrintText(stderr, error + QStringLiteral("\n\n") + CommandLine::usage());
        return UsageError;
    }
    if (line->command == CommandLine::Command::Help) {
        PrintText(stdout, CommandLine::usage());
        return Success;
    }
    if (line->command == CommandLine::Command::Version) {
        PrintText(stdout, QStringLiteral("quillbox-cli %1\n").arg(StoreTexts::ProgramVersion));
        return Success;
    }

    std::optional<QString> password;
    // Only the first line of the password file is used. If the file cannot be read, the command
    // ends with code 2 before any notes file is opened.
    if (!line->passwordFile.isEmpty()) {
        password = firstLineOf(line->passwordFile);
        if (!password) {
            PrintText(
                stderr,
                QStringLiteral("Die Passwortdatei %1 kann nicht gelesen werden.\n").arg(line->passwordFile));
            return UsageError;
        }
    }

    const Directories directories = Directories::fromEnvironment(QProcessEnvironment::systemEnvironment());
    const AppSettings settings(directories.settingsFile);
    // A problem reading the settings file is reported, but the command goes on.
    if (const QString problem = settings.file().readProblem(); !problem.isEmpty())
        PrintText(stderr, problem + u'\n');
    TerminalInteraction terminal(line->answerYes, password);
    NoteStore store;
    // Every command that reaches this point relies on the parser having given at least one file
    // name.
    const QString &fileName = line->files.first();
    // Only resave and import write the file; the other commands look into it and change nothing.
    const bool writes = line->command == CommandLine::Command::Resave || line->command == CommandLine::Command::Import;
    const LoadMode mode = writes ? LoadMode::Open : LoadMode::ReadOnly;
    // Importing into a name that is not there yet makes a new notes file of the imported notes,
    // as "Neu" followed by an import and a save would.
    if (line->command == CommandLine::Command::Import && startsNewNotesFile(fileName)) {
        PrintText(stderr, QStringLiteral("Die Datei %1 wird neu angelegt.\n").arg(fileName));
        return ExchangeCommands::runImport(store, *line, terminal);
    }
    // The terminal passed to the loader records every text the loader shows, and export-json later
    // emits these texts.
    const LoadOutcome outcome =
        NotesFileLoader(store, terminal, settings, directories.programDataDir).load(fileName, mode);
    if (!outcome.loaded) {
        PrintText(stderr, QStringLiteral("Die Datei %1 konnte nicht geladen werden.\n").arg(fileName));
        return FileFailed;
    }
    // A successful load that leaves the untitled name means the file was not taken over, so the
    // command stops with code 1.
    if (outcome.currentFileName == Session::Untitled) {
        PrintText(stderr, QStringLiteral(
                              "Die Datei %1 der Version 1.x wurde nicht übernommen (--yes übernimmt sie).\n")
                              .arg(fileName));
        return FileFailed;
    }

    switch (line->command) {
    case CommandLine::Command::Info:
        printInfo(fileName, store);
        return Success;
    case CommandLine::Command::ExportJson: {
        // terminal.texts() holds what loading showed, so the JSON carries the loader's messages
        // along with the notes.
        const QByteArray json = NotesJsonExport(store, terminal.texts());
        std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
        std::fputc('\n', stdout);
        return Success;
    }
    case CommandLine::Command::Resave:
        // The second file name is the target, so the parser must give two names for resave.
        return resave(store, line->files.at(1), terminal);
    case CommandLine::Command::Links:
        if (line->sizes)
            PrintText(stdout, LinkedSpaceText(MeasureLinkedSpace(store.notes())) + u'\n');
        else
            printLostLinks(store);
        return Success;
    case CommandLine::Command::Export:
        return ExchangeCommands::runExport(store, *line, settings, terminal);
    case CommandLine::Command::Import:
        return ExchangeCommands::runImport(store, *line, terminal);
    case CommandLine::Command::Print:
        // Clock::now() is taken once, so the view's date and the printed stamp agree.
        return RunPrintCommand(store, fileName, PrintRequestOf(*line), settings.file(), terminal, Clock::now());
    // Help and version have already returned. They are listed so that the switch names every
    // command.
    case CommandLine::Command::Help:
    case CommandLine::Command::Version:
        break;
    }
    return Success;
}
