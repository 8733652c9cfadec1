/*
 * Generates deterministic note data: one mt19937_64 drives every random choice, so a fresh
 * generator given the same calls in the same order makes the same store, while a second call on
 * the same generator carries on the stream and gives other data. fill clears the store, builds the
 * category tree into m_categories, adds favourites, a filter, a text block and a storage entry,
 * then creates the notes, each drawing its category from m_categories. write saves what fill made.
 * writeCategories saves a store holding only categories and then shuffles the category lines
 * inside the saved file.
 */
#include "NotesFileGenerator.h"

#include "attachments/LinkList.h"
#include "store/FavouriteEntry.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"
#include "store/TextBlockEntry.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

using NotesFileFormat::LineBreak;
using NotesFileFormat::ListSeparator;

// pick draws from these with below(N), a modulo of the random value; the strings are UTF-8 with
// umlauts and ß, so every use goes through QString::fromUtf8.
const char *const Subjects[] = {"Besprechung", "Rechnung",        "Angebot",    "Protokoll",   "Idee",
                                "Termin",      "Anruf",           "Bestellung", "Reklamation", "Übergabe",
                                "Prüfung",     "Einkauf",         "Reparatur",  "Kündigung",   "Vertrag",
                                "Rückfrage",   "Zusammenfassung", "Planung",    "Geburtstag",  "Rezept",
                                "Steuer",      "Versicherung",    "Wartung",    "Änderung"};
const char *const Objects[] = {
    "Müller",       "Schäfer",         "Bäckerei Groß",   "Heizung",       "Garten",  "Dachboden",
    "Kundenportal", "Übersetzung",     "Jahresabschluss", "Fahrrad",       "Küche",   "Straßenfest",
    "Zahnarzt",     "Schlüsseldienst", "Website",         "Förderantrag",  "Wohnung", "Sommerfest",
    "Öltank",       "Büromöbel",       "Software",        "Telefonanlage", "Auto",    "Nebenkosten"};
const char *const Words[] = {"und",       "der",        "die",
                             "das",       "für",        "über",
                             "mit",       "nicht",      "Größe",
                             "Lösung",    "Kunde",      "Angebot",
                             "schnell",   "prüfen",     "ändern",
                             "Straße",    "Grüße",      "bitte",
                             "heute",     "morgen",     "nächste",
                             "Woche",     "Zahlung",    "Rückruf",
                             "erledigt",  "offen",      "wichtig",
                             "später",    "Bericht",    "Frühjahr",
                             "Übersicht", "Maßnahme",   "Öffnungszeiten",
                             "Gespräch",  "wegen",      "Termin",
                             "Vorschlag", "Unterlagen", "Ergebnis",
                             "Fehler",    "zurück",     "Vertrag"};
const char *const Keywords[] = {"wichtig", "privat", "Büro", "Projekt", "Familie", "Steuer", "später"};
const char *const TopCategories[] = {"Arbeit",     "Privat", "Projekte", "Finanzen",
                                     "Gesundheit", "Reisen", "Küche",    "Verein"};
const char *const SubCategories[] = {
    "Kunden",   "Lieferanten", "Besprechungen",    "Ideen",   "Archiv",       "Rechnungen",
    "Verträge", "Übersicht",   "Größere Vorhaben", "Planung", "Ärzte",        "Urlaub",
    "Rezepte",  "Einkäufe",    "Termine",          "Notizen", "Öffentliches", "Sonstiges"};

} // namespace

// Builds the tree level by level: the 8 top names form the first level, and each parent with fewer
// than three backslashes (under four levels) gets 2 to 4 tries at a child until 200 paths exist.
void NotesFileGenerator::makeCategories(NoteStore &store)
{
    // 8 main categories, and below them levels two to four until there are 200 paths.
    QStringList level;
    for (const char *top : TopCategories)
        level << QString::fromUtf8(top);
    // Starts over from the top names, replacing any list left by an earlier fill.
    m_categories = level;
    while (m_categories.size() < 200) {
        QStringList next;
        for (const QString &parent : level) {
            if (parent.count(u'\\') == 3)
                continue;
            const int children = 2 + int(below(3));
            for (int i = 0; i < children && m_categories.size() < 200; ++i) {
                const QString child = parent + u'\\' + QString::fromUtf8(pick(SubCategories));
                // A repeated child name is skipped without another try, so a parent may end with
                // fewer children than drawn.
                if (m_categories.contains(child))
                    continue;
                m_categories << child;
                next << child;
            }
        }
        level = next;
    }
    // Each path is added with a random number below 40.
    for (const QString &path : m_categories)
        store.categories().add({path, int(below(40)), {}});
    // Only the first path, a top category, is marked as expanded.
    store.expandedCategories() << m_categories.first();
}

// Subject plus object, with a number from 0 to 999 appended 60% of the time; 10% of titles are all
// lower case.
QString NotesFileGenerator::title()
{
    QString title = QString::fromUtf8(pick(Subjects)) + u' ' + QString::fromUtf8(pick(Objects));
    if (chance(60))
        title += u' ' + QString::number(below(1000));
    return chance(10) ? title.toLower() : title;
}

QString NotesFileGenerator::text()
{
    // 100 bytes to 5 KB, most texts short: the power spreads them to a mean of about 1 KB.
    const double u = double(below(1'000'000)) / 1'000'000.0;
    // u^4.4 pushes most values toward 0: u = 0.5 gives 0.047, so 100 + 232 = 332 characters; the
    // mean of u^4.4 is 1/5.4, about 0.185, giving about 100 + 907 characters, and u below 1 keeps
    // the length under 5,000.
    const int length = 100 + int(4900.0 * std::pow(u, 4.4));
    QString text;
    // The loop stops only once the length is reached, so the last word and its separator can run
    // past it; the extra 20 leaves room for that.
    text.reserve(length + 20);
    int lineLength = 0;
    while (text.size() < length) {
        const QString word = QString::fromUtf8(pick(Words));
        text += word;
        // The count includes the separator after the word; once a line passes 60 characters, each
        // later word ends it with a 30% chance.
        lineLength += int(word.size()) + 1;
        if (lineLength > 60 && chance(30)) {
            text += LineBreak;
            lineLength = 0;
        } else {
            text += u' ';
        }
    }
    return text;
}

QString NotesFileGenerator::stamp()
{
    // Fourteen digits, year month day hour minute second; days stop at 28 so every month gives a
    // valid date.
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(2005 + below(20))
        .arg(1 + below(12), 2, 10, QChar(u'0'))
        .arg(1 + below(28), 2, 10, QChar(u'0'))
        .arg(below(24), 2, 10, QChar(u'0'))
        .arg(below(60), 2, 10, QChar(u'0'))
        .arg(below(60), 2, 10, QChar(u'0'));
}

QString NotesFileGenerator::date()
{
    // Day.month.year, years 2010 to 2024, days again limited to 28.
    return QStringLiteral("%1.%2.%3")
        .arg(1 + below(28), 2, 10, QChar(u'0'))
        .arg(1 + below(12), 2, 10, QChar(u'0'))
        .arg(2010 + below(15));
}

void NotesFileGenerator::fill(NoteStore &store, int noteCount)
{
    // Clearing first makes fill replace the store's content rather than add to it.
    store.clear();
    // Must come before the note loop, which scrambles private texts with store.storedPassword().
    if (m_withPassword)
        store.setStoredPassword(EncodePassword(Password));
    // Must run before the notes, which draw their categories from m_categories.
    makeCategories(store);
    for (int i = 0; i < 20; ++i)
        store.favourites().add(FavouriteEntry{title(), qint32(1 + below(std::max(1, noteCount)))}.toLine());
    store.filters() << QStringLiteral("Offene Rechnungen|Stichwort|enthält|Rechnung||||||");
    store.textBlocks().add(
        TextBlockEntry{QStringLiteral("Gruß"),
                       QStringLiteral("Mit freundlichen Grüßen") + LineBreak + QStringLiteral("Anna Schäfer")}
            .toLine());
    store.storageList() << QStringLiteral("/home/anna/Bilder/Scans");

    // Ids run 1 to noteCount with no gaps, and each is marked as in use right after its note is
    // appended.
    for (int id = 1; id <= noteCount; ++id) {
        TNotiz note;
        note.ID = id;
        note.Stichwort = title();
        note.Kategorie = m_categories[int(below(std::size_t(m_categories.size())))];
        note.Notiz = text();
        note.CreateTime = stamp();
        // Half the notes keep the creation stamp; the rest get an independent stamp that may even
        // lie before it.
        note.LastTime = chance(50) ? note.CreateTime : stamp();
        // About 3% of notes get a Deleted value from 1 to 50.
        if (chance(3))
            note.Deleted = 1 + int(below(50));
        if (chance(10)) // resubmission: date, action (0 show again, 1 paper bin), read flag
            note.Automation = date() + ListSeparator + (chance(80) ? u'0' : u'1') + ListSeparator + u'0';
        if (chance(20))
            note.Schlagwort = QString::fromUtf8(pick(Keywords));
        // The link is one entry naming a PDF after the note's title, with a random date.
        if (chance(10))
            note.Dateiliste = LinkEntry{
                QStringLiteral("/home/anna/Dokumente/%1.pdf").arg(note.Stichwort),
                date(),
                {}}.toText();
        if (chance(5))
            note.PicturePath = QStringLiteral("/home/anna/Bilder/Foto-%1.jpg").arg(id);
        // Private notes exist only in the password variant: Sichtschutz "-1" and a scrambled text;
        // every other note gets "0".
        if (m_withPassword && chance(5)) {
            note.Sichtschutz = QStringLiteral("-1");
            note.Notiz = ScrambleText(note.Notiz.toString(), store.storedPassword());
        } else {
            note.Sichtschutz = QStringLiteral("0");
        }
        store.notes().append(std::move(note));
        store.noteIdInUse(id);
    }
}

// Builds a fresh store on each call, so the file holds only what this fill made; an empty Status
// means the save succeeded.
Status NotesFileGenerator::write(const QString &fileName, int noteCount)
{
    NoteStore store;
    fill(store, noteCount);
    const Result<SaveReport> saved = NotesFileWriter(store).save(fileName);
    return saved ? Status() : Status::failure(saved.error());
}

// Each top gets up to 100 middles, each with up to 100 leaves. With count 250: top 0 (1), middle 0
// and 100 leaves (102), middle 1 and 100 leaves (203), middle 2 (204) and 46 leaves, reaching 250.
// The numbers keep paths unique even when pick repeats a name.
void NotesFileGenerator::makeManyCategories(NoteStore &store, int count)
{
    // Every level has an entry of its own, as the tree writes the list back.
    int made = 0;
    const auto add = [&](const QString &path) {
        store.categories().add({path, int(below(40)), {}});
        // Each entry is expanded with a 25% chance, independently of its parent.
        if (chance(25))
            store.expandedCategories() << path;
        ++made;
    };
    for (int top = 0; made < count; ++top) {
        const QString topPath = QStringLiteral("%1 %2").arg(QString::fromUtf8(pick(TopCategories))).arg(top);
        add(topPath);
        for (int middle = 0; middle < 100 && made < count; ++middle) {
            const QString middlePath =
                QStringLiteral("%1\\%2 %3").arg(topPath, QString::fromUtf8(pick(SubCategories))).arg(middle);
            add(middlePath);
            for (int leaf = 0; leaf < 100 && made < count; ++leaf)
                add(QStringLiteral("%1\\Eintrag %2").arg(middlePath).arg(leaf));
        }
    }
}

// Shuffles only the lines between the first section marker and the next one, with the same
// generator, so the order is repeatable; QSaveFile replaces the file only after commit succeeds.
Status NotesFileGenerator::shuffleCategoryLines(const QString &fileName)
{
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return Status::failure(in.errorString());
    // Splitting and joining on '\n' leaves every other byte of each line unchanged.
    QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    const auto isMarker = [](const QByteArray &line) {
        return NotesFileFormat::sectionOfMarker(line).has_value();
    };
    const auto first = std::find_if(lines.begin(), lines.end(), isMarker) + 1; // the categories come first
    const auto end = std::find_if(first, lines.end(), isMarker);
    std::shuffle(first, end, m_random);

    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join('\n')) < 0 || !out.commit())
        return Status::failure(out.errorString());
    return {};
}

// The category lines are shuffled after the save, so they reach the file in no tree order.
Status NotesFileGenerator::writeCategories(const QString &fileName, int categoryCount)
{
    NoteStore store;
    makeManyCategories(store, categoryCount);
    const Result<SaveReport> saved = NotesFileWriter(store).save(fileName);
    if (!saved)
        return Status::failure(saved.error());
    return shuffleCategoryLines(fileName);
}
