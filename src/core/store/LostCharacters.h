#pragma once

#include <QString>
#include <QStringView>

// Collects the characters that could not be kept (by scrambling, say), each once, in order of
// first appearance; a character beyond the BMP counts as one.
class LostCharacters
{
public:
    void add(QStringView characters);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
