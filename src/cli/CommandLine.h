#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The arguments of quillbox-cli: one command with its files, and the options.
struct CommandLine
{
    enum class Command { Help, Version, Info, ExportJson, Resave, Links };

    Command command = Command::Help;
    QStringList files;
    bool answerYes = false;
    QString passwordFile;
    bool sizes = false; // links: the disk space of the linked files instead of the lost links

    // nullopt, with `error` set, when the arguments do not make a call.
    static std::optional<CommandLine> parse(const QStringList &arguments, QString &error);
    static QString usage();
};
