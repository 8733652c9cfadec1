#pragma once

#include <QString>

#include <optional>

// Old program versions stored some note texts as Rich Text. RtfToText keeps the characters and
// line breaks (CR LF) of such a text and drops all formatting. A text that does not start with
// "{\rtf" or whose braces do not balance is returned unchanged; nullopt when the text cannot be
// converted (a "\'" escape without two hexadecimal digits, or nesting too deep to be a real
// formatted text), in which case the caller keeps the original.
std::optional<QString> RtfToText(const QString &text);
