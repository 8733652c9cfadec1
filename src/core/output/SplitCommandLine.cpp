/*
 * Walks the command line once, character by character, building words and toggling a quote state;
 * a blank outside quotes ends a word.
 */
#include "SplitCommandLine.h"

QStringList SplitCommandLine(const QString &commandLine)
{
    QStringList words;
    QString word;
    bool inQuotes = false;
    // Quotes alone make a word too: "" is an empty argument, not nothing.
    bool wordStarted = false;
    for (const QChar c : commandLine) {
        // A quote inside a word also toggles, so ab"c d"e gives the one word abc de.
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            wordStarted = true;
        } else if (c == QLatin1Char(' ') && !inQuotes) {
            if (wordStarted)
                words << word;
            word.clear();
            wordStarted = false;
        } else {
            word += c;
            wordStarted = true;
        }
    }
    if (wordStarted)
        words << word;
    return words;
}
