#pragma once

#include "store/TNotiz.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class NoteCollection;

namespace NoteSearchTexts {
inline const QString AllCategories = QStringLiteral("Alle Kategorien");
inline const QString AllFields = QStringLiteral("Alle Felder");
inline const QString NothingFound = QStringLiteral("Es wurde kein passender Text gefunden");
// The description of a search result in the selection-info panel.
inline QString ResultDescription(const QString &searchText)
{
    return QStringLiteral("Filter = Suchergebnis von \"") + searchText + QLatin1Char('"');
}
} // namespace NoteSearchTexts

// What the search dialog asks for.
struct SearchRequest
{
    QString text;                                      // the search text
    QString replacement;                               // used only when replacing
    QString category = NoteSearchTexts::AllCategories; // a category path or "Alle Kategorien"
    QString field = NoteSearchTexts::AllFields;        // "Alle Felder" or one of SearchFieldChoices()
    bool alsoProtected = false;                        // scrambled values are read (password checked)
    bool showAllInNode = true;                         // a category also holds its sub-categories
};

// The search over all live notes. Letter case is folded for ASCII letters only, so "Ü" does not
// find "ü"; an empty search text finds empty values.
class NoteSearch
{
public:
    // The choices of the field list, "Alle Felder" first.
    static QStringList SearchFieldChoices();
    // The fields "Alle Felder" examines, in the order of the notes file's field-name header.
    static const QStringList &HeaderFields();

    // The first position at which `needle` occurs in `text` with ASCII letters folded; -1 if none.
    // An empty needle matches only an empty text, at 0.
    static qsizetype FindFolded(QStringView text, QStringView needle);

    // `storedPassword` unscrambles protected values when the request allows it.
    NoteSearch(const SearchRequest &request, const QString &storedPassword);

    // Whether the note is examined at all: live and in the chosen category.
    bool takesPart(const TNotiz &note) const;
    // The fields the request examines, in order, each with the name it is shown under.
    struct Field
    {
        QString name;
        NoteField field;
    };
    const std::vector<Field> &fields() const { return m_fields; }
    // The field's value as the search reads it: unscrambled when it is protected and the request
    // allows that; nothing when it is protected and the request does not.
    std::optional<QString> readableValue(const TNotiz &note, NoteField field) const;
    // The hit position in a readable value; -1 when it is no hit.
    qsizetype hitIn(QStringView value) const { return FindFolded(value, m_text); }

    const QString &text() const { return m_text; }
    const QString &storedPassword() const { return m_storedPassword; }

    // The collection indices of the notes found, in collection order.
    std::vector<int> find(const NoteCollection &notes) const;

private:
    bool noteHasHit(const TNotiz &note) const;
    // Whether a plain note text held in Windows-1252 bytes holds the search text.
    bool textHasHit(const NoteText &text) const;

    SearchRequest m_request;
    QString m_text;
    NoteText m_textAsNote; // m_text held as a note's text is, in bytes when it fits
    QString m_storedPassword;
    std::vector<Field> m_fields;
};
