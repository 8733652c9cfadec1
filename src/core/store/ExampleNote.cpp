#include "ExampleNote.h"

#include "CurrentTimeStamp.h"
#include "FileCommandTexts.h"
#include "NoteStore.h"
#include "NotesFileFormat.h"

int CreateExampleNote(NoteStore &store)
{
    // Filled before it enters the view, so that it is listed under its title.
    TNotiz note;
    note.ID = store.nextId();
    note.CreateTime = CurrentTimeStamp();
    note.LastTime = note.CreateTime;
    note.Stichwort = FileCommandTexts::ExampleTitle;
    note.Kategorie = FileCommandTexts::ExampleCategory;
    const QChar lineBreak(NotesFileFormat::ListSeparator);
    note.Notiz =
        FileCommandTexts::ExampleParagraph1 + lineBreak + lineBreak + FileCommandTexts::ExampleParagraph2;
    const int index = store.notes().append(std::move(note));
    store.addToView(index);
    return index;
}
