// Writes the sample notes file "Beispiel.dbqbx" that new users start with, using the program's own
// writer so the sample always has the current layout. Run by hand after changing the notes below:
//   build/<dir>/tools/quillbox-make-sample resources/Beispiel.dbqbx
#include "reminders/ResubmissionEntry.h"
#include "store/FavouriteEntry.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"
#include "store/NotesFileWriter.h"
#include "store/TextBlockEntry.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

namespace {

// One note of the sample file; the literals are UTF-8 and converted when the note is built, and
// the defaults leave keywords, resubmission and privacy off so short entries need only category,
// title and text.
struct SampleNote
{
    const char *category;
    const char *title;
    const char *text; // line breaks as "\n"
    const char *keywords = "";
    const char *resubmission = ""; // the day the note comes back, "dd.MM.yyyy"; none when empty
    bool isPrivate = false;
};

const SampleNote Notes[] = {
    {"Erste Schritte", "Willkommen bei Quillbox",
     "Diese Beispieldatei zeigt, was Quillbox kann.\n\n"
     "Links stehen die Kategorien, in der Mitte die Notizen der gewählten Kategorie, rechts der Text "
     "der aktuellen Notiz. Änderungen werden sofort übernommen; gespeichert wird mit Strg+S.",
     "Einführung"},
    {"Erste Schritte", "Kategorien anlegen",
     "Klicken Sie mit der rechten Maustaste auf eine Kategorie, um Unterkategorien anzulegen, "
     "umzubenennen oder zu löschen.\n\nNotizen lassen sich mit der Maus in eine andere Kategorie ziehen.",
     "Einführung"},
    {"Erste Schritte", "Notizen finden",
     "Tippen Sie im Feld \"Suchen\" die ersten Buchstaben eines Stichworts: die Liste springt sofort "
     "zur passenden Notiz.\n\nÜber \"Suchen oder ersetzen...\" durchsuchen Sie alle Felder aller Notizen.",
     "Einführung Suche"},
    {"Erste Schritte", "Gespeicherte Filter",
     "Ein Filter wählt Notizen nach bis zu drei Bedingungen aus. Diese Datei enthält den Filter "
     "\"Notizen mit Schlagwort Rezept\" – probieren Sie ihn über die Filter-Schaltfläche aus.",
     "Einführung Filter"},
    {"Erste Schritte", "Textbausteine",
     "Häufig gebrauchte Texte lassen sich als Textbaustein ablegen und mit wenigen Klicks in eine "
     "Notiz einfügen. Ein Beispiel ist der Baustein \"Gruß\".",
     "Einführung"},
    {"Arbeit\\Projekte", "Projekt Gartenhaus",
     "Angebote einholen:\n- Holz und Dachpappe\n- Fundament\n- Lieferung bis Ende März\n\n"
     "Budget: 4.500 €",
     "Projekt"},
    {"Arbeit\\Projekte", "Besprechung Quartalsplanung",
     "Teilnehmer: Frau Köhler, Herr Dürr, ich\n\nErgebnisse:\n1. Messe im Mai vorbereiten\n"
     "2. Katalog überarbeiten\n3. Nächster Termin in vier Wochen",
     "Besprechung", "15.01.2027"},
    {"Arbeit", "Telefonnummern Büro",
     "Empfang: 0211 / 55 01-0\nIT-Hilfe: 0211 / 55 01-222\nHausmeister: 0211 / 55 01-310"},
    {"Arbeit", "Reisekosten abrechnen",
     "Belege bis zum 5. des Folgemonats einreichen.\nKilometerpauschale: 0,30 € je km.", "Verwaltung",
     "31.12.2026"},
    {"Privat\\Rezepte", "Apfelkuchen nach Oma",
     "Zutaten:\n250 g Mehl\n125 g Butter\n100 g Zucker\n1 Ei\n1 kg Äpfel\n\n"
     "Boden vorbacken, Äpfel in Spalten darauflegen, 45 Minuten bei 180 °C backen.",
     "Rezept Kuchen"},
    {"Privat\\Rezepte", "Kartoffelsuppe",
     "Kartoffeln, Möhren, Lauch und Zwiebeln würfeln, in Brühe 25 Minuten köcheln lassen, "
     "mit Majoran abschmecken. Dazu passen Würstchen.",
     "Rezept Suppe"},
    {"Privat", "Geburtstage", "12.02. Tante Gerda\n03.05. Jürgen\n21.08. Lisa\n30.11. Großvater"},
    {"Privat", "Zugangsdaten WLAN",
     "Diese Notiz ist mit dem Sichtschutz versehen: ihr Inhalt wird erst nach einem Klick auf die "
     "Brille unten links angezeigt.\n\nNetz: Heimnetz\nSchlüssel: (hier eintragen)",
     "", "", true},
    {"Ideen", "Bücher, die ich lesen möchte", "- Der Zauberberg\n- Die Blechtrommel\n- Momo"},
    {"Ideen", "Urlaub an der Ostsee",
     "Ferienwohnung in Warnemünde anfragen, Fahrräder mitnehmen, Schiffsfahrt nach Hiddensee.", "Urlaub"},
};

// All sample notes carry the same fixed times so the file does not change from build to build.
const QString Stamp = QStringLiteral("20261201090000");

// Turns the literals' "\n" breaks into the notes file's LineBreak form, used for both note texts
// and the text block.
QString storedForm(const char *text)
{
    return QString::fromUtf8(text).replace(u'\n', NotesFileFormat::LineBreak);
}

} // namespace

// Takes exactly one argument, the output path; the exit code is 2 for a wrong call, 1 when saving
// fails and 0 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Aufruf: quillbox-make-sample AUSGABEDATEI\n";
        return 2;
    }

    NoteStore store;
    for (const SampleNote &sample : Notes) {
        TNotiz note;
        // IDs are drawn in array order, so the first sample gets the first ID the empty store
        // hands out.
        note.ID = store.nextId();
        note.Kategorie = QString::fromUtf8(sample.category);
        note.Stichwort = QString::fromUtf8(sample.title);
        note.Notiz = storedForm(sample.text);
        note.Schlagwort = QString::fromUtf8(sample.keywords);
        // An empty string means no resubmission; testing the first character is enough to tell.
        if (*sample.resubmission) {
            // Shown again on its day, not yet seen.
            ResubmissionEntry resubmission;
            // The literal must match dd.MM.yyyy exactly, otherwise QDate::fromString returns an
            // invalid date.
            resubmission.date =
                QDate::fromString(QString::fromLatin1(sample.resubmission), QStringLiteral("dd.MM.yyyy"));
            resubmission.action = ResubmissionEntry::PresentAgain.toString();
            note.Automation = resubmission.toField();
        }
        note.Sichtschutz = sample.isPrivate ? QStringLiteral("-1") : QStringLiteral("0");
        note.CreateTime = Stamp;
        note.LastTime = Stamp;
        // The value append returns goes straight to addToView, so every note is also listed in the
        // view, in array order.
        store.addToView(store.notes().append(note));
        // A negative index means the category is unknown, so each one is added once, at its first
        // note, with its other two fields zero and empty.
        if (store.categories().indexOf(note.Kategorie) < 0)
            store.categories().add(CategoryEntry{note.Kategorie, 0, {}});
    }
    // Only these two names go into the store's expanded list; subcategories are not included.
    store.expandedCategories() << QStringLiteral("Arbeit") << QStringLiteral("Privat");

    // Favourites, filters and text blocks are stored as single lines; the filter line is written
    // by hand with "|" between its parts and ends in an empty part.
    store.favourites().add(FavouriteEntry{QStringLiteral("Willkommen bei Quillbox"), 1}.toLine());
    store.filters() << QStringLiteral("Notizen mit Schlagwort Rezept|Schlagwort|enthält|Rezept|");
    // The block's text also goes through storedForm, so its blank line is kept as LineBreak
    // markers like note text.
    store.textBlocks().add(
        TextBlockEntry{QStringLiteral("Gruß"), storedForm("Mit freundlichen Grüßen\n\nIhr Quillbox-Team")}
            .toLine());

    // The writer saves the whole store at once; argv[1] is decoded from the local 8-bit encoding.
    const auto saved = NotesFileWriter(store).save(QString::fromLocal8Bit(argv[1]));
    if (!saved) {
        // The writer's error text goes to stderr with exit code 1, so a script can tell a failed
        // save from a wrong call (2).
        err << saved.error() << '\n';
        return 1;
    }
    return 0;
}
