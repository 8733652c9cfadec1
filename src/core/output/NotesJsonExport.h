#pragma once

#include <QByteArray>
#include <QStringList>

class NoteStore;

// The loaded file as one compact JSON object, for scripts and checks: the header facts, every note
// in collection order with its values as held in memory (texts in stored form), the side lists,
// the texts the loader showed (`loaderMessages`) and whether loading changed anything.
QByteArray NotesJsonExport(const NoteStore &store, const QStringList &loaderMessages);
