#pragma once

#include <QString>

#include <optional>

class NoteStore;

// The clipboard capture: while it watches, every new text on the clipboard becomes a note (or, in
// one-note mode, the text of the note of the first capture). Lives for the program run.
class ClipboardWatch
{
public:
    // What a capture did, for the window to show.
    struct Capture
    {
        int noteIndex = -1;
        bool created = false;          // a new note, not a new text of the capture note
        bool categoryCreated = false;  // the category of captured texts had to be added
    };

    // The title of a captured text: its first line, cut to 80 bytes without splitting a character,
    // control characters as blanks; "Kopie Nr " + counter when nothing is left of it.
    static QString titleOf(const QString &clipboardText, int copyCounter);

    // Starts watching; the text now on the clipboard is not captured. A capture started from the
    // category tree goes into that category from now on.
    void start(const QString &clipboardText, const std::optional<QString> &chosenCategory = std::nullopt);
    void stop() { m_watching = false; }
    // The file of the capture note was closed: the next capture makes a new note.
    void forgetCaptureNote() { m_captureNote = -1; }
    bool isWatching() const { return m_watching; }

    bool oneNoteMode() const { return m_oneNoteMode; }
    void setOneNoteMode(bool on) { m_oneNoteMode = on; }
    // The category captured notes go to.
    QString category() const;
    bool hasChosenCategory() const { return m_chosenCategory.has_value(); }

    // One look at the clipboard: captures its text when watching and the text differs from the
    // one seen last. `clipboardText` is nothing when the clipboard holds no text.
    std::optional<Capture> poll(const std::optional<QString> &clipboardText, NoteStore &store);

private:
    Capture capture(const QString &text, NoteStore &store);

    bool m_watching = false;
    bool m_startNew = false;
    bool m_oneNoteMode = false;
    std::optional<QString> m_chosenCategory;
    QString m_lastSeenText;
    int m_captureNote = -1;
    int m_copyCounter = 0;
};
