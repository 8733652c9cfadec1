#pragma once

#include <QIcon>
#include <QVector>

// The category icons every notes file can use, numbered from 0. The numbers are stored with the
// categories in the notes files and some of them carry a fixed role (main and sub-category,
// paper bin, inbox, resubmissions, "all notes" and the note list's row marks), so the order of the
// pictures must never change; the user's own icon strip is appended after them.
inline constexpr int BuiltInCategoryIconCount = 94;

// The built-in pictures, 16 × 16 pixels each, in number order.
QVector<QIcon> BuiltInCategoryIcons();
