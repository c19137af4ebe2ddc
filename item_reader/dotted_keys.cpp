/*
 * Walks the top-level mapping, and through IsSection every value the server makes a section,
 * warning at each key whose text holds a dot. Each warning carries a 1-based line and column, and
 * the list is sorted by line.
 */
#include "item_reader/dotted_keys.h"

#include "item_reader/construction.h"
#include "item_reader/scalar_types.h"
#include "item_reader/translated.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

QString Shown(const QString &text)
{
    // Names longer than 30 characters are cut to 30 and given an ellipsis.
    return text.size() > 30 ? text.left(30) + u'…' : text;
}

void Warn(const Node *mapping, bool top, QSet<const Node *> &seen, QList<Warning> &warnings)
{
    // A mapping reached a second time through an alias is warned about only once.
    if (seen.contains(mapping))
        return;
    seen.insert(mapping);
    for (qsizetype i = 0; i < mapping->pairCount(); ++i) {
        const Node *key = mapping->key(i), *value = mapping->valueAt(i);
        // Keys that are not scalars, or for which JavaText gives nothing, are not checked.
        const std::optional<QString> name =
            key->kind == Node::Kind::Scalar ? JavaText(key->type, key->value()) : std::nullopt;
        if (name && name->contains(u'.')) {
            // For example, a nested "a.b.c" gives the path "a › b" and the last part "c". At the
            // top level "sword.v2" gives the item "sword" and "v2"; for "a.b.c" it shows only the
            // first part, "a".
            QStringList parts = name->split(u'.');
            const QString last = parts.takeLast();
            const QString path = parts.join(u" › "_s);
            const QString message = top
                ? ItemReader::tr("「%1」里的点会被 1.18.1 起的服务器当成分层：它读成物品「%2」下面的「%3」，"
                                 "不是一个叫「%1」的物品。名字里不要用点。")
                      .arg(Shown(*name), Shown(parts.first()), Shown(last))
                : ItemReader::tr("「%1」里的点会被 1.18.1 起的服务器当成分层：它读成「%2」下面的「%3」，"
                                 "插件找不到叫「%1」的设置。")
                      .arg(Shown(*name), Shown(path), Shown(last));
            const Place at = key->start();
            warnings.append({int(at.line + 1), message, int(at.column + 1)});
        }
        if (IsSection(value))
            Warn(value, false, seen, warnings);
    }
}

} // namespace

QList<Warning> DottedKeyWarnings(const Node *root)
{
    QList<Warning> warnings;
    if (!root || root->kind != Node::Kind::Mapping)
        return warnings;
    QSet<const Node *> seen;
    Warn(root, true, seen, warnings);
    // The sort is stable and by line only, so warnings on one line keep the order in which they
    // were visited.
    std::stable_sort(warnings.begin(), warnings.end(), [](const Warning &a, const Warning &b) { return a.line < b.line; });
    return warnings;
}

} // namespace item_reader
