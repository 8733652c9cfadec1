#pragma once

#include <QString>

class PrintListLayout;
class QPainter;

// Draws one page of a list printout in drawing units, onto whatever the painter paints: the
// headline with the print stamp and a rule, the lines of the page (a note's title bold, with a
// rule across the empty slot above it) and the footer "Seite N" below a rule. Text and rules stay
// vector output on printers and in PDFs.
void PrintTelefonListe(QPainter &painter, const PrintListLayout &layout, int page, const QString &headline,
                       const QString &stamp);
