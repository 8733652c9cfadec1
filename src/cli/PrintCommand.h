#pragma once

#include "output/PrintSettings.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class Interaction;
class NoteStore;
class SettingsFile;

// What `quillbox-cli print` is asked for.
struct PrintRequest
{
    QString pdfFile;
    PrintLayout layout = PrintLayout::ListA4;
    QString category;                // the view printed; empty = every live note
    QString marksFile;               // when set, only the notes whose IDs it lists
    std::optional<QString> headline; // else the headline of the "Listen" settings
};

// The note-list printout of a loaded file, written as a PDF without any printer: the notes the
// view shows, in the list's order, on exactly the pages the preview shows. The file's password is
// checked first when it has one. Reports "N Seiten" on stderr; returns the exit code.
int RunPrintCommand(NoteStore &store, const QString &fileName, const PrintRequest &request,
                    const SettingsFile &settings, Interaction &terminal, const QDateTime &now);

struct CommandLine;
class QCoreApplication;

// The request of a parsed `print` command.
PrintRequest PrintRequestOf(const CommandLine &line);

// The tool's application object. Drawing text into a PDF needs the fonts of a GUI application,
// so `print` gets one, on the offscreen platform when none is chosen: it never opens a window and
// runs without a display. Every other command stays a plain console program.
std::unique_ptr<QCoreApplication> CreateCliApplication(int &argc, char **argv);
