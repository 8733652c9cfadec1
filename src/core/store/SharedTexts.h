#pragma once

#include "TNotiz.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

// Equal texts held as one copy: categories and the privacy flag repeat across thousands of notes,
// and every note read from a file would otherwise hold a copy of its own.
//
// Reading a file shares in two steps. Each thread that turns lines into notes takes these fields
// from its own SharedTexts by their bytes (fromBytes), so that a text met before is neither
// decoded nor allocated again. The thread that keeps the notes then lets all of them share one copy
// per text (shareTextsOf); it meets the few copies of the converting threads again and again and
// knows them by their address.
class SharedTexts
{
public:
    // Whether the field is one whose texts repeat.
    static bool isRepeating(NoteField field)
    {
        return field == NoteField::Kategorie || field == NoteField::Sichtschutz;
    }

    // The text `bytes` stand for: the copy these bytes gave before, or `decode(bytes)`, kept.
    QString fromBytes(QByteArrayView bytes, const std::function<QString(QByteArrayView)> &decode);
    // The copy of an equal text met before, or `text`, kept.
    QString fromText(QString text);
    // The note's repeating texts become the copies of equal texts met before.
    void shareTextsOf(TNotiz &note);

private:
    void share(QString &text);

    QSet<QString> m_texts;
    QHash<QByteArray, QString> m_byBytes;
    // Copies someone else holds as well, by their address, with the copy each stands for here. The
    // copy is kept alive with it, so that its address cannot come to stand for another text.
    QHash<const QChar *, std::pair<QString, QString>> m_byAddress;
};
