#include "CollationKeys.h"

#include <QByteArray>

#include <unicode/ucol.h>

#include <new>

namespace {

UCollator *openCollator(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return nullptr;
    // The locale as ICU names it, with the script where the tag has one ("sr_Latn").
    const QByteArray name = locale.bcp47Name().replace(u'-', u'_').toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    // Accents count, letter case does not; punctuation and blanks are compared like letters.
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

} // namespace

CollationKeys::CollationKeys(const QLocale &locale) : m_collator(openCollator(locale)) {}

CollationKeys::CollationKeys(const CollationKeys &other)
{
    if (!other.m_collator)
        return;
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_clone(other.m_collator, &status);
    if (U_FAILURE(status))
        throw std::bad_alloc();
}

CollationKeys::~CollationKeys()
{
    if (m_collator)
        ucol_close(m_collator);
}

void CollationKeys::append(QStringView text, std::vector<char> &out) const
{
    const std::size_t start = out.size();
    if (!m_collator) {
        const QByteArray utf8 = text.toUtf8();
        // strcmp ends at the first 0 byte, as QCollatorSortKey does for such a text.
        out.insert(out.end(), utf8.constData(), utf8.constData() + qstrlen(utf8.constData()) + 1);
        return;
    }
    // Most keys are shorter than this guess; a longer one is made again with the room it asked for.
    std::size_t room = 16 + std::size_t(text.size()) * 2;
    for (;;) {
        out.resize(start + room);
        const int32_t length =
            ucol_getSortKey(m_collator, text.utf16(), int32_t(text.size()),
                            reinterpret_cast<uint8_t *>(out.data() + start), int32_t(room));
        if (length <= 0) { // ICU could not make it: an empty key
            out.resize(start);
            out.push_back('\0');
            return;
        }
        if (std::size_t(length) <= room) {
            out.resize(start + std::size_t(length)); // the length counts the closing 0
            return;
        }
        room = std::size_t(length);
    }
}
