#pragma once

#include <QString>

// The editor's status line: caret line and column, the caret's character position, the number of
// characters and, with a selection, its length. Everything counts from 0 and is shown from 1:
// "Zeile 3 / Spalte 5 ( 42 von 120 Zeichen, [ 7 ] markiert )".
QString MemoPosition(int line, int column, int selectionStart, int characterCount, int selectionLength);
