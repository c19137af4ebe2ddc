#include "item_reader/item_collector.h"

#include "item_reader/yaml_stop.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

int LineOf(const Place &place)
{
    return int(place.line + 1);
}

int ColumnOf(const Place &place)
{
    return int(place.column + 1);
}

bool IsScalar(const Node *node)
{
    return node && node->kind == Node::Kind::Scalar;
}

bool IsNull(const Node *node)
{
    return IsScalar(node) && node->type == NodeType::Null;
}

// An unquoted value starting with "&" is an anchor: what follows it is the anchor's name
// and the value itself is empty.
bool SwallowedByAnchor(const Node *node)
{
    return IsScalar(node) && node->anchored && node->value().isEmpty() && node->style == ScalarStyle::Plain
        && !node->tagged;
}

// A copy of a node's text that outlives the reading (nodes' texts are views of the source).
QString Owned(const QString &text)
{
    return QString(text.constData(), text.size());
}

// A section's name: a key that is a text.
QString NameOf(const Node *key)
{
    return IsScalar(key) && key->type == NodeType::Str ? key->value() : QString();
}

class Collector
{
public:
    explicit Collector(CollectedItem &entry) : m_entry(entry) {}
    void readFields(const Node *mapping);

private:
    void noteSwallowed(const Node *value, const QString &key);
    QStringList readLore(const Node *value);
    void readEnchantments(const Node *value);
    void readOptions(const Node *value);
    OptionValue readOption(const Node *key, const Node *value);

    CollectedItem &m_entry;
};

void Collector::noteSwallowed(const Node *value, const QString &key)
{
    if (SwallowedByAnchor(value))
        m_entry.notes.swallowedValues.append({LineOf(value->start()), Owned(key), ColumnOf(value->start())});
}

void Collector::readFields(const Node *mapping)
{
    Item &item = m_entry.item;
    for (qsizetype i = 0; i < mapping->pairCount(); ++i) {
        const Node *key = mapping->key(i);
        const Node *value = mapping->valueAt(i);
        if (key->type == NodeType::Merge)
            continue; // not flattened: the text did not load
        const QString name = NameOf(key);
        if (IsScalar(value))
            noteSwallowed(value, name);
        if (name == u"Id") {
            m_entry.notes.hasId = !IsNull(value);
            if (IsScalar(value) && !IsNull(value) && !value->value().isEmpty())
                item.id = ItemId{Owned(value->value()), LineOf(value->start()), ColumnOf(value->start())};
            else
                item.id.reset();
        } else if (name == u"Display") {
            item.display = IsScalar(value) && value->type == NodeType::Str ? std::optional(Owned(value->value())) : std::nullopt;
        } else if (name == u"Lore") {
            item.lore = readLore(value);
        } else if (name == u"Enchantments") {
            readEnchantments(value);
        } else if (name == u"Options") {
            readOptions(value);
        }
    }
}

QStringList Collector::readLore(const Node *value)
{
    QStringList lore;
    if (value->kind != Node::Kind::Sequence)
        return lore;
    lore.reserve(value->kidCount);
    for (const Node *entry : value->children()) {
        if (!IsScalar(entry))
            continue;
        noteSwallowed(entry, u"Lore"_s);
        if (!IsNull(entry))
            lore.append(Owned(entry->value()));
    }
    return lore;
}

void Collector::readEnchantments(const Node *value)
{
    QList<Enchantment> enchantments;
    QList<Warning> spaced;
    if (value->kind == Node::Kind::Sequence) {
        enchantments.reserve(value->kidCount);
        for (const Node *entry : value->children()) {
            if (IsScalar(entry)) {
                noteSwallowed(entry, u"Enchantments"_s);
                if (IsNull(entry))
                    continue;
                // Each half copied out of the reading's text, which the item outlives.
                const QStringView text(entry->text, entry->textSize);
                const qsizetype colon = text.lastIndexOf(u':');
                Enchantment enchantment;
                enchantment.line = LineOf(entry->start());
                enchantment.column = ColumnOf(entry->start());
                enchantment.name = (colon < 0 ? text : text.left(colon)).toString();
                if (colon >= 0)
                    enchantment.level = text.mid(colon + 1).toString();
                enchantments.append(std::move(enchantment));
            } else if (entry->kind == Node::Kind::Mapping) {
                // "Name: 5": the space after the colon made a mapping of it.
                QString shown;
                if (entry->pairCount() > 0 && IsScalar(entry->key(0))) {
                    shown = Owned(entry->key(0)->value());
                    if (IsScalar(entry->valueAt(0)))
                        shown += u": "_s + entry->valueAt(0)->value();
                }
                spaced.append({LineOf(entry->start()), shown, ColumnOf(entry->start())});
            }
        }
    }
    m_entry.item.enchantments = std::move(enchantments);
    m_entry.notes.spacedEnchantments = std::move(spaced);
}

void Collector::readOptions(const Node *value)
{
    m_entry.notes.unbreakable.reset();
    m_entry.notes.repairable.reset();
    if (value->kind != Node::Kind::Mapping)
        return;
    for (qsizetype i = 0; i < value->pairCount(); ++i) {
        const Node *key = value->key(i);
        const Node *option = value->valueAt(i);
        if (key->type == NodeType::Merge)
            continue;
        const QString name = NameOf(key);
        if (IsScalar(option))
            noteSwallowed(option, name);
        if (name == u"Unbreakable")
            m_entry.notes.unbreakable = readOption(key, option);
        else if (name == u"Repairable")
            m_entry.notes.repairable = readOption(key, option);
    }
}

OptionValue Collector::readOption(const Node *key, const Node *value)
{
    OptionValue option;
    option.line = LineOf(key->start());
    option.column = ColumnOf(key->start());
    if (IsScalar(value) && !IsNull(value) && value->start().line == key->start().line)
        option.column = ColumnOf(value->start());
    if (IsScalar(value)) {
        option.text = Owned(value->value());
        option.isBool = value->type == NodeType::Bool && BoolOf(value->value()).has_value();
        option.isTrue = option.isBool && *BoolOf(value->value());
    }
    return option;
}

// The top-level keys of the configuration of servers from 1.18.1: each key made a text, a
// dot in it naming a section within a section ("a.b" puts b in section a), a null value
// removing its key. Keys whose text depends on the server (dates, lists) count apart.
int SectionCount(const Node *root)
{
    QSet<QString> top; // the top-level keys kept
    int apart = 0;
    for (qsizetype i = 0; i < root->pairCount(); ++i) {
        const Node *key = root->key(i), *value = root->valueAt(i);
        const std::optional<QString> name =
            key->kind == Node::Kind::Scalar ? JavaText(key->type, key->value()) : std::nullopt;
        const bool isNull = value->kind == Node::Kind::Scalar && value->type == NodeType::Null;
        if (!name) {
            apart += isNull ? 0 : 1; // a null value removes what it names: nothing here
            continue;
        }
        const qsizetype dot = name->indexOf(u'.');
        if (dot >= 0) {
            if (!isNull) // makes the section, or keeps it
                top.insert(name->left(dot));
        } else if (isNull) {
            top.remove(*name);
        } else {
            top.insert(*name);
        }
    }
    return int(top.size()) + apart;
}

} // namespace

Collected CollectItems(const Node *root, const std::vector<TopEntry> &entries, Construction &construction,
                       bool sections)
{
    Collected collected;
    if (!root && entries.empty())
        return collected;
    if (root)
        collected.rootLine = LineOf(root->start());
    if (root && root->kind == Node::Kind::Sequence) {
        collected.root = Collected::Root::List;
        return collected;
    }
    if (root && root->kind == Node::Kind::Scalar) {
        if (!IsNull(root))
            collected.root = Collected::Root::Text;
        return collected;
    }
    collected.root = Collected::Root::Mapping;
    collected.items.reserve(qsizetype(entries.size()));
    for (const TopEntry &top : entries) {
        if (top.key->type == NodeType::Merge)
            continue; // adds keys, no item of its own
        CollectedItem entry;
        entry.notes.keyPlace = top.key->start();
        entry.item.firstLine = LineOf(top.key->start());
        entry.item.lastLine = int(std::max<qint64>(top.lastLine + 1, entry.item.firstLine));
        if (IsScalar(top.key)) {
            entry.item.code = Owned(top.key->value());
            entry.notes.keyForm = top.key->built == Node::Built::Yes ? construction.keyForm(top.key) : std::nullopt;
        }
        if (top.value && top.value->kind == Node::Kind::Mapping) {
            entry.notes.isMapping = true;
            if (root && top.value->built == Node::Built::No) {
                // An item the server drops for a later one of the same name is never built;
                // its merges are flattened here to show what it says, its faults not counting.
                try {
                    construction.build(top.value);
                } catch (const YamlStop &) {
                }
            }
            Collector(entry).readFields(top.value);
            entry.item.unbreakable = entry.notes.unbreakable && entry.notes.unbreakable->isTrue;
        }
        collected.items.append(std::move(entry));
    }
    if (!root)
        return collected;
    if (sections) {
        collected.keptCount = SectionCount(root);
        return collected;
    }
    // The keys the server's mapping ends up with.
    QSet<QString> forms;
    int unmatched = 0;
    for (qsizetype i = 0; i < root->pairCount(); ++i) {
        if (const auto form = construction.keyForm(root->key(i)))
            forms.insert(*form);
        else
            ++unmatched;
    }
    collected.keptCount = int(forms.size()) + unmatched;
    return collected;
}

} // namespace item_reader
