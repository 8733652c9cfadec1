#pragma once

#include "TNotiz.h"

#include <QSet>
#include <QString>

// Equal texts held as one copy: categories and the privacy flag repeat across thousands of notes,
// and every note read from a file would otherwise hold a copy of its own.
class SharedTexts
{
public:
    // The note's repeating texts become the copies of equal texts met before.
    void shareTextsOf(TNotiz &note);

private:
    void share(QString &text);

    QSet<QString> m_texts;
};
