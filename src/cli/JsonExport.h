#pragma once

#include <QByteArray>
#include <QStringList>

class NoteStore;

// The loaded file as one JSON object: the header facts, every note in collection order with its
// values as held in memory (texts in stored form), the side lists, the texts the loader showed and
// whether loading changed anything.
QByteArray ExportJson(const NoteStore &store, const QStringList &messages);
