#pragma once
// A composed node of the text: a scalar, a list or a mapping, shared by every alias that
// names it. The constructor's rules change a mapping's pairs in place (repeated keys
// dropped, merges flattened) as the server's reader does, so a node merged twice is
// flattened once.

#include "item_reader/place.h"
#include "item_reader/scalar_types.h"
#include "item_reader/scanner.h"

#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace item_reader {

struct Node {
    enum class Kind : quint8 { Scalar, Sequence, Mapping };
    Kind kind = Kind::Scalar;
    ScalarStyle style = ScalarStyle::Plain;
    NodeType type = NodeType::Str;  // from its tag, or resolved from its text
    bool anchored = false;
    bool tagged = false;
    bool merged = false;            // a mapping holding a "<<" key
    bool recursive = false;         // named by an alias inside itself
    enum class Built : quint8 { No, Building, Yes } built = Built::No;
    struct { qint32 line, column; } place; // where it starts, 0-based, the column in code points
    const QChar *text = nullptr;    // a scalar's text, kept by the reading (mostly the source's own)
    Node **kids = nullptr;          // a list's entries; a mapping's keys and values in turn
    qint32 textSize = 0;
    qint32 kidCount = 0;

    Place start() const { return {place.line, place.column}; }
    QString value() const { return QString::fromRawData(text, textSize); }
    std::span<Node *const> children() const { return {kids, size_t(kidCount)}; }
    qsizetype pairCount() const { return kidCount / 2; }
    Node *key(qsizetype i) const { return kids[2 * i]; }
    Node *valueAt(qsizetype i) const { return kids[2 * i + 1]; }
    // Takes children out, keeping the rest in order.
    void eraseChildren(qsizetype at, qsizetype count)
    {
        std::move(kids + at + count, kids + kidCount, kids + at);
        kidCount -= qint32(count);
    }
};

// Where the nodes' lists of children live: blocks that never move, all freed together.
class ChildLists
{
public:
    void set(Node *node, Node *const *from, qsizetype count)
    {
        if (m_used + count > m_capacity) {
            m_capacity = std::max<qsizetype>(count, kBlock);
            m_blocks.push_back(std::make_unique_for_overwrite<Node *[]>(size_t(m_capacity)));
            m_used = 0;
        }
        Node **list = m_blocks.back().get() + m_used;
        std::copy(from, from + count, list);
        m_used += count;
        node->kids = list;
        node->kidCount = qint32(count);
    }

private:
    static constexpr qsizetype kBlock = 16384;
    std::vector<std::unique_ptr<Node *[]>> m_blocks;
    qsizetype m_used = 0, m_capacity = 0;
};

} // namespace item_reader
