/*
 * Evaluates a parsed filter line against notes. The constructor resolves each condition's field,
 * operator and upper-cased value once and records which earlier condition reads the same field.
 * For each note, evaluate then upper-cases or date-formats a field at most once through the Cache,
 * and compares a time stamp's day directly when it can. matches joins up to three conditions, AND
 * before OR, and ApplyFilter runs it over the live notes while reusing one Cache.
 */
#include "Filter.h"

#include "app/GermanDates.h"
#include "store/NoteCollection.h"

namespace {

// The comparison ignores case, so "and" counts as well; any other joiner, the empty one included,
// counts as OR.
bool isAnd(const QString &joiner)
{
    return joiner.compare(FilterLine::And, Qt::CaseInsensitive) == 0;
}

// The upper case of each UTF-16 unit that upper-cases to exactly one unit; 0 for the others
// (surrogates and the few letters, ß among them, whose upper case is longer).
const std::array<char16_t, 0x10000> &singleUpperCases()
{
    // Built on the first call and then kept. An entry of 0 also stands for unit 0 itself, which
    // upperInto tells apart from a missing mapping.
    static const std::array<char16_t, 0x10000> table = [] {
        std::array<char16_t, 0x10000> result{};
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString upper = QString(QChar(c)).toUpper();
            if (upper.size() == 1)
                result[c] = upper[0].unicode();
        }
        return result;
    }();
    return table;
}

// The day of a "yyyymmddhhnnss" stamp; invalid when the stamp holds none.
QDate stampDay(QStringView stamp)
{
    // All of the first eight characters must be digits. Digits out of range, such as month 13,
    // give an invalid QDate, which the caller treats the same as no day.
    if (stamp.size() < 8)
        return {};
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        const char16_t c = stamp[i].unicode();
        if (c < u'0' || c > u'9')
            return {};
        digits[i] = c - u'0';
    }
    return QDate(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3], digits[4] * 10 + digits[5],
                 digits[6] * 10 + digits[7]);
}

// The upper case of the text as QString::toUpper writes it, into `out`'s buffer: one lookup per
// character, and the full mapping only for the rare character that needs it.
void upperInto(QStringView text, QString &out)
{
    static constexpr char16_t SharpS = 0xDF;
    const std::array<char16_t, 0x10000> &upperCases = singleUpperCases();
    // Sized for one unit per character; `written` is the next free place, and it runs ahead of the
    // buffer only after a ß has grown it.
    out.resize(text.size());
    QChar *target = out.data();
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Unit 0 maps to 0 in the table, so it is tested on its own to keep a NUL character in the
        // text.
        if (const char16_t upper = upperCases[c]; upper != 0 || c == 0) {
            target[written++] = QChar(upper);
        } else if (c == SharpS) {
            out.resize(out.size() + 1);
            target = out.data();
            target[written++] = QLatin1Char('S');
            target[written++] = QLatin1Char('S');
        } else {
            // Any other unit without a one-unit upper case drops what was written so far and
            // converts the whole text the slow way.
            out = text.toString().toUpper();
            return;
        }
    }
}

} // namespace

bool Filter::compareDays(Op op, QDate day, QDate value)
{
    switch (op) {
    case Op::Less:
        return day < value;
    case Op::LessEqual:
        return day <= value;
    case Op::Greater:
        return day > value;
    // Only GreaterEqual is left, since callers pass this function only the four orderings.
    default:
        return day >= value;
    }
}

QString Filter::Description(const QString &line)
{
    return QStringLiteral("Filter = ") + FilterLine::parse(line).name;
}

const QStringList &Filter::FieldNames()
{
    static const QStringList names = {
        QStringLiteral("ID"),         QStringLiteral("Deleted"),      QStringLiteral("Automation"),
        QStringLiteral("Stichwort"),  QStringLiteral("Kategorie"),    QStringLiteral("Sichtschutz"),
        QStringLiteral("Notiz"),      QStringLiteral("Schlagwort"),   QStringLiteral("[Erfasst]"),
        QStringLiteral("[Geändert]"), QStringLiteral("[Dateiliste]"), QStringLiteral("[Bild]")};
    return names;
}

const QStringList &Filter::Operators()
{
    static const QStringList operators = {QStringLiteral("="),       QStringLiteral("<="),
                                          QStringLiteral(">="),      QStringLiteral("<>"),
                                          QStringLiteral("<"),       QStringLiteral(">"),
                                          QStringLiteral("enthält"), QStringLiteral("enthält nicht")};
    return operators;
}

Filter::Filter(const FilterLine &line)
{
    // Listed in the same order as Operators(), so the typed operator's position there picks its
    // code. An operator that is not in the list becomes Unknown, and evaluate makes that condition
    // false.
    static constexpr Op OperatorCodes[] = {Op::Equal, Op::LessEqual, Op::GreaterEqual, Op::NotEqual,
                                           Op::Less,  Op::Greater,   Op::Contains,     Op::NotContains};
    for (std::size_t k = 0; k < m_conditions.size(); ++k) {
        const FilterCondition &given = line.conditions[k];
        Prepared &prepared = m_conditions[k];
        // Field names are compared upper-cased, so "[erfasst]" works too. The older names
        // PicturePath and Dateiliste lead to the same fields as their bracketed forms.
        const QString field = given.field.toUpper();
        if (field == u"[ERFASST]") {
            prepared.source = NoteField::CreateTime;
            prepared.kind = Kind::Created;
        } else if (field == u"[GEÄNDERT]") {
            prepared.source = NoteField::LastTime;
            prepared.kind = Kind::Changed;
        } else if (field == u"[BILD]" || field == u"PICTUREPATH") {
            prepared.source = NoteField::PicturePath;
        } else if (field == u"[DATEILISTE]" || field == u"DATEILISTE") {
            prepared.source = NoteField::Dateiliste;
        } else {
            prepared.source = NoteFieldToGet(given.field);
        }
        const qsizetype op = Operators().indexOf(given.op);
        prepared.op = op < 0 ? Op::Unknown : OperatorCodes[op];
        prepared.value = given.value.toUpper();
        // The value is read as a date once here; valueDate stays empty when the value is not a
        // date.
        prepared.valueDate = GermanDates::parseDate(prepared.value);
        // Sharing needs the same source and the same kind. A Text condition on a stamp field
        // compares the raw upper-cased stamp, and a date condition compares it written as a date.
        // For example, conditions 1 and 3 on Stichwort both use slot 0.
        prepared.sharesWith = k;
        for (std::size_t j = 0; j < k; ++j) {
            if (m_conditions[j].source == prepared.source && m_conditions[j].kind == prepared.kind) {
                prepared.sharesWith = j;
                break;
            }
        }
    }
    // The joiners decide how many conditions count: with join2 empty, condition 3 is ignored even
    // when its fields are filled in.
    m_count = line.join1.isEmpty() ? 1 : (line.join2.isEmpty() ? 2 : 3);
    m_and1 = isAnd(line.join1);
    m_and2 = isAnd(line.join2);
}

void Filter::comparedText(const Prepared &condition, const TNotiz &note, QString &out)
{
    const QString value = GetNoteField(condition.source, note);
    if (condition.kind == Kind::Text)
        upperInto(value, out);
    else
        out = GermanDates::stampAsDate(value);
}

bool Filter::evaluate(std::size_t k, const TNotiz &note, Cache &cache) const
{
    const Prepared &condition = m_conditions[k];
    // The first eight stamp characters are the day. A note changed only on its creation day fails
    // every operator here, "<>" and "enthält nicht" included.
    if (condition.kind == Kind::Changed && note.LastTime.left(8) == note.CreateTime.left(8))
        return false;

    const bool contains = condition.op == Op::Contains || condition.op == Op::NotContains;
    // An empty value makes "enthält" false and "enthält nicht" true without reading the field.
    if (contains && condition.value.isEmpty())
        return condition.op == Op::NotContains;

    const bool ordered = condition.op == Op::Less || condition.op == Op::LessEqual ||
                         condition.op == Op::Greater || condition.op == Op::GreaterEqual;
    // When the note's stamp has no valid day, this falls through to the text comparison below.
    if (ordered && condition.kind != Kind::Text && condition.valueDate) {
        // Two days compare as days: no need to write the stamp out as a date first.
        if (const QDate day = stampDay(GetNoteField(condition.source, note)); day.isValid())
            return compareDays(condition.op, day, *condition.valueDate);
    }

    const std::size_t slot = condition.sharesWith;
    if (!cache.valid[slot]) {
        comparedText(condition, note, cache.texts[slot]);
        cache.valid[slot] = true;
    }
    const QString &text = cache.texts[slot];
    const QString &value = condition.value;

    // Two dates compare as dates. Otherwise the texts compare by character code, so "9" sorts
    // after "10" because '9' is above '1'.
    const auto order = [&]() -> int {
        if (condition.valueDate) {
            if (const std::optional<QDate> date = GermanDates::parseDate(text))
                return *date < *condition.valueDate ? -1 : (*date == *condition.valueDate ? 0 : 1);
        }
        return QString::compare(text, value, Qt::CaseSensitive);
    };
    switch (condition.op) {
    case Op::Equal:
        return text == value;
    case Op::NotEqual:
        return text != value;
    case Op::Contains:
        return text.contains(value);
    case Op::NotContains:
        return !text.contains(value);
    case Op::Less:
        return order() < 0;
    case Op::LessEqual:
        return order() <= 0;
    case Op::Greater:
        return order() > 0;
    case Op::GreaterEqual:
        return order() >= 0;
    case Op::Unknown:
        break;
    }
    return false;
}

bool Filter::EvaluateCondition(const TNotiz &note, int k) const
{
    Cache cache;
    // A k outside 1 to 3 gives false without any evaluation. Each call gets its own fresh cache.
    return k >= 1 && k <= 3 && evaluate(std::size_t(k - 1), note, cache);
}

bool Filter::matches(const TNotiz &note) const
{
    Cache cache;
    return matches(note, cache);
}

bool Filter::matches(const TNotiz &note, Cache &cache) const
{
    // Only the valid flags are reset, so the string buffers are reused from one note to the next.
    cache.forget();
    const auto c = [&](std::size_t k) { return evaluate(k, note, cache); };
    switch (m_count) {
    case 1:
        return c(0);
    case 2:
        // && and || stop early, so a later condition runs, and fills its cache slot, only when the
        // result still depends on it.
        return m_and1 ? c(0) && c(1) : c(0) || c(1);
    default:
        // AND binds first: "1 AND 2 OR 3" is (1 and 2) or 3, and "1 OR 2 AND 3" is 1 or (2 and 3).
        if (m_and1 && m_and2)
            return c(0) && c(1) && c(2);
        if (m_and1)
            return (c(0) && c(1)) || c(2);
        if (m_and2)
            return c(0) || (c(1) && c(2));
        return c(0) || c(1) || c(2);
    }
}

std::vector<int> Filter::ApplyFilter(const NoteCollection &notes) const
{
    std::vector<int> found;
    Cache cache;
    for (int i = 0; i < notes.count(); ++i) {
        // Deleted notes are skipped before any condition is evaluated.
        if (notes[i].Deleted == 0 && matches(notes[i], cache))
            found.push_back(i);
    }
    return found;
}
