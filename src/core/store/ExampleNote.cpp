#include "ExampleNote.h"

#include "FileCommandTexts.h"
#include "NoteStore.h"
#include "NotesFileFormat.h"

int CreateExampleNote(NoteStore &store)
{
    // Filled before it enters the view, so that it is listed under its title.
    TNotiz note = NoteStore::newNote();
    note.Stichwort = FileCommandTexts::ExampleTitle;
    note.Kategorie = FileCommandTexts::ExampleCategory;
    using NotesFileFormat::LineBreak;
    note.Notiz =
        FileCommandTexts::ExampleParagraph1 + LineBreak + LineBreak + FileCommandTexts::ExampleParagraph2;
    return store.addNewNote(std::move(note));
}
