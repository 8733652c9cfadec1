#pragma once

class AppSettings;
class Interaction;
class NoteStore;
struct CommandLine;

// The export and import of delimited text for scripts: the same files and notes as the program's
// export and import dialogs, their messages shown through the terminal. Each returns the tool's
// exit code.
namespace ExchangeCommands {

// Writes the notes of a view (all by default) in the default order into the output file.
int runExport(NoteStore &store, const CommandLine &line, const AppSettings &settings, Interaction &terminal);
// Appends the notes of the input file as the import dialog would and saves the notes file as the
// program saves it, with its daily backup.
int runImport(NoteStore &store, const CommandLine &line, Interaction &terminal);

} // namespace ExchangeCommands
