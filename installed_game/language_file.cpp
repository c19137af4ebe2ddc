#include "installed_game/language_file.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace installed_game {

namespace {

// The id after `prefix` when the key is prefix + id and the id has no dot of its own.
QStringView IdAfter(QStringView key, QStringView prefix)
{
    if (!key.startsWith(prefix))
        return {};
    const QStringView id = key.sliced(prefix.size());
    return id.isEmpty() || id.contains(u'.') ? QStringView() : id;
}

} // namespace

std::optional<game::LocalNames> ReadLanguageFile(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    game::LocalNames names;
    QHash<QString, QString> blocks;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        if (!it.value().isString())
            continue;
        if (const QStringView id = IdAfter(key, u"item.minecraft."); !id.isEmpty())
            names.items.insert(id.toString(), it.value().toString());
        else if (const QStringView id = IdAfter(key, u"block.minecraft."); !id.isEmpty())
            blocks.insert(id.toString(), it.value().toString());
        else if (const QStringView id = IdAfter(key, u"enchantment.minecraft."); !id.isEmpty())
            names.enchantments.insert(id.toString(), it.value().toString());
    }
    // An item's own name wins: wheat is 小麦, its block 小麦植株.
    for (auto it = blocks.constBegin(); it != blocks.constEnd(); ++it)
        if (!names.items.contains(it.key()))
            names.items.insert(it.key(), it.value());
    return names;
}

} // namespace installed_game
