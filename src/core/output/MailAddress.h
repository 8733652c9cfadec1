#pragma once

#include <QString>

struct MailMessage;

// The "mailto:" address of a mail (RFC 6068): the To addresses, then the parameters cc, bcc,
// subject, body and one attach per file, in this order, the first introduced by "?", the others by
// "&". Every value is percent-encoded from its UTF-8 form, so blanks, line breaks, "&", "?", "#",
// "%" and umlauts arrive as typed; only the unreserved characters stay, and "@" in addresses.
// Recipients are separated by ",". The subject is left out only when it is empty and the mail has
// neither CC nor BCC; the body is left out when empty. Line breaks of the body become CR LF, as
// the standard asks.
QString MailtoAddress(const MailMessage &message);
