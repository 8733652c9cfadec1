#pragma once

#include "app/Result.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

class NoteStore;

// Makes a realistic notes file of any size, the same bytes every time for the same arguments:
// German titles, 200 categories up to four levels deep, texts of 0.1 to 5 KB (mostly short, about
// 1 KB on average) with umlauts and line breaks, some file and picture links, resubmissions and
// notes in the paper bin. The password variant protects the file and makes 5% of the notes private
// (their texts scrambled).
class NotesFileGenerator
{
public:
    static inline const QString Password = QStringLiteral("Geheimnis");

    explicit NotesFileGenerator(bool withPassword = false) : m_withPassword(withPassword) {}

    void fill(NoteStore &store, int noteCount);
    Status write(const QString &fileName, int noteCount);
    // A file of no notes and `categoryCount` categories three levels deep, a quarter of them
    // expanded, whose category lines stand in no order: as a file written by another program, or
    // edited by hand, may hold them.
    Status writeCategories(const QString &fileName, int categoryCount);

private:
    std::uint64_t below(std::uint64_t bound) { return m_random() % bound; }
    bool chance(int percent) { return int(below(100)) < percent; }
    template <std::size_t N> const char *pick(const char *const (&words)[N]) { return words[below(N)]; }

    QString title();
    QString text();
    QString stamp();
    QString date();
    void makeCategories(NoteStore &store);
    void makeManyCategories(NoteStore &store, int count);
    Status shuffleCategoryLines(const QString &fileName);

    bool m_withPassword;
    std::mt19937_64 m_random{20240611};
    QStringList m_categories;
};
