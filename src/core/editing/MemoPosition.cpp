/*
 * Builds the German status line from zero-based caret and selection figures, each shown one
 * higher.
 */
#include "MemoPosition.h"

QString MemoPosition(int line, int column, int selectionStart, int characterCount, int selectionLength)
{
    QString text = QStringLiteral("Zeile %1 / Spalte %2 ( %3 von %4 Zeichen")
                       .arg(line + 1)
                       .arg(column + 1)
                       .arg(selectionStart + 1)
                       .arg(characterCount);
    // Without a selection the length part is left out and the closing parenthesis follows the
    // character count.
    if (selectionLength > 0)
        text += QStringLiteral(", [ %1 ] markiert").arg(selectionLength);
    return text + QStringLiteral(" )");
}
