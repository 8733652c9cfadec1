#pragma once

#include <QString>

// The words of the text building block dialogs, kept together so they can be compared at a glance.
namespace TextBlockTexts {
inline const QString InsertCaption = QStringLiteral("Textbaustein einfügen...");
inline const QString AddCaption = QStringLiteral("Neuen Textbaustein hinzufügen...");
inline const QString EditCaption = QStringLiteral("Textbaustein bearbeiten...");
inline const QString DeleteCaption = QStringLiteral("Löschen bestätigen");
inline QString deleteQuestion(const QString &name)
{
    return QStringLiteral("Wollen Sie den Textbaustein \r\r") + name + QStringLiteral("\r\rwirklich löschen?");
}
// The window's remembered place in the settings.
inline const QString PlacementKey = QStringLiteral("Textbau");
} // namespace TextBlockTexts
