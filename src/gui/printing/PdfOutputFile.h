#pragma once

class Interaction;
class QPrinter;

// A printer that writes a PDF (the only one on a machine without printers) needs a file: asked
// for when it has none yet. False when the user cancelled.
bool ChoosePdfOutputFile(QPrinter &printer, Interaction &ui);
