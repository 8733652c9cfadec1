/*
 * Holds the export's user-facing German texts as shared constants, and builds the closing report
 * from the exported note count and, when there were any, the number of characters the DOS code
 * page could not hold.
 */
#pragma once

#include <QString>

// What the export says to the user, in one place.
namespace ExportTexts {

inline const QString Caption = QStringLiteral("Notizen exportieren nach (in 3 Schritten)...");
inline const QString FileNameMissing = QStringLiteral("Bitte geben Sie einen Dateinamen an!");
inline const QString AssignmentMissing =
    QStringLiteral("Bitte nehmen Sie zunächst eine Zuordnung vor, bevor Sie weitermachen!");
inline const QString CannotCreateFile = QStringLiteral(
    "Fehler beim erstellen der Datei.\r\rMöglicherweise ist Datei bereits anderweitig geöffnet!");
inline const QString SchemeFilter = QStringLiteral("Schema Export (*.epf)");
inline const QString RenameCaption = QStringLiteral("Eingabedialog");
inline const QString RenamePrompt = QStringLiteral("Feldnamen ändern:");
inline const QString DefaultFileName = QStringLiteral("Export.txt");

inline QString exported(int count, int replacedCharacters)
{
    QString text = QStringLiteral("Insgesamt %1 Notizen exportiert!").arg(count);
    // Only a positive count adds the second paragraph, so an export without replacements, such as
    // a UTF-8 one, reports the count line alone.
    if (replacedCharacters > 0)
        text += QStringLiteral("\r\r%1 Zeichen gibt es im DOS-Zeichensatz (Codepage 850) nicht; sie wurden "
                               "durch \"?\" ersetzt.")
                    .arg(replacedCharacters);
    return text;
}

} // namespace ExportTexts
