#include "store/ContentChecksum.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

quint64 inPieces(const QByteArray &bytes, qsizetype pieceSize)
{
    ContentChecksum checksum;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        checksum.add(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    return checksum.value();
}

} // namespace

TEST(ContentChecksum, DependsOnTheBytesAloneNotOnThePiecesTheyCameIn)
{
    QByteArray bytes(300'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + i / 7);
    const quint64 whole = inPieces(bytes, bytes.size());
    // Pieces smaller and larger than the checksum's own blocks, and ones that straddle them.
    for (const qsizetype pieceSize :
         {qsizetype(1) << 20, qsizetype(65'535), qsizetype(65'537), qsizetype(4'093)}) {
        SCOPED_TRACE(pieceSize);
        EXPECT_EQ(inPieces(bytes, pieceSize), whole);
    }

    // One byte changed anywhere, in a full block or in the rest, changes it.
    for (const qsizetype at : {qsizetype(0), qsizetype(70'000), bytes.size() - 1}) {
        SCOPED_TRACE(at);
        QByteArray changed = bytes;
        changed[at] = char(changed[at] ^ 1);
        EXPECT_NE(inPieces(changed, bytes.size()), whole);
    }
}
