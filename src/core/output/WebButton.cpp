/*
 * Finds a web address in a note's text or selection and opens it in the configured browser. When
 * none is found and the user agrees, it opens a search start page instead.
 */
#include "WebButton.h"

#include "DesktopOpener.h"
#include "DesktopTexts.h"
#include "Interaction.h"

#include <algorithm>

namespace {

constexpr int MaximumAddressLength = 255;

// The first web address start in the text, secure or not, or -1.
qsizetype firstSchemeAddress(const QString &text)
{
    const qsizetype plain = text.indexOf(QLatin1String("http://"));
    const qsizetype secure = text.indexOf(QLatin1String("https://"));
    // A missing scheme has index -1, so the larger index is the one found, or -1 when both are
    // missing; otherwise the earlier one wins.
    if (plain < 0 || secure < 0)
        return std::max(plain, secure);
    return std::min(plain, secure);
}

} // namespace

QString WebAddressInNote(const QString &text, const QString &selection)
{
    if (selection.startsWith(QLatin1String("http")) || selection.startsWith(QLatin1String("www.")))
        return selection;
    qsizetype start = firstSchemeAddress(text);
    if (start < 0)
        start = text.indexOf(QLatin1String("www."));
    if (start < 0)
        return {};
    const QString address = text.mid(start, MaximumAddressLength);
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return address.left(i);
    }
    return address;
}

void OpenNoteWebAddress(Interaction &ui, DesktopOpener &opener, const QString &browser, const QString &text,
                        const QString &selection)
{
    if (browser.trimmed().isEmpty()) {
        ui.inform(DesktopTexts::NoBrowserSet);
        return;
    }
    QString address = WebAddressInNote(text, selection);
    if (address.isEmpty()) {
        if (ui.ask(DesktopTexts::NoWebAddressInNote, Interaction::Buttons::YesNo,
                   Interaction::Icon::Question) != Interaction::Answer::Yes)
            return;
        address = WebSearchStartPage;
    }
    opener.openDocument(address, browser);
}
