#pragma once

class CategoryList;
class NoteCollection;

// Adds to the list the category of every live note that the list lacks (not "*.* Alle", not the
// empty path), with the sub-category icon when the path has several levels. True when at least
// one entry was added.
bool CollectNoteCategories(CategoryList &list, const NoteCollection &notes);
