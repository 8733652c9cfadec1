#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The arguments of quillbox-cli: one command with its files, and the options.
struct CommandLine
{
    enum class Command { Help, Version, Info, ExportJson, Resave, Links, Export, Import, Print };

    Command command = Command::Help;
    QStringList files;
    bool answerYes = false;
    QString passwordFile;
    bool sizes = false; // links: the disk space of the linked files instead of the lost links
    // export and import of delimited text
    QString scheme;                 // export: the scheme file
    QString delimiter;              // semicolon, comma, tab, bel or csv; empty: the default
    QString category;               // export: the view; import: the category of every note
    QString map;                    // import: FIELD=N[+N…][,FIELD=N…]
    std::optional<bool> skipFirst;  // import: whether the first line names the columns
    // print: the note-list printout as a PDF (the view from `category`)
    QString pdf;                     // the PDF written
    QString layout;                  // "A4" (default) or "A5"
    QString marked;                  // a marks file: only the notes it lists
    std::optional<QString> headline; // else the headline of the settings

    // nullopt, with `error` set, when the arguments do not make a call.
    static std::optional<CommandLine> parse(const QStringList &arguments, QString &error);
    static QString usage();
};
