#include "document/line_ends.h"

#include <QChar>
#include <QHashFunctions>
#include <algorithm>
#include <optional>
#include <utility>

namespace document {

namespace {

// Beyond this many lines added and removed the lines are paired in order instead: finding
// the common lines costs memory of the square of the edits.
constexpr int kMaxEdits = 2000;

size_t LineHash(QStringView line)
{
    return qHash(line, 0x11e5);
}

// The pairs (line of a, line of b) of a longest common subsequence of a and b, in order
// (Myers' difference algorithm); nothing when a and b differ by more than maxEdits lines.
std::optional<std::vector<std::pair<int, int>>> CommonLines(const std::vector<size_t> &a, const std::vector<size_t> &b,
                                                            int maxEdits)
{
    const int n = int(a.size()), m = int(b.size());
    const int most = std::min(n + m, maxEdits);
    // v[k + most + 1]: the furthest x reached on diagonal k = x - y.
    std::vector<int> v(2 * most + 3, 0);
    const int offset = most + 1;
    // Each step's furthest points before the step, diagonals -d..d, for the way back.
    std::vector<std::vector<int>> trace;
    for (int d = 0; d <= most; ++d) {
        trace.emplace_back(v.begin() + offset - d, v.begin() + offset + d + 1);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                    : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x < n || y < m)
                continue;
            // Back from the end: each step's run of equal lines is a run of pairs.
            std::vector<std::pair<int, int>> pairs;
            int atX = n, atY = m;
            for (int step = d; step > 0; --step) {
                const std::vector<int> &before = trace[step]; // diagonals -step..step
                const auto at = [&before, step](int diagonal) { return before[diagonal + step]; };
                const int here = atX - atY;
                const int from = (here == -step || (here != step && at(here - 1) < at(here + 1))) ? here + 1 : here - 1;
                const int fromX = at(from), fromY = fromX - from;
                // The step itself moved from (fromX, fromY) by one line; then the run.
                const int runStartX = from == here + 1 ? fromX : fromX + 1;
                while (atX > runStartX) {
                    pairs.emplace_back(--atX, --atY);
                }
                atX = fromX;
                atY = fromY;
            }
            while (atX > 0 && atY > 0)
                pairs.emplace_back(--atX, --atY);
            std::reverse(pairs.begin(), pairs.end());
            return pairs;
        }
    }
    return std::nullopt;
}

} // namespace

LineEnds ReadLineEnds(QStringView text)
{
    LineEnds lines;
    qsizetype start = 0;
    const auto endLine = [&](qsizetype end, LineEnd kind) {
        lines.hashes.push_back(LineHash(text.sliced(start, end - start)));
        lines.ends.push_back(kind);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            const bool pair = i + 1 < text.size() && text[i + 1] == u'\n';
            endLine(i, pair ? LineEnd::CrLf : LineEnd::Cr);
            i += pair ? 1 : 0;
        } else if (c == u'\n') {
            endLine(i, LineEnd::Lf);
        } else if (c == QChar::ParagraphSeparator) {
            endLine(i, LineEnd::ParagraphSeparator);
        } else {
            continue;
        }
        start = i + 1;
    }
    endLine(text.size(), LineEnd::None);
    return lines;
}

std::vector<LineEnd> MatchLineEnds(const LineEnds &earlier, QStringView text, LineEnd mainEnd)
{
    const std::vector<size_t> now = ReadLineEnds(text).hashes;
    std::vector<LineEnd> ends(now.size(), mainEnd);
    // Lines between two common ones (or the text's ends) are paired in order: the first
    // changed line takes the first replaced line's break, and so on.
    const auto pairInOrder = [&](int earlierFrom, int earlierTo, int nowFrom, int nowTo) {
        for (int i = 0; earlierFrom + i < earlierTo && nowFrom + i < nowTo; ++i)
            ends[nowFrom + i] = earlier.ends[earlierFrom + i];
    };
    const std::optional<std::vector<std::pair<int, int>>> common = CommonLines(earlier.hashes, now, kMaxEdits);
    int earlierAt = 0, nowAt = 0;
    for (const auto &[e, n] : common.value_or(std::vector<std::pair<int, int>>())) {
        pairInOrder(earlierAt, e, nowAt, n);
        ends[n] = earlier.ends[e];
        earlierAt = e + 1;
        nowAt = n + 1;
    }
    pairInOrder(earlierAt, int(earlier.ends.size()), nowAt, int(now.size()));
    for (LineEnd &end : ends) {
        if (end == LineEnd::None)
            end = mainEnd;
    }
    ends.back() = LineEnd::None;
    return ends;
}

} // namespace document
