#include "nearest_names.h"

#include <algorithm>
#include <vector>

namespace game {

int EditDistance(QStringView a, QStringView b, int bound)
{
    if (std::abs(a.size() - b.size()) > bound)
        return bound + 1;
    // One row of the table at a time; a row whose every cell is past the bound ends it.
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int smallest = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            smallest = std::min(smallest, row[j]);
        }
        if (smallest > bound)
            return bound + 1;
    }
    return std::min(row[b.size()], bound + 1);
}

QStringList NearestNames(QStringView key, const std::vector<Candidate> &candidates, int count)
{
    const int bound = std::max<int>(2, int(key.size() / 3));
    std::vector<std::pair<int, size_t>> near; // distance, candidate
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int distance = EditDistance(key, candidates[i].key, bound);
        if (distance <= bound)
            near.emplace_back(distance, i);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList nearest;
    for (const auto &[distance, i] : near) {
        if (nearest.size() == count || distance > near.front().first + 1)
            break;
        if (!nearest.contains(candidates[i].shown))
            nearest.append(candidates[i].shown);
    }
    return nearest;
}

} // namespace game
