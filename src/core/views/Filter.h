#pragma once

#include "FilterLine.h"
#include "store/TNotiz.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class NoteCollection;

// A filter made ready for evaluation over many notes: field names are resolved and values
// upper-cased once, and a field that several conditions test is upper-cased once per note.
//
// A condition compares the upper-cased field with the upper-cased value. "[Erfasst]" and
// "[Geändert]" compare the day of their time stamp, written "dd.mm.yyyy"; a note changed only on
// its creation day fails every "[Geändert]" condition. "<", "<=", ">", ">=" compare two dates as
// dates and anything else by character codes. AND binds more strongly than OR.
class Filter
{
public:
    static inline const QString NoneFound = QStringLiteral("Es wurden keine passenden Notizen gefunden!");
    // The description the selection-info panel shows for a filter line.
    static QString Description(const QString &line);
    // The condition fields and operators the query dialog offers.
    static const QStringList &FieldNames();
    static const QStringList &Operators();

    explicit Filter(const FilterLine &line);

    // Condition k (1 to 3) for one note.
    bool EvaluateCondition(const TNotiz &note, int k) const;
    // The whole filter for one note, evaluated left to right only as far as needed.
    bool matches(const TNotiz &note) const;
    // The collection indices of the live notes that satisfy the filter, in collection order.
    std::vector<int> ApplyFilter(const NoteCollection &notes) const;

private:
    enum class Op { Equal, NotEqual, Contains, NotContains, Less, LessEqual, Greater, GreaterEqual, Unknown };
    enum class Kind { Text, Created, Changed };
    struct Prepared
    {
        NoteField source = NoteField::None;
        Kind kind = Kind::Text;
        Op op = Op::Unknown;
        QString value;                  // upper-cased
        std::optional<QDate> valueDate; // the value read as a date
        std::size_t sharesWith = 0;     // the first condition that reads the same field
    };
    // The compared texts of one note, by the condition that read them first. The buffers are
    // kept from note to note, so a run over the collection does not allocate for every note.
    struct Cache
    {
        std::array<QString, 3> texts;
        std::array<bool, 3> valid{};
        void forget() { valid.fill(false); }
    };

    bool matches(const TNotiz &note, Cache &cache) const;
    static bool compareDays(Op op, QDate day, QDate value); // op is one of the four orderings
    bool evaluate(std::size_t k, const TNotiz &note, Cache &cache) const;
    static void comparedText(const Prepared &condition, const TNotiz &note, QString &out);

    std::array<Prepared, 3> m_conditions;
    int m_count = 1;
    bool m_and1 = false;
    bool m_and2 = false;
};
