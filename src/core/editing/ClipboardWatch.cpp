#include "ClipboardWatch.h"

#include "EditingTexts.h"
#include "NoteCreation.h"
#include "NoteText.h"
#include "store/CurrentTimeStamp.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"

namespace {

constexpr int TitleBytes = 80;

// The longest beginning of `text` whose UTF-8 form fits into `bytes`; a character (or surrogate
// pair) that does not fit whole is left out, never cut in two.
QString utf8Beginning(const QString &text, int bytes)
{
    int used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int units = pair ? 2 : 1;
        const int size = int(text.mid(i, units).toUtf8().size());
        if (used + size > bytes)
            break;
        used += size;
        i += units;
    }
    return text.left(i);
}

} // namespace

QString ClipboardWatch::titleOf(const QString &clipboardText, int copyCounter)
{
    // A text copied from a program that ends its lines with CR LF gets the same title as one with LF.
    QString title = utf8Beginning(
        QString(clipboardText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), TitleBytes);
    title = title.left(title.indexOf(QLatin1Char('\n')));
    title = title.left(title.indexOf(NotesFileFormat::LineBreak));
    for (QChar &c : title) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    if (title.trimmed().isEmpty())
        return EditingTexts::UntitledCapture + QString::number(copyCounter);
    return title;
}

void ClipboardWatch::start(const QString &clipboardText, const std::optional<QString> &chosenCategory)
{
    // Once chosen, the category stays for every later capture of the program run.
    if (chosenCategory)
        m_chosenCategory = chosenCategory;
    m_watching = true;
    m_startNew = true;
    m_lastSeenText = clipboardText;
}

QString ClipboardWatch::category() const
{
    return m_chosenCategory.value_or(EditingTexts::CaptureCategory);
}

std::optional<ClipboardWatch::Capture> ClipboardWatch::poll(const std::optional<QString> &clipboardText,
                                                            NoteStore &store)
{
    if (!m_watching || !clipboardText || *clipboardText == m_lastSeenText)
        return std::nullopt;
    m_lastSeenText = *clipboardText;
    return capture(*clipboardText, store);
}

ClipboardWatch::Capture ClipboardWatch::capture(const QString &text, NoteStore &store)
{
    Capture done;
    const bool intoCaptureNote =
        m_oneNoteMode && !m_startNew && m_captureNote >= 0 && m_captureNote < store.notes().count();
    if (intoCaptureNote) {
        TNotiz &note = store.notes()[m_captureNote];
        note.Notiz = StoredLineText(text);
        note.LastTime = CurrentTimeStamp();
        done.noteIndex = m_captureNote;
    } else {
        m_startNew = false;
        TNotiz note = NoteCreation::newRecord(category(), titleOf(text, m_copyCounter));
        note.Notiz = StoredLineText(text);
        ++m_copyCounter;
        m_captureNote = store.addNewNote(std::move(note));
        done.noteIndex = m_captureNote;
        done.created = true;
    }
    if (store.categories().indexOf(EditingTexts::CaptureCategory) < 0) {
        store.categories().add({EditingTexts::CaptureCategory, EditingTexts::CaptureCategoryIcon, {}});
        done.categoryCreated = true;
    }
    store.reportChange();
    return done;
}
