#pragma once

#include <QString>

// The whole program's start on a notes file, as a user meets it: a fresh process creates the
// application, builds the main window, loads the file and paints the note list. The program is
// started anew for every measurement, so that nothing loaded before (fonts, the notes, the heap)
// makes it look faster than it is.
namespace ProgramStart {

// The option this benchmark program is started with to play the program.
inline constexpr char ChildOption[] = "--open-program-child";

struct Measurement
{
    bool ok = false;
    double seconds = 0; // start of the process until the note list was painted and it ended
    double peakMb = 0;  // the child's peak resident memory
};

// Starts this benchmark program as a child that opens `fileName` with the offscreen platform.
Measurement measure(const QString &fileName);

// The child's side: opens the file in the main window with its settings and data directories in
// `homeDir`, waits for the note list to be painted and ends at once. Returns the exit code.
int runChild(int argc, char **argv, const QString &fileName, const QString &homeDir);

} // namespace ProgramStart
