#pragma once

#include "app/GermanDates.h"
#include "store/StoreTexts.h"

#include <QDateTime>
#include <QString>

// The user-visible texts of the printouts and their dialogs, kept together for comparison.
namespace PrintTexts {

inline const QString ListHeadlineA4 = QStringLiteral("Notizenliste A4");
inline const QString ListHeadlineA5 = QStringLiteral("Notizenliste A5");
inline const QString PaperA4 = QStringLiteral("DIN A4");
inline const QString PaperA5 = QStringLiteral("DIN A5");
inline const QString DefaultFontName = QStringLiteral("Arial");

inline const QString PrintError = QStringLiteral("Fehler beim Drucken. Bitte Überprüfen Sie Ihren Drucker.");
inline const QString PrintErrorCaption = QStringLiteral("Fehler");
inline const QString PictureUnreadable = QStringLiteral("Datei ist ungültig!");
inline const QString PictureStatus = QStringLiteral(" Bild 1 von 1");

// Both print jobs carry the program's title, with the dialog and directly.
inline const QString JobTitle = StoreTexts::ProgramTitle + QStringLiteral("-Ausdruck...");

// Single-note printout.
inline const QString NoteHeading = QStringLiteral("Notiz");
inline const QString InfoHeading = QStringLiteral("Info");
inline const QString TitleLabel = QStringLiteral("Sichtwort:");
inline const QString CategoryLabel = QStringLiteral("Kategorie:");
inline const QString CreatedLabel = QStringLiteral("Erfasst am: ");

// "Ausdruck vom 05.03.2024, 10:15", under the headline of every list page.
inline QString stamp(const QDateTime &now)
{
    return QStringLiteral("Ausdruck vom ") + GermanDates::formatDate(now.date()) + QStringLiteral(", ") +
           GermanDates::formatTime(now.time()).left(5);
}

// "Ausdruck vom: Di, 05.03.2024", in the head of a single-note printout.
inline QString singleNoteStamp(QDate today)
{
    return QStringLiteral("Ausdruck vom: ") + GermanDates::shortDayName(today.dayOfWeek()) +
           QStringLiteral(", ") + GermanDates::formatDate(today);
}

inline QString footer(int page)
{
    return QStringLiteral("Seite ") + QString::number(page);
}

inline QString pageOf(int page, int pageCount)
{
    return QStringLiteral("Seite ") + QString::number(page) + QStringLiteral(" von ") +
           QString::number(pageCount);
}

// While the layout pass runs: two blanks after "Seite", the pages found so far.
inline QString pagesFound(int pageCount)
{
    return QStringLiteral("Seite  1 von ") + QString::number(pageCount);
}

// What the command-line tool reports after writing the PDF.
inline QString pageCount(int pages)
{
    return QString::number(pages) + QStringLiteral(" Seiten");
}

} // namespace PrintTexts
