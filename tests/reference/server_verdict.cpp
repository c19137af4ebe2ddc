/*
 * Brings the answers of both readers into one Verdict shape and compares them. VerdictFromJson
 * parses one answer line of the Java program, and VerdictOf builds the same shape from
 * item_reader's Reading. Disagreement names the first difference as a short kind; problem texts
 * are stripped of their names, quotes and numbers, so that alike faults group together. Describe
 * and Escaped render a verdict on one or more lines, with control and invisible characters spelled
 * out.
 */
#include "reference/server_verdict.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace reference {

namespace {

// A value that is not an array gives an empty list, and an entry that is not a string becomes an
// empty string.
QStringList Texts(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &entry : value.toArray())
        texts.append(entry.toString());
    return texts;
}

// "Sharpness:5" split as item_reader splits it.
std::pair<QString, QString> Split(const QString &text)
{
    // Splits at the last colon, so "minecraft:sharpness:5" gives ("minecraft:sharpness", "5");
    // text with no colon is all name, with an empty level.
    const qsizetype colon = text.lastIndexOf(u':');
    return colon < 0 ? std::pair(text, QString()) : std::pair(text.left(colon), text.mid(colon + 1));
}

// SnakeYAML's problem without what changes from text to text (names, characters,
// numbers), so that alike faults count as one kind.
QString KindOf(const QString &problem)
{
    // The replacements run in this order, so numbers already read "…" when the third pattern meets
    // a character followed by "(…)", and that whole piece becomes one "…". An empty problem gets a
    // fixed text, so it still counts as a kind.
    static const QRegularExpression quoted(u"'[^']*'|\"[^\"]*\"|[0-9]+"_s);
    static const QRegularExpression named(u"(alias|anchor|tag|but found:) \\S+"_s);
    static const QRegularExpression character(u"\\S\\(…\\)"_s);
    QString kind = problem;
    kind.replace(quoted, u"…"_s);
    kind.replace(named, u"\\1 …"_s);
    kind.replace(character, u"…"_s);
    return kind.isEmpty() ? u"no problem text"_s : kind;
}

// The reader's message up to its first stop, without the quoted text it names.
QString ReaderKindOf(const QString &message)
{
    // After the quoted parts and numbers become "…", the text is cut at the first full-width
    // colon, comma or full stop, or ASCII colon; "bad indent at 3: x" gives "bad indent at …".
    static const QRegularExpression quoted(u"「[^」]*」|'[^']*'|[0-9]+"_s);
    static const QRegularExpression stop(u"[：，。:]"_s);
    QString kind = message;
    kind.replace(quoted, u"…"_s);
    const qsizetype end = kind.indexOf(stop);
    return end < 0 ? kind : kind.left(end);
}

QString Quoted(const std::optional<QString> &text)
{
    // An absent display prints as none, which keeps it apart from an empty display, which prints
    // as ''.
    return text ? u"'"_s + Escaped(*text) + u"'"_s : u"none"_s;
}

} // namespace

std::optional<Verdict> VerdictFromJson(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A line that is not a JSON object, or whose outcome is none of the three words, gives
    // nullopt.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Verdict verdict;
    const QString outcome = object[u"outcome"_s].toString();
    if (outcome == u"loads"_s)
        verdict.outcome = Verdict::Outcome::Loads;
    else if (outcome == u"refuses"_s)
        verdict.outcome = Verdict::Outcome::Refuses;
    else if (outcome == u"notMapping"_s)
        verdict.outcome = Verdict::Outcome::NotMapping;
    else
        return std::nullopt;
    // Missing fields read as 0 or as empty texts and lists.
    verdict.line = object[u"line"_s].toInt();
    verdict.column = object[u"column"_s].toInt();
    verdict.message = object[u"message"_s].toString();
    verdict.problem = object[u"problem"_s].toString();
    verdict.count = object[u"count"_s].toInt();
    verdict.keys = Texts(object[u"keys"_s]);
    for (const QJsonValue &value : object[u"items"_s].toArray()) {
        const QJsonObject item = value.toObject();
        ItemFields fields;
        fields.code = item[u"code"_s].toString();
        // Display is set only for a string, so a null or missing display stays absent rather than
        // empty.
        if (item[u"display"_s].isString())
            fields.display = item[u"display"_s].toString();
        fields.lore = Texts(item[u"lore"_s]);
        for (const QString &enchantment : Texts(item[u"enchantments"_s]))
            fields.enchantments.append(Split(enchantment));
        fields.unbreakable = item[u"unbreakable"_s].toBool();
        verdict.items.append(fields);
    }
    return verdict;
}

Verdict VerdictOf(const item_reader::Reading &reading)
{
    Verdict verdict;
    // A refusal fills only position and message; count and items stay empty. Keys are never filled
    // here, so they are never compared.
    if (reading.problem) {
        verdict.outcome = Verdict::Outcome::Refuses;
        verdict.line = reading.problem->mark.line;
        verdict.column = reading.problem->mark.column;
        verdict.message = reading.problem->message;
        return verdict;
    }
    verdict.count = reading.itemCount;
    for (const item_reader::Item &item : reading.items) {
        // The braces follow ItemFields' member order, with the enchantments left empty and filled
        // by the loop below.
        ItemFields fields{item.code, item.display, item.lore, {}, item.unbreakable};
        for (const item_reader::Enchantment &enchantment : item.enchantments)
            fields.enchantments.append({enchantment.name, enchantment.level});
        verdict.items.append(fields);
    }
    return verdict;
}

// Gives nullopt when both agree, otherwise only the first difference found, checking outcome, then
// position, then counts, then each item's fields in turn.
std::optional<QString> Disagreement(const Verdict &reader, const Verdict &server)
{
    using Outcome = Verdict::Outcome;
    const QString problem = KindOf(server.problem);
    // When the server's top level is not a mapping, the reader agrees only by loading with no
    // items and a count of 0.
    if (server.outcome == Outcome::NotMapping) {
        if (reader.outcome == Outcome::Refuses)
            return u"reader refuses, server: top level is not a mapping: "_s + ReaderKindOf(reader.message);
        if (!reader.items.isEmpty() || reader.count != 0)
            return u"server: top level is not a mapping, reader finds items"_s;
        return std::nullopt;
    }
    if (reader.outcome == Outcome::Refuses && server.outcome == Outcome::Loads)
        return u"reader refuses, server loads: "_s + ReaderKindOf(reader.message);
    if (reader.outcome == Outcome::Loads && server.outcome == Outcome::Refuses)
        return u"reader loads, server refuses: "_s + problem;
    if (server.outcome == Outcome::Refuses) {
        // A server line of 0, which is also what a missing line field reads as, is accepted
        // whatever the reader's position.
        if (server.line == 0)
            return std::nullopt;
        const QString both = u"server: "_s + problem + u"; reader: "_s + ReaderKindOf(reader.message);
        if (reader.line != server.line)
            return u"problem on another line; "_s + both;
        if (reader.column != server.column)
            return u"problem in another column; "_s + both;
        return std::nullopt;
    }
    // From here both load; only the kind of mismatch is named, not the differing values.
    if (reader.count != server.count)
        return u"item count"_s;
    if (reader.items.size() != server.items.size())
        return u"number of top-level entries"_s;
    for (qsizetype i = 0; i < reader.items.size(); ++i) {
        const ItemFields &mine = reader.items[i], &theirs = server.items[i];
        if (mine.code != theirs.code)
            return u"item code"_s;
        if (mine.display != theirs.display)
            return u"Display"_s;
        if (mine.lore != theirs.lore)
            return u"Lore"_s;
        if (mine.enchantments != theirs.enchantments)
            return u"Enchantments"_s;
        if (mine.unbreakable != theirs.unbreakable)
            return u"Unbreakable"_s;
    }
    return std::nullopt;
}

QString Describe(const Verdict &verdict)
{
    switch (verdict.outcome) {
    case Verdict::Outcome::NotMapping:
        return u"top level is not a mapping"_s;
    case Verdict::Outcome::Refuses:
        return u"refuses at %1:%2: %3"_s.arg(verdict.line).arg(verdict.column).arg(Escaped(verdict.message));
    case Verdict::Outcome::Loads:
        break;
    }
    // Gives for example "loads, 2 item(s), keys ['a']", then one indented line per item with its
    // lore joined by "|".
    QString text = u"loads, %1 item(s)"_s.arg(verdict.count);
    QStringList keys;
    for (const QString &key : verdict.keys)
        keys.append(u"'"_s + Escaped(key) + u"'"_s);
    if (!keys.isEmpty())
        text += u", keys ["_s + keys.join(u", "_s) + u"]"_s;
    for (const ItemFields &item : verdict.items) {
        QStringList enchantments;
        for (const auto &[name, level] : item.enchantments)
            enchantments.append(Escaped(name) + u":"_s + Escaped(level));
        text += u"\n    '%1': Display %2, Lore [%3], Enchantments [%4], Unbreakable %5"_s.arg(
            Escaped(item.code), Quoted(item.display), Escaped(item.lore.join(u"|"_s)), enchantments.join(u", "_s),
            item.unbreakable ? u"true"_s : u"false"_s);
    }
    return text;
}

QString Escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += u"\\\\"_s;
        else if (u == u'\r')
            out += u"\\r"_s;
        else if (u == u'\n')
            out += u"\\n"_s;
        else if (u == u'\t')
            out += u"\\t"_s;
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0xfeff || u == 0x2028 || u == 0x2029
                 || (u >= 0x200b && u <= 0x200f) || (u >= 0x202a && u <= 0x202e) || u == 0xa0)
            out += u"\\u%1"_s.arg(int(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace reference
