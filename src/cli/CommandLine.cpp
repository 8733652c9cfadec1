/*
 * Turns quillbox-cli's arguments into a CommandLine in two passes: a loop sorts the options, with
 * any value they take, from plain words, then the first word picks the command and the checks that
 * follow decide whether the whole makes a call. The two lookup functions map an option name to the
 * field of `line` its value goes into, so an option that takes a value needs only one line there.
 * usage returns the help text for the user.
 */
#include "CommandLine.h"

namespace {

// The options of export and import that take a value.
QString *exchangeValueOption(CommandLine &line, const QString &argument)
{
    if (argument == u"--scheme")
        return &line.scheme;
    if (argument == u"--delimiter")
        return &line.delimiter;
    if (argument == u"--category")
        return &line.category;
    if (argument == u"--map")
        return &line.map;
    // nullptr tells valueOption, and through it parse, that the argument is no value option of
    // export or import.
    return nullptr;
}

// Every option that takes a value: those of export and import, and those of print.
QString *valueOption(CommandLine &line, const QString &argument)
{
    // The pointer aims into `line` itself, so parse writes the following argument straight into
    // that field.
    if (QString *value = exchangeValueOption(line, argument))
        return value;
    if (argument == u"--pdf")
        return &line.pdf;
    if (argument == u"--layout")
        return &line.layout;
    if (argument == u"--marked")
        return &line.marked;
    // emplace makes the optional hold a fresh empty string, so a later --headline replaces an
    // earlier one and a given --headline counts as set even with an empty value.
    if (argument == u"--headline")
        return &line.headline.emplace();
    return nullptr;
}

} // namespace

std::optional<CommandLine> CommandLine::parse(const QStringList &arguments, QString &error)
{
    CommandLine line;
    QStringList words;
    // Index 0 is skipped, as in an argument list whose first entry names the program.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // --help and --version end parsing at once, so "info --help --bogus" yields Help, while
        // "--bogus --help" fails first on the unknown option.
        if (argument == u"--help" || argument == u"-h") {
            line.command = Command::Help;
            return line;
        }
        if (argument == u"--version") {
            line.command = Command::Version;
            return line;
        }
        if (argument == u"--yes") {
            line.answerYes = true;
        } else if (argument == u"--sizes") {
            line.sizes = true;
        } else if (argument == u"--password-file") {
            // The value is whatever argument follows, even one beginning with --; only a missing
            // one is an error.
            if (++i == arguments.size()) {
                error = QStringLiteral("Nach --password-file fehlt der Dateiname.");
                return std::nullopt;
            }
            line.passwordFile = arguments[i];
        } else if (QString *value = valueOption(line, argument)) {
            if (++i == arguments.size()) {
                error = QStringLiteral("Nach %1 fehlt der Wert.").arg(argument);
                return std::nullopt;
            }
            *value = arguments[i];
        } else if (argument == u"--skip-first" || argument == u"--no-skip-first") {
            // The last of the two given wins; with neither, skipFirst stays nullopt and runImport
            // decides from the first line.
            line.skipFirst = argument == u"--skip-first";
        } else if (argument.startsWith(u"--")) {
            error = QStringLiteral("Unbekannte Option: %1").arg(argument);
            return std::nullopt;
        } else {
            words << argument;
        }
    }
    // Options alone make no call, because the command is itself a word.
    if (words.isEmpty()) {
        error = QStringLiteral("Es fehlt ein Befehl.");
        return std::nullopt;
    }

    // The first word is the command and the remaining words must be its files; fileCount is how
    // many each command needs.
    const QString command = words.takeFirst();
    int fileCount = 1;
    if (command == u"info") {
        line.command = Command::Info;
    } else if (command == u"export-json") {
        line.command = Command::ExportJson;
    } else if (command == u"links") {
        line.command = Command::Links;
    } else if (command == u"resave") {
        line.command = Command::Resave;
        fileCount = 2;
    } else if (command == u"export" || command == u"import") {
        line.command = command == u"export" ? Command::Export : Command::Import;
        fileCount = 2;
    } else if (command == u"print") {
        line.command = Command::Print;
    } else {
        error = QStringLiteral("Unbekannter Befehl: %1").arg(command);
        return std::nullopt;
    }
    // Apart from --sizes, options are not checked against the command here, so --pdf given with
    // info passes this function.
    if (line.sizes && line.command != Command::Links) {
        error = QStringLiteral("--sizes gilt nur für den Befehl links.");
        return std::nullopt;
    }
    if (line.command == Command::Import && line.map.isEmpty()) {
        error = QStringLiteral("import erwartet --map.");
        return std::nullopt;
    }
    if (line.command == Command::Print && line.pdf.isEmpty()) {
        error = QStringLiteral("print erwartet --pdf AUSGABE.");
        return std::nullopt;
    }
    // The layout is checked whatever the command and compared exactly, so "a4" is refused.
    if (!line.layout.isEmpty() && line.layout != u"A4" && line.layout != u"A5") {
        error = QStringLiteral("--layout ist A4 oder A5.");
        return std::nullopt;
    }
    // Example: "resave a.dbqbx b.dbqbx" leaves two words as needed, while "info a b" fails with
    // "info erwartet 1 Dateinamen.".
    if (words.size() != fileCount) {
        error = QStringLiteral("%1 erwartet %2 Dateinamen.").arg(command).arg(fileCount);
        return std::nullopt;
    }
    line.files = words;
    return line;
}

QString CommandLine::usage()
{
    // The exit values named at the end are those of ExitCode in ExchangeCommands.cpp.
    return QStringLiteral(
        "Aufruf: quillbox-cli [Optionen] BEFEHL DATEI...\n"
        "\n"
        "Befehle:\n"
        "  info DATEI               Dateiversion, Produktkennung, Plattform, Zahl der Notizen,\n"
        "                           Passwortschutz und Verschlüsselung der ganzen Datei\n"
        "  export-json DATEI        die geladene Datei als ein JSON-Objekt auf der Standardausgabe\n"
        "  links DATEI              jede Datei- und Bildverknüpfung, deren Datei fehlt (ID,\n"
        "                           Stichwort, Pfad), und ihre Anzahl\n"
        "  links --sizes DATEI      den Speicherplatz der verknüpften Dateien und Bilder\n"
        "                           (info, export-json und links lesen nur und ändern keine Datei)\n"
        "  resave EINGABE AUSGABE   EINGABE laden wie das Programm (mit Kopie \"-alt\" älterer\n"
        "                           Versionen) und im aktuellen Format als AUSGABE speichern\n"
        "  export DATEI AUSGABE     die Notizen einer Ansicht (--category, sonst \"*.* Alle\") als\n"
        "                           Textdatei mit Trennzeichen: alle Felder oder die eines Schemas\n"
        "                           (--scheme DATEI.epf)\n"
        "  import DATEI EINGABE --map FELD=N[+N...][,FELD=N...]\n"
        "                           die Zeilen von EINGABE als neue Notizen anhängen (Spalten ab 1)\n"
        "                           und DATEI speichern; --category gibt allen die Kategorie,\n"
        "                           --skip-first/--no-skip-first: erste Zeile mit Spaltennamen\n"
        "  print DATEI --pdf AUSGABE die Notizenliste einer Ansicht (--category, sonst \"*.* Alle\")\n"
        "                           als PDF, Seite für Seite wie in der Vorschau, ohne Drucker;\n"
        "                           --layout A4|A5, --marked DATEI.MAK nur die dort gelisteten\n"
        "                           Notizen, --headline TEXT die Überschrift\n"
        "\n"
        "Optionen:\n"
        "  --yes                    Fragen beim Laden und Speichern mit Ja beantworten (sonst\n"
        "                           Nein, oder am Terminal nachfragen)\n"
        "  --password-file DATEI    das Passwort einer verschlüsselten Datei aus der ersten Zeile\n"
        "                           von DATEI (sonst wird am Terminal danach gefragt)\n"
        "  --delimiter ART          semicolon (Vorgabe), comma, tab, bel oder csv (RFC 4180, UTF-8)\n"
        "  --version                die Programmversion zeigen\n"
        "  --help                   diese Hilfe zeigen\n"
        "\n"
        "Rückgabewert: 0 Erfolg, 1 die Datei konnte nicht geladen oder gespeichert werden,\n"
        "2 falscher Aufruf.\n");
}
