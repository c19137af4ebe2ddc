#pragma once
// What the server's constructor does with the composed document before anything is read
// from it: builds every node once, depth first in text order, refusing unknown tags, values
// their type cannot be built from and merges of anything but mappings; drops a mapping's
// repeated keys (the last one wins) and flattens its "<<" merges in place. Throws YamlStop.

#include "item_reader/node.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <stop_token>

namespace item_reader {

// Whether the configuration of servers from 1.18.1 makes a value a section of its own.
bool IsSection(const Node *value);

class Construction
{
public:
    Construction(ChildLists &childLists, std::function<QString(const Node *)> unknownTag, std::stop_token stop)
        : m_childLists(childLists), m_unknownTag(std::move(unknownTag)), m_stop(std::move(stop))
    {
    }

    void build(Node *node);
    // The way of servers from 1.18.1: a mapping is made a section, not a value: its merges
    // flattened and repeated keys dropped, each key built, a value that is a mapping made a
    // section in turn (its own tag never looked at), any other value built.
    void buildSections(Node *mapping);
    // A key's form for comparing keys as the server does; nothing: equal to no other.
    std::optional<QString> keyForm(Node *key);

private:
    void flatten(Node *mapping);
    void dropRepeatedKeys(Node *mapping);
    void merge(Node *mapping, bool preferred, QHash<QString, qsizetype> &index, std::vector<Node *> &pairs);
    void tick();

    ChildLists &m_childLists;
    std::function<QString(const Node *)> m_unknownTag;
    std::stop_token m_stop;
    qsizetype m_steps = 0;
    QHash<const Node *, std::optional<QString>> m_forms;
    std::vector<const Node *> m_merging;
    QSet<const Node *> m_sectionsBuilding;
};

} // namespace item_reader
