/*
 * Links a saved capture to a note, stamps the note with the current time and reports the store
 * changed. It returns the link's place.
 */
#include "CaptureLink.h"

#include "NotePictureLinks.h"
#include "store/CurrentTimeStamp.h"
#include "store/NoteStore.h"

int LinkCapturedPicture(NoteStore &store, int index, const QString &path)
{
    const int place = NotePictureLinks(store, index).addUnlessLinked(path);
    store.notes()[index].LastTime = CurrentTimeStamp();
    store.reportChange();
    return place;
}
