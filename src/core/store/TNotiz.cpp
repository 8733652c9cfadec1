/*
 * Maps field names to NoteField and reads, writes and sorts notes through that mapping. A name is
 * upper-cased and looked up in one table; the resulting field then selects one of three kinds.
 * These are a number (ID, Deleted), the note text, or a plain text member reached through
 * textField. The name overloads only resolve the name and call the NoteField overloads.
 */
#include "TNotiz.h"

#include "StrictInteger.h"

namespace {

// One table row; several rows may name the same field as aliases.
struct FieldName
{
    QStringView upperName;
    NoteField field;
    bool settable; // the date aliases only read
};

// Names in upper case, as the comparison upper-cases the name asked for.
constexpr FieldName FieldNames[] = {
    {u"ID", NoteField::ID, true},
    {u"DELETED", NoteField::Deleted, true},
    {u"AUTOMATION", NoteField::Automation, true},
    {u"KATEGORIE", NoteField::Kategorie, true},
    {u"STICHWORT", NoteField::Stichwort, true},
    {u"SCHLAGWORT", NoteField::Schlagwort, true},
    {u"NOTIZ", NoteField::Notiz, true},
    {u"SICHTSCHUTZ", NoteField::Sichtschutz, true},
    {u"CREATETIME", NoteField::CreateTime, true},
    {u"ERFASST", NoteField::CreateTime, false},
    {u"LASTTIME", NoteField::LastTime, true},
    {u"GEÄNDERT", NoteField::LastTime, false},
    {u"DATEILISTE", NoteField::Dateiliste, true},
    {u"[DATEILISTE]", NoteField::Dateiliste, true},
    {u"PICTUREPATH", NoteField::PicturePath, true},
    {u"[BILD]", NoteField::PicturePath, true},
};

NoteField lookUp(QStringView name, bool forSetting)
{
    // Upper-casing makes the lookup case-insensitive: "geändert" becomes "GEÄNDERT" and finds
    // LastTime.
    const QString upper = name.toString().toUpper();
    for (const FieldName &entry : FieldNames) {
        // A read-only alias met while setting ends the search with None, so setting "Erfasst"
        // changes nothing.
        if (entry.upperName == upper)
            return forSetting && !entry.settable ? NoteField::None : entry.field;
    }
    return NoteField::None;
}

// The text member behind a field, for const and non-const notes alike.
template <typename Note> auto textField(NoteField field, Note &note) -> decltype(&note.Stichwort)
{
    // decltype(&note.Stichwort) is a pointer to const for a const note, so one switch serves both
    // reading and writing. Fields that are not plain texts give nullptr.
    switch (field) {
    case NoteField::Automation:
        return &note.Automation;
    case NoteField::Kategorie:
        return &note.Kategorie;
    case NoteField::Stichwort:
        return &note.Stichwort;
    case NoteField::Sichtschutz:
        return &note.Sichtschutz;
    case NoteField::Dateiliste:
        return &note.Dateiliste;
    case NoteField::PicturePath:
        return &note.PicturePath;
    case NoteField::CreateTime:
        return &note.CreateTime;
    case NoteField::LastTime:
        return &note.LastTime;
    case NoteField::Schlagwort:
        return &note.Schlagwort;
    case NoteField::None:
    case NoteField::ID:
    case NoteField::Deleted:
    case NoteField::Notiz: // held in its own form
        break;
    }
    return nullptr;
}

} // namespace

NoteField NoteFieldToGet(QStringView name)
{
    return lookUp(name, false);
}

NoteField NoteFieldToSet(QStringView name)
{
    return lookUp(name, true);
}

QString GetNoteField(QStringView name, const TNotiz &note)
{
    return GetNoteField(NoteFieldToGet(name), note);
}

QString GetNoteField(NoteField field, const TNotiz &note)
{
    switch (field) {
    case NoteField::ID:
        return QString::number(note.ID);
    case NoteField::Deleted:
        return QString::number(note.Deleted);
    case NoteField::None:
        return {};
    case NoteField::Notiz:
        return note.Notiz.toString();
    default:
        // Every field not handled above has a text member, so textField does not return null here.
        return *textField(field, note);
    }
}

Status SetNoteField(QStringView name, const QString &value, TNotiz &note)
{
    return SetNoteField(NoteFieldToSet(name), value, note);
}

Status SetNoteField(NoteField field, const QString &value, TNotiz &note)
{
    if (field == NoteField::ID || field == NoteField::Deleted) {
        // "0x10" or " 5" is refused here, and the note keeps its old number.
        const std::optional<qint32> number = ParseStrictInteger(value);
        if (!number)
            return Status::failure(QStringLiteral("„%1“ ist keine gültige ganze Zahl.").arg(value));
        (field == NoteField::ID ? note.ID : note.Deleted) = *number;
    } else if (field == NoteField::Notiz) {
        note.Notiz = value;
    } else if (QString *text = textField(field, note)) {
        *text = value;
    }
    return {};
}

QString GetBracketField(QStringView name, const TNotiz &note)
{
    // Bracketed names come first: "[Erfasst]" reaches CreateTime only here, as the table holds
    // "ERFASST" without brackets. Unbracketed aliases fall through to GetNoteField.
    const QString upper = name.toString().toUpper();
    if (upper == u"[ERFASST]")
        return note.CreateTime;
    if (upper == u"[GEÄNDERT]")
        return note.LastTime;
    if (upper == u"[BILD]" || upper == u"PICTUREPATH")
        return note.PicturePath;
    if (upper == u"[DATEILISTE]" || upper == u"DATEILISTE")
        return note.Dateiliste;
    return GetNoteField(name, note);
}

QString SortKey(const TNotiz &note, QStringView field)
{
    return SortKey(note, NoteFieldToGet(field));
}

QString SortKey(const TNotiz &note, NoteField field)
{
    QString key = GetNoteField(field, note);
    // An empty Schlagwort, for example, gives "-" as its key.
    if (key.isEmpty())
        key = QStringLiteral("-");
    return key;
}
