#pragma once
// The names nearest to a mistyped one, by edit distance.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace game {

// A name as compared and as shown.
struct Candidate {
    QString key;
    QString shown;
};

// Levenshtein distance between a and b; any distance above `bound` is given as bound + 1,
// found without filling the whole table.
int EditDistance(QStringView a, QStringView b, int bound);

// One key's distance to many names, as EditDistance gives it. A key of up to 64 characters
// is compared a machine word at a time (Myers' bit-parallel algorithm): a name costs one
// step per character instead of a row of the table, which matters when a text holds
// thousands of unknown names, each compared with every name of the game. The key's text
// must outlive it.
class KeyDistance
{
public:
    explicit KeyDistance(QStringView key);

    // EditDistance(key, name, bound).
    int to(QStringView name, int bound) const;
    // The key's distance to the nearest start of name (name's first n characters, for any
    // n), as bounded as `to`: what a name offered while it is typed is judged by.
    int toStartOf(QStringView name, int bound) const;

private:
    quint64 positions(char16_t c) const;
    // The key's distance to name, or with nearestStart to name's nearest start.
    int walk(QStringView name, bool nearestStart) const;

    QStringView m_key;
    std::array<quint64, 128> m_ascii{}; // bit i: the key's character i is this one
    std::vector<std::pair<char16_t, quint64>> m_others;
};

// The shown names of up to `count` candidates whose keys are nearest to `key`, nearest first
// (equally near ones in the candidates' order), each shown name once. Left out: any further
// than a typing slip (more than a third of the key's length, and never less than 2), and
// any more than one edit further than the nearest.
QStringList NearestNames(QStringView key, const std::vector<Candidate> &candidates, int count = 3);

} // namespace game
