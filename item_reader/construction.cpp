#include "item_reader/construction.h"

#include "item_reader/stop_check.h"
#include "item_reader/yaml_stop.h"

#include <QVarLengthArray>
#include <algorithm>

namespace item_reader {

namespace {

[[noreturn]] void Stop(StopKind kind, const Node *node, const QString &name = {})
{
    throw YamlStop{kind, node->start(), 0, name, false};
}

} // namespace

namespace {

// Whether a node is, or holds, a list or mapping that holds itself.
bool HoldsItself(const Node *node)
{
    if (node->kind == Node::Kind::Scalar)
        return false;
    QSet<const Node *> seen;
    std::vector<const Node *> next{node};
    while (!next.empty()) {
        const Node *at = next.back();
        next.pop_back();
        if (at->recursive)
            return true;
        for (const Node *child : at->children())
            if (child->kind != Node::Kind::Scalar && !seen.contains(child)) {
                seen.insert(child);
                next.push_back(child);
            }
    }
    return false;
}

} // namespace

bool IsSection(const Node *value)
{
    if (value->kind != Node::Kind::Mapping)
        return false;
    // A mapping with a "==" key is an object the server's own types build, not a section.
    for (qsizetype i = 0; i < value->pairCount(); ++i) {
        const Node *key = value->key(i);
        if (key->kind == Node::Kind::Scalar && key->value() == u"==")
            return false;
    }
    return true;
}

void Construction::tick()
{
    if ((++m_steps & 1023) == 0)
        ThrowIfStopRequested(m_stop);
}

void Construction::build(Node *node)
{
    tick();
    if (node->built == Node::Built::Yes)
        return;
    if (node->built == Node::Built::Building) {
        // A list, mapping or set that holds itself is built in two steps; anything else
        // (an ordered map, pairs) cannot be.
        if (node->recursive && node->kind != Node::Kind::Scalar && node->type != NodeType::Omap
            && node->type != NodeType::Pairs)
            return;
        Stop(StopKind::RecursiveNode, node);
    }
    node->built = Node::Built::Building;
    const NodeType type = node->type;
    if (type == NodeType::Unknown || type == NodeType::Merge)
        Stop(StopKind::UnknownTag, node, type == NodeType::Merge ? u"!!merge"_qs : m_unknownTag(node));
    if (node->kind == Node::Kind::Scalar) {
        if (!IsScalarType(type))
            Stop(StopKind::KindMismatch, node);
        if (!Buildable(type, node->value()))
            throw YamlStop{StopKind::BadValue, node->start(), 0, node->value(), false, type};
    } else if (IsScalarType(type)) {
        Stop(StopKind::KindMismatch, node);
    } else if (type == NodeType::Omap || type == NodeType::Pairs) {
        if (node->kind != Node::Kind::Sequence)
            Stop(StopKind::KindMismatch, node);
        for (Node *entry : node->children()) {
            if (entry->kind != Node::Kind::Mapping || entry->pairCount() != 1)
                Stop(StopKind::KindMismatch, entry);
            build(entry->key(0));
            build(entry->valueAt(0));
        }
    } else if (node->kind == Node::Kind::Sequence) {
        if (type != NodeType::Seq)
            Stop(StopKind::KindMismatch, node);
        for (Node *entry : node->children())
            build(entry);
    } else {
        if (type != NodeType::Map && type != NodeType::Set)
            Stop(StopKind::KindMismatch, node);
        flatten(node);
        for (qsizetype i = 0; i < node->pairCount(); ++i) {
            build(node->key(i));
            if (type == NodeType::Map)
                build(node->valueAt(i));
        }
    }
    node->built = Node::Built::Yes;
}

void Construction::buildSections(Node *mapping)
{
    tick();
    // A mapping that holds itself makes sections within sections without end: the server
    // runs out of stack.
    if (m_sectionsBuilding.contains(mapping))
        Stop(StopKind::RecursiveNode, mapping);
    m_sectionsBuilding.insert(mapping);
    flatten(mapping);
    for (qsizetype i = 0; i < mapping->pairCount(); ++i) {
        Node *key = mapping->key(i);
        Node *value = mapping->valueAt(i);
        build(key);
        if (IsSection(value)) {
            if (key->kind == Node::Kind::Scalar && JavaText(key->type, key->value()) == QString())
                Stop(StopKind::EmptySectionName, key); // the configuration refuses a section with no name
            buildSections(value);
        } else {
            build(value);
        }
    }
    m_sectionsBuilding.remove(mapping);
}

void Construction::flatten(Node *mapping)
{
    dropRepeatedKeys(mapping);
    if (!mapping->merged)
        return;
    QHash<QString, qsizetype> index;
    std::vector<Node *> pairs;
    merge(mapping, true, index, pairs);
    m_childLists.set(mapping, pairs.data(), qsizetype(pairs.size()));
}

void Construction::dropRepeatedKeys(Node *mapping)
{
    const qsizetype count = mapping->pairCount();
    QVarLengthArray<std::optional<QString>, 16> forms(count);
    for (qsizetype i = 0; i < count; ++i) {
        Node *key = mapping->key(i);
        if (key->type == NodeType::Merge)
            continue;
        build(key);
        // Java hashes each key: one that holds itself is refused, or never stops hashing.
        if (HoldsItself(key))
            Stop(StopKind::RecursiveNode, key);
        forms[i] = keyForm(key);
        if (forms[i] && *forms[i] == NullKeyForm())
            forms[i].reset(); // a null key is not looked at here
    }
    // An earlier pair whose key comes again is dropped.
    QVarLengthArray<bool, 16> drop(count, false);
    bool any = false;
    if (count <= 16) {
        for (qsizetype i = 0; i < count; ++i)
            for (qsizetype j = i + 1; j < count && forms[i] && !drop[i]; ++j)
                if (forms[j] && *forms[j] == *forms[i])
                    drop[i] = any = true;
    } else {
        QHash<QString, qsizetype> last;
        for (qsizetype i = 0; i < count; ++i) {
            if (!forms[i])
                continue;
            const auto it = last.find(*forms[i]);
            if (it == last.end()) {
                last.insert(*forms[i], i);
            } else {
                drop[*it] = any = true;
                *it = i;
            }
        }
    }
    if (!any)
        return;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (drop[i])
            continue;
        mapping->kids[2 * kept] = mapping->key(i);
        mapping->kids[2 * kept + 1] = mapping->valueAt(i);
        ++kept;
    }
    mapping->kidCount = qint32(2 * kept);
}

// The merge as the server does it: each "<<" pair is taken out of the mapping it sits in
// (so a mapping merged again later brings only its own keys), the mappings it names are
// merged in order, the first to bring a key keeping it, and the mapping's own keys win.
void Construction::merge(Node *mapping, bool preferred, QHash<QString, qsizetype> &index, std::vector<Node *> &pairs)
{
    if (std::find(m_merging.begin(), m_merging.end(), mapping) != m_merging.end()) {
        // Merged into itself: what is left of it comes in again, unless it still holds a
        // merge, which the server cannot take out while it walks the same mapping.
        for (qsizetype i = 0; i < mapping->pairCount(); ++i)
            if (mapping->key(i)->type == NodeType::Merge)
                Stop(StopKind::RecursiveNode, mapping);
    }
    m_merging.push_back(mapping);
    for (qsizetype i = 0; i < mapping->kidCount;) {
        tick();
        Node *key = mapping->kids[i];
        Node *value = mapping->kids[i + 1];
        if (key->type == NodeType::Merge) {
            mapping->eraseChildren(i, 2);
            if (value->kind == Node::Kind::Mapping) {
                merge(value, false, index, pairs);
            } else if (value->kind == Node::Kind::Sequence) {
                for (Node *entry : value->children()) {
                    if (entry->kind != Node::Kind::Mapping)
                        Stop(StopKind::BadMerge, entry);
                    merge(entry, false, index, pairs);
                }
            } else {
                Stop(StopKind::BadMerge, value);
            }
            continue;
        }
        build(key);
        const std::optional<QString> form = keyForm(key);
        if (!form) {
            pairs.push_back(key);
            pairs.push_back(value);
        } else if (const auto found = index.constFind(*form); found == index.cend()) {
            index.insert(*form, qsizetype(pairs.size()));
            pairs.push_back(key);
            pairs.push_back(value);
        } else if (preferred) {
            pairs[size_t(*found)] = key;
            pairs[size_t(*found) + 1] = value;
        }
        i += 2;
    }
    m_merging.pop_back();
}

std::optional<QString> Construction::keyForm(Node *key)
{
    if (key->kind == Node::Kind::Scalar)
        return KeyForm(key->type, key->value());
    if (const auto found = m_forms.constFind(key); found != m_forms.cend())
        return *found;
    std::optional<QString> form;
    {
        // A list, mapping or set as a key: equal to another of its kind (a Java List, Map
        // or Set: an ordered map is a map) with equal contents; pairs (Java arrays) equal no
        // other. Very large ones are taken as equal to no other.
        const bool asMap = key->type == NodeType::Map || key->type == NodeType::Omap;
        const QString kind = key->type == NodeType::Set ? u"<"_qs : asMap ? u"{"_qs : u"["_qs;
        QString text = QChar(0xFFFF) + kind;
        QStringList entries;
        const auto add = [&](Node *child) {
            const auto childForm = child == key ? std::nullopt : keyForm(child);
            if (!childForm || text.size() > 100000)
                return false;
            entries.append(*childForm);
            return true;
        };
        bool whole = key->type != NodeType::Pairs;
        for (Node *child : key->children()) {
            if (!whole)
                break;
            if (key->type == NodeType::Omap) // [a: 1]: each entry's one pair
                whole = child->kind == Node::Kind::Mapping && child->pairCount() == 1 && add(child->key(0))
                    && add(child->valueAt(0));
            else
                whole = add(child);
        }
        if (!whole) {
            m_forms.insert(key, std::nullopt);
            return std::nullopt;
        }
        if (asMap) {
            QStringList pairs;
            for (qsizetype i = 0; i + 1 < entries.size(); i += 2)
                pairs.append(entries[i] + QChar(0x1e) + entries[i + 1]);
            entries = pairs;
        } else if (key->type == NodeType::Set) {
            QStringList members;
            for (qsizetype i = 0; i < entries.size(); i += 2)
                members.append(entries[i]);
            members.removeDuplicates();
            entries = members;
        }
        if (asMap || key->type == NodeType::Set)
            entries.sort();
        form = text + entries.join(u'\x1f');
    }
    m_forms.insert(key, form);
    return form;
}

} // namespace item_reader
