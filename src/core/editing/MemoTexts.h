#pragma once

#include <QColor>
#include <QString>

// The texts and the look of the desktop memos, together so they can be compared at a glance.
// "\r" is the line break of the program's message boxes.
namespace MemoTexts {

inline const QString CategoryHint = QStringLiteral("Name der Kategorie");
inline const QString PrintHint = QStringLiteral(" Notiz drucken ");
inline const QString DeleteCaption = QStringLiteral("-");
inline const QString DeleteHint = QStringLiteral(" Notiz löschen ");
inline const QString SaveHint = QStringLiteral(" Notiz / Datei speichern ");

inline const QString CopyCaption = QStringLiteral("Kopieren");
inline const QString PasteCaption = QStringLiteral("Einfügen");
inline const QString CutCaption = QStringLiteral("Ausschneiden");
inline const QString MarkAllCaption = QStringLiteral("Alles markieren");

inline QString confirmDelete(const QString &title)
{
    return QStringLiteral("Wollen Sie die aktuelle Notiz \r\r") + title + QStringLiteral("\r\r") +
           QStringLiteral("wirklich löschen?");
}

// "Neue Kurznotiz" files its notes here, and creates the category with this icon when it is missing.
inline const QString ShortNoteCategory = QStringLiteral("Kurznotiz");
inline constexpr int ShortNoteCategoryIcon = 39;

} // namespace MemoTexts

// A colour as the original window designs give it: one integer holding blue, green and red from the
// high byte down (0x00BBGGRR), so its lowest byte is red, not blue as in an RGB value.
inline QColor ColourFromBgr(quint32 value)
{
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

// The pale yellow of the memo's text area.
inline constexpr quint32 MemoBackgroundBgr = 8454143;
