#pragma once

#include <QString>

class DesktopOpener;
class Interaction;

// What the browser shows when the note holds no address: the home page of a search engine that
// neither tracks nor profiles its users.
inline const QString WebSearchStartPage = QStringLiteral("https://duckduckgo.com/");

// The web address of a note: a selection that starts like an address is taken whole; otherwise the
// first "http://" or "https://" in the text, or failing that the first "www.", up to the next
// blank or line break and at most 255 characters. Empty when there is none.
QString WebAddressInNote(const QString &text, const QString &selection);

// The web button: opens the note's address with the browser of the settings, asking first
// whether to start the browser anyway when the note has none.
void OpenNoteWebAddress(Interaction &ui, DesktopOpener &opener, const QString &browser, const QString &text,
                        const QString &selection);
