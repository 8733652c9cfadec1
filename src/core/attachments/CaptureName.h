#pragma once

#include <QString>

class TNotiz;

// The title as a file name: each of " . / : < > \ | and the double quote becomes a blank, and the
// blanks around it go.
QString CleanedCaptureTitle(const QString &title);

// The name the save dialog proposes for a capture of the note in `directory`: the name (without
// extension) of the note's last picture link, else its cleaned title; while a file of that name
// with `extension` is in the directory, the first number after it that makes the name free.
QString ProposedCaptureName(const TNotiz &note, const QString &directory, const QString &extension);
