#pragma once

#include <QIcon>
#include <QString>
#include <QVector>

// The user's own category icons: a bitmap file that is a row of 16 × 16 pictures, white standing
// for transparent. The file is "quillbox.icl" in the icon directory of the options; the program
// keeps a copy in its data directory and uses that copy while the original is not reachable.
class IconStrip
{
public:
    static constexpr int PieceSize = 16;
    static inline const QString FileName = QStringLiteral("quillbox.icl");
    static inline const QString LocalCopyName = QStringLiteral("quillbox-temp.icl");

    // The pieces from the left; nothing when the file cannot be read as a picture.
    static QVector<QIcon> load(const QString &path);

    // Loads the strip from the icon directory, or the local copy when the directory has none, and
    // refreshes the local copy from the icon directory. Nothing of this ever stops the start.
    static QVector<QIcon> loadUserIcons(const QString &iconDirectory, const QString &programDataDirectory);
};
