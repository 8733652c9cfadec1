#pragma once

// A write beyond the process's file size limit (`ulimit -f`) raises SIGXFSZ, which ends the process
// by default: an open edit would be lost without a word. With the signal ignored the write fails
// with EFBIG instead and is reported like a full disk. Called once at the start of each program.
void IgnoreFileSizeSignal();
