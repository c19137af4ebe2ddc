/*
 * Computes bounded edit distances for suggesting names. EditDistance fills the table one row at a
 * time and stops once a whole row exceeds the bound. KeyDistance prepares a key once as a bit mask
 * per character, so that walk advances a whole column of the table for each character of a name.
 * NearestNames builds one KeyDistance for the key and ranks every candidate with it. Keys longer
 * than 64 characters, and empty keys, go to EditDistance instead.
 */
#include "nearest_names.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace game {

int EditDistance(QStringView a, QStringView b, int bound)
{
    // The distance is never less than the length difference, so too large a gap answers without a
    // table.
    if (std::abs(a.size() - b.size()) > bound)
        return bound + 1;
    // One row of the table at a time; a row whose every cell is past the bound ends it.
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // diagonal keeps the previous row's cell j-1 before the loop overwrites it.
        int diagonal = row[0];
        row[0] = int(i);
        int smallest = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            // Deletion, insertion, and substitution or match, in that order.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            smallest = std::min(smallest, row[j]);
        }
        // A row's smallest cell never falls in later rows, so once it exceeds the bound the final
        // distance must too.
        if (smallest > bound)
            return bound + 1;
    }
    // Example: "sharpnes" to "sharpness" with bound 2 gives 1.
    return std::min(row[b.size()], bound + 1);
}

namespace {

constexpr qsizetype kWordBits = 64;

} // namespace

KeyDistance::KeyDistance(QStringView key)
    : m_key(key)
{
    // Only 64 positions fit in a machine word.
    if (key.size() > kWordBits)
        return; // compared by EditDistance
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        const quint64 bit = quint64(1) << i;
        // ASCII characters are found through the array; any other goes in a short list searched
        // linearly.
        if (c < m_ascii.size()) {
            m_ascii[c] |= bit;
            continue;
        }
        const auto other = std::find_if(m_others.begin(), m_others.end(), [c](const auto &o) { return o.first == c; });
        if (other != m_others.end())
            other->second |= bit;
        else
            m_others.emplace_back(c, bit);
    }
}

quint64 KeyDistance::positions(char16_t c) const
{
    if (c < m_ascii.size())
        return m_ascii[c];
    for (const auto &[character, bits] : m_others)
        if (character == c)
            return bits;
    return 0;
}

int KeyDistance::to(QStringView name, int bound) const
{
    const qsizetype m = m_key.size();
    // An empty key has no last row for walk to follow, so it goes to EditDistance with the long
    // keys.
    if (m > kWordBits || m == 0)
        return EditDistance(m_key, name, bound);
    if (std::abs(m - name.size()) > bound)
        return bound + 1;
    // walk itself has no bound; the result is clamped so it reads like EditDistance's.
    return std::min(walk(name, false), bound + 1);
}

int KeyDistance::toStartOf(QStringView name, int bound) const
{
    const qsizetype m = m_key.size();
    if (m > kWordBits || m == 0) {
        int best = bound + 1;
        // Only prefixes whose length is within the bound of the key's can be within the bound.
        for (qsizetype length = std::max<qsizetype>(0, m - bound); length <= std::min(name.size(), m + bound); ++length)
            best = std::min(best, EditDistance(m_key, name.first(length), bound));
        return best;
    }
    // Characters past m + bound cannot bring a prefix within the bound, so the name is cut there.
    return std::min(walk(name.first(std::min(name.size(), m + bound)), true), bound + 1);
}

int KeyDistance::walk(QStringView name, bool nearestStart) const
{
    // Column by column of the table (one per character of name), the vertical differences
    // of the key's column as two bit sets, +1 (pv) and -1 (mv); `distance` follows the
    // column's last cell: the key's distance to the part of name read so far. The top row
    // counts 0, 1, 2…: a +1 enters from below each time.
    const qsizetype m = m_key.size();
    quint64 pv = ~quint64(0);
    quint64 mv = 0;
    const quint64 last = quint64(1) << (m - 1);
    // Before any character of name is read, the distance is the key's length: every key character
    // is deleted.
    int distance = int(m);
    int nearest = distance;
    for (const QChar ch : name) {
        const quint64 eq = positions(ch.unicode());
        const quint64 xv = eq | mv;
        // The addition carries a match down the column through runs of +1 differences, which lets
        // one word operation stand in for a whole column.
        const quint64 xh = (((eq & pv) + pv) ^ pv) | eq;
        quint64 ph = mv | ~(xh | pv);
        quint64 mh = pv & xh;
        // The last cell moves by the horizontal difference in the key's last row.
        if (ph & last)
            ++distance;
        else if (mh & last)
            --distance;
        nearest = std::min(nearest, distance);
        ph = (ph << 1) | 1;
        mh <<= 1;
        pv = mh | ~(xv | ph);
        mv = ph & xv;
    }
    return nearestStart ? nearest : distance;
}

QStringList NearestNames(QStringView key, const std::vector<Candidate> &candidates, int count)
{
    // Example: a 12-character key allows 4 edits; a 5-character key allows 2.
    const int bound = std::max<int>(2, int(key.size() / 3));
    const KeyDistance fromKey(key);
    std::vector<std::pair<int, size_t>> near; // distance, candidate
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int distance = fromKey.to(candidates[i].key, bound);
        if (distance <= bound)
            near.emplace_back(distance, i);
    }
    // The stable sort keeps equally near candidates in their given order.
    std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList nearest;
    for (const auto &[distance, i] : near) {
        // Example: with the nearest at distance 1, those at 2 are still offered and the first at 3
        // stops the list.
        if (nearest.size() == count || distance > near.front().first + 1)
            break;
        // Several candidates may share one shown name; it is listed once.
        if (!nearest.contains(candidates[i].shown))
            nearest.append(candidates[i].shown);
    }
    return nearest;
}

} // namespace game
