#pragma once
// The names nearest to a mistyped one, by edit distance.

#include <QString>
#include <QStringList>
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

// The shown names of up to `count` candidates whose keys are nearest to `key`, nearest first
// (equally near ones in the candidates' order), each shown name once. Left out: any further
// than a typing slip (more than a third of the key's length, and never less than 2), and
// any more than one edit further than the nearest.
QStringList NearestNames(QStringView key, const std::vector<Candidate> &candidates, int count = 3);

} // namespace game
