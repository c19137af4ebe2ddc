#include "item_reader/item_collector.h"

#include "item_reader/scalar_types.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

int LineOf(const Place &place)
{
    return int(place.line + 1);
}

bool IsScalar(const Event *event)
{
    return event && event->kind == EventKind::Scalar;
}

bool IsNull(const Event &event)
{
    return event.kind == EventKind::Scalar && TypeOf(event) == NodeType::Null;
}

// An unquoted value starting with "&" is an anchor: what follows it is the anchor's name
// and the value itself is empty.
bool SwallowedByAnchor(const Event &event)
{
    return event.kind == EventKind::Scalar && !event.anchor.empty() && event.value.empty()
        && event.style == ScalarStyle::Plain && event.tag.empty();
}

struct Options {
    std::optional<OptionValue> unbreakable, repairable;
};

// The sections of one item's mapping; a section not present stays empty, so that merged
// mappings can fill it in.
struct Fields {
    std::optional<bool> hasId;
    std::optional<std::optional<QString>> display;
    std::optional<QStringList> lore;
    std::optional<QList<Enchantment>> enchantments;
    std::optional<QList<Warning>> spacedEnchantments;
    std::optional<Options> options;

    // Takes each section this one lacks from the other.
    void fillFrom(const Fields &other)
    {
        if (!hasId)
            hasId = other.hasId;
        if (!display)
            display = other.display;
        if (!lore)
            lore = other.lore;
        if (!enchantments) {
            enchantments = other.enchantments;
            spacedEnchantments = other.spacedEnchantments;
        }
        if (!options)
            options = other.options;
    }
};

class Collector
{
public:
    Collector(NodeStream &stream, char32_t substitute) : m_stream(stream), m_substitute(substitute) {}
    Collected run();

private:
    QString Text(std::string_view value) const;
    void readMergedKeys(const Event *value, Collected &collected);
    const Event *pull();
    const Event *pullNode();
    void skip(const Event *first);
    void readTopLevel(Collected &collected);
    void readFields(Fields &fields);
    void readMerge(const Event *value, Fields &merged);
    void readSection(std::string_view name, const Event *value, Fields &fields);
    QStringList readLore(const Event *value);
    void readEnchantments(const Event *value, Fields &fields);
    Options readOptions(const Event *value);
    OptionValue readOption(const Event *value, int keyLine);
    void noteSwallowed(const Event &value, std::string_view key);

    NodeStream &m_stream;
    char32_t m_substitute = 0;
    qint64 m_lastLine = 0;         // the last line of content read so far, 0-based
    QList<Warning> m_swallowed;    // for the item being read
};

QString Collector::Text(std::string_view value) const
{
    QString text = QString::fromUtf8(value.data(), qsizetype(value.size()));
    if (m_substitute)
        text.replace(QChar(char16_t(m_substitute)), QChar(0xFEFF));
    return text;
}

const Event *Collector::pull()
{
    const Event *event = m_stream.next();
    if (!event || m_stream.replaying())
        return event;
    // The last line holding the item's content: block collections end where the next
    // token starts, and an empty value sits wherever the next token is.
    qint64 line = -1;
    switch (event->kind) {
    case EventKind::Scalar:
        if (!event->value.empty() || event->style != ScalarStyle::Plain)
            line = event->end.column == 0 && event->end.line > event->start.line ? event->end.line - 1
                                                                                  : event->end.line;
        else if (!event->anchor.empty() || !event->tag.empty())
            line = event->start.line;
        break;
    case EventKind::Alias:
        line = event->end.line;
        break;
    case EventKind::SequenceStart:
    case EventKind::MappingStart:
        line = event->start.line;
        break;
    case EventKind::SequenceEnd:
    case EventKind::MappingEnd:
        if (event->flow)
            line = event->end.line;
        break;
    default:
        break;
    }
    m_lastLine = std::max(m_lastLine, line);
    return event;
}

// The next node's first event, through an alias to the node it names when that node has
// been read whole.
const Event *Collector::pullNode()
{
    const Event *event = pull();
    if (event && event->kind == EventKind::Alias && m_stream.replay(event->anchor))
        event = pull();
    return event;
}

void Collector::skip(const Event *first)
{
    if (!first || (first->kind != EventKind::SequenceStart && first->kind != EventKind::MappingStart))
        return;
    int open = 1;
    while (open > 0) {
        const Event *event = pull();
        if (!event)
            return;
        if (event->kind == EventKind::SequenceStart || event->kind == EventKind::MappingStart)
            ++open;
        else if (event->kind == EventKind::SequenceEnd || event->kind == EventKind::MappingEnd)
            --open;
    }
}

Collected Collector::run()
{
    Collected collected;
    const Event *event = pull(); // the stream's start
    if (event)
        event = pull();
    if (event && event->kind == EventKind::DocumentStart) {
        const Event *root = pullNode();
        if (root) {
            collected.rootLine = LineOf(root->start);
            if (root->kind == EventKind::MappingStart) {
                collected.root = Collected::Root::Mapping;
                readTopLevel(collected);
            } else if (root->kind == EventKind::SequenceStart) {
                collected.root = Collected::Root::List;
                skip(root);
            } else if (!IsNull(*root)) {
                collected.root = Collected::Root::Text;
            }
        }
    }
    // The rest: the document's end, and whatever the reader refuses after it.
    while (pull()) {
    }
    return collected;
}

void Collector::readTopLevel(Collected &collected)
{
    while (true) {
        m_lastLine = -1;
        m_swallowed.clear();
        const Event *key = pullNode();
        if (!key || key->kind == EventKind::MappingEnd)
            return;
        CollectedItem entry;
        entry.notes.keyPlace = key->start;
        entry.item.firstLine = LineOf(key->start);
        bool merge = false;
        if (IsScalar(key)) {
            const NodeType type = TypeOf(*key);
            merge = type == NodeType::Merge;
            entry.item.code = Text(key->value);
            entry.notes.keyForm = KeyForm(type, key->value);
        } else {
            skip(key);
        }
        const Event *value = pullNode();
        if (value && value->kind == EventKind::MappingStart && !merge) {
            entry.notes.isMapping = true;
            Fields fields;
            readFields(fields);
            Item &item = entry.item;
            entry.notes.hasId = fields.hasId.value_or(false);
            item.display = fields.display.value_or(std::nullopt);
            item.lore = fields.lore.value_or(QStringList());
            item.enchantments = fields.enchantments.value_or(QList<Enchantment>());
            entry.notes.spacedEnchantments = fields.spacedEnchantments.value_or(QList<Warning>());
            if (fields.options) {
                entry.notes.unbreakable = fields.options->unbreakable;
                entry.notes.repairable = fields.options->repairable;
                item.unbreakable = fields.options->unbreakable && fields.options->unbreakable->isTrue;
            }
        } else if (merge && value) {
            readMergedKeys(value, collected);
        } else {
            skip(value);
        }
        entry.notes.swallowedValues = m_swallowed;
        entry.item.lastLine = int(std::max<qint64>(m_lastLine + 1, entry.item.firstLine));
        // A merge key at the top level adds no item of its own.
        if (!merge)
            collected.items.append(std::move(entry));
        if (!value)
            return;
    }
}

// "<<:" at the top level adds the keys of a mapping, or of a list of mappings, as items.
void Collector::readMergedKeys(const Event *value, Collected &collected)
{
    const auto readMapping = [&] {
        while (const Event *key = pullNode()) {
            if (key->kind == EventKind::MappingEnd)
                return;
            if (IsScalar(key)) {
                if (auto form = KeyForm(TypeOf(*key), key->value))
                    collected.mergedKeys.push_back(std::move(*form));
            } else {
                skip(key);
            }
            skip(pullNode());
        }
    };
    if (value->kind == EventKind::MappingStart) {
        readMapping();
    } else if (value->kind == EventKind::SequenceStart) {
        while (const Event *entry = pullNode()) {
            if (entry->kind == EventKind::SequenceEnd)
                break;
            if (entry->kind == EventKind::MappingStart)
                readMapping();
            else
                skip(entry);
        }
    } else {
        skip(value);
    }
}

void Collector::readFields(Fields &fields)
{
    Fields merged;
    while (true) {
        const Event *key = pullNode();
        if (!key || key->kind == EventKind::MappingEnd)
            break;
        std::string name;
        bool merge = false;
        if (IsScalar(key)) {
            name = key->value;
            merge = TypeOf(*key) == NodeType::Merge;
        } else {
            skip(key);
        }
        const Event *value = pullNode();
        if (!value)
            break;
        if (merge)
            readMerge(value, merged);
        else
            readSection(name, value, fields);
    }
    fields.fillFrom(merged);
}

// "<<:" with a mapping, or a list of mappings where the first wins; a later "<<:" wins
// over an earlier one.
void Collector::readMerge(const Event *value, Fields &merged)
{
    Fields incoming;
    if (value->kind == EventKind::MappingStart) {
        readFields(incoming);
    } else if (value->kind == EventKind::SequenceStart) {
        while (const Event *entry = pullNode()) {
            if (entry->kind == EventKind::SequenceEnd)
                break;
            if (entry->kind == EventKind::MappingStart) {
                Fields one;
                readFields(one);
                incoming.fillFrom(one);
            } else {
                skip(entry);
            }
        }
    } else {
        skip(value);
    }
    incoming.fillFrom(merged);
    merged = std::move(incoming);
}

void Collector::noteSwallowed(const Event &value, std::string_view key)
{
    if (SwallowedByAnchor(value) && !m_stream.replaying())
        m_swallowed.append({LineOf(value.start), Text(key)});
}

void Collector::readSection(std::string_view name, const Event *value, Fields &fields)
{
    if (value->kind == EventKind::Scalar)
        noteSwallowed(*value, name);
    if (name == "Id") {
        fields.hasId = value->kind != EventKind::Scalar || !IsNull(*value);
        skip(value);
    } else if (name == "Display") {
        if (value->kind == EventKind::Scalar && TypeOf(*value) == NodeType::Str)
            fields.display = std::optional<QString>(Text(value->value));
        else
            fields.display = std::optional<QString>();
        skip(value);
    } else if (name == "Lore") {
        fields.lore = readLore(value);
    } else if (name == "Enchantments") {
        readEnchantments(value, fields);
    } else if (name == "Options") {
        fields.options = readOptions(value);
    } else {
        skip(value);
    }
}

QStringList Collector::readLore(const Event *value)
{
    QStringList lore;
    if (value->kind != EventKind::SequenceStart) {
        skip(value);
        return lore;
    }
    while (const Event *entry = pullNode()) {
        if (entry->kind == EventKind::SequenceEnd)
            break;
        if (entry->kind == EventKind::Scalar) {
            noteSwallowed(*entry, "Lore");
            if (!IsNull(*entry))
                lore.append(Text(entry->value));
        } else {
            skip(entry);
        }
    }
    return lore;
}

void Collector::readEnchantments(const Event *value, Fields &fields)
{
    QList<Enchantment> enchantments;
    QList<Warning> spaced;
    if (value->kind == EventKind::SequenceStart) {
        while (const Event *entry = pullNode()) {
            if (entry->kind == EventKind::SequenceEnd)
                break;
            if (entry->kind == EventKind::Scalar) {
                noteSwallowed(*entry, "Enchantments");
                if (IsNull(*entry))
                    continue;
                const QString text = Text(entry->value);
                const qsizetype colon = text.lastIndexOf(u':');
                Enchantment enchantment;
                enchantment.line = LineOf(entry->start);
                enchantment.name = colon < 0 ? text : text.left(colon);
                enchantment.level = colon < 0 ? QString() : text.mid(colon + 1);
                enchantments.append(enchantment);
            } else if (entry->kind == EventKind::MappingStart) {
                // "Name: 5": the space after the colon made a mapping of it.
                const int line = LineOf(entry->start);
                QString shown;
                const Event *key = pullNode();
                if (IsScalar(key)) {
                    shown = Text(key->value);
                    const Event *level = pullNode();
                    if (IsScalar(level))
                        shown += u": "_s + Text(level->value);
                    else
                        skip(level);
                } else {
                    skip(key);
                    if (key)
                        skip(pullNode());
                }
                while (const Event *rest = pullNode()) {
                    if (rest->kind == EventKind::MappingEnd)
                        break;
                    skip(rest);
                }
                spaced.append({line, shown});
            } else {
                skip(entry);
            }
        }
    } else {
        skip(value);
    }
    fields.enchantments = enchantments;
    fields.spacedEnchantments = spaced;
}

Options Collector::readOptions(const Event *value)
{
    Options options;
    if (value->kind != EventKind::MappingStart) {
        skip(value);
        return options;
    }
    while (const Event *key = pullNode()) {
        if (key->kind == EventKind::MappingEnd)
            break;
        std::string name;
        const int keyLine = LineOf(key->start);
        if (IsScalar(key))
            name = key->value;
        else
            skip(key);
        const Event *option = pullNode();
        if (!option)
            break;
        if (option->kind == EventKind::Scalar)
            noteSwallowed(*option, name);
        if (name == "Unbreakable")
            options.unbreakable = readOption(option, keyLine);
        else if (name == "Repairable")
            options.repairable = readOption(option, keyLine);
        else
            skip(option);
    }
    return options;
}

OptionValue Collector::readOption(const Event *value, int keyLine)
{
    OptionValue option;
    option.line = keyLine;
    if (value->kind == EventKind::Scalar) {
        option.text = Text(value->value);
        option.isBool = TypeOf(*value) == NodeType::Bool;
        option.isTrue = option.isBool && BoolOf(value->value).value_or(false);
    } else {
        skip(value);
    }
    return option;
}

} // namespace

Collected CollectItems(NodeStream &stream, char32_t substitute)
{
    return Collector(stream, substitute).run();
}

} // namespace item_reader
