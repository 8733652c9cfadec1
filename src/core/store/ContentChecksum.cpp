#include "ContentChecksum.h"

#include <QHash>

#include <algorithm>

namespace {

// The bytes are hashed in blocks of one size, each block's hash seeding the next one's, so that
// where the pieces handed in begin and end makes no difference.
constexpr qsizetype BlockSize = 64 * 1024;

} // namespace

void ContentChecksum::add(QByteArrayView bytes)
{
    if (!m_pending.isEmpty()) {
        const qsizetype taken = std::min(BlockSize - m_pending.size(), bytes.size());
        m_pending.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (m_pending.size() < BlockSize)
            return;
        addBlock(m_pending.constData());
        m_pending.resize(0);
    }
    for (; bytes.size() >= BlockSize; bytes = bytes.sliced(BlockSize))
        addBlock(bytes.data());
    m_pending.append(bytes);
}

quint64 ContentChecksum::value() const
{
    return qHashBits(m_pending.constData(), size_t(m_pending.size()), m_state);
}

void ContentChecksum::addBlock(const char *block)
{
    m_state = qHashBits(block, size_t(BlockSize), m_state);
}
