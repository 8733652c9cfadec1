#pragma once

#include <QString>

class SettingsFile;

// Which notes a list printout takes.
enum class PrintScope { CurrentNote = 0, MarkedNotes = 1, AllNotes = 2 };

// What a printout looks like: the note list on A4 or A5, or one picture on A4.
enum class PrintLayout { ListA4 = 0, ListA5 = 1, Picture = 2 };

// The settings the print dialog chooses and the preview reads. They stay in memory for the next
// printout of the session.
struct PrintSettings
{
    PrintScope scope = PrintScope::AllNotes;
    PrintLayout layout = PrintLayout::ListA4;
    QString headline;
    int leftMargin = 10; // millimetres
    int topMargin = 10;
    int bottomMargin = 10;
    QString fontName; // shown in the preview's status bar only
    int fontSize = 0;

    bool isList() const { return layout != PrintLayout::Picture; }
    // "DIN A5" for the A5 list, "DIN A4" for everything else.
    QString paperName() const;

    // The settings of a list layout from the section "Listen": headline, margins and the font
    // shown. The program only reads them; the user sets them in the file.
    static PrintSettings forList(PrintLayout layout, const SettingsFile &settings);
};
