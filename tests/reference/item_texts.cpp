#include "reference/item_texts.h"

#include "item_editor/fragments.h"
#include "skill_combiner/skill_line.h"

#include <array>

using namespace Qt::StringLiterals;

namespace reference {

namespace {

constexpr std::array kIds = {u"DIAMOND_SWORD", u"STONE", u"BOW", u"GOLDEN_APPLE", u"IRON_AXE", u"PLAYER_HEAD"};
constexpr std::array kWords = {u"demo", u"sword", u"霹雳斩", u"剑", u"fire", u"😀", u"Bob", u"item_1", u"光"};
constexpr std::array kColours = {u"&6", u"&7", u"&c&l", u"§a", u"&#ff0000", u""};

// Scalars YAML 1.1 readers take for something else than a text, or refuse.
constexpr std::array kOddScalars = {
    u"yes", u"No", u"ON", u"off", u"y", u"~", u"null", u"Null", u"0x1F", u"0o17", u"017", u"0b101",
    u"1_000", u"1:30", u"190:20:30", u"1.5", u"1e3", u"6.8523015e+5", u".inf", u"-.Inf", u".NaN",
    u"2024-02-30", u"2001-12-14t21:59:43.10-05:00", u"2002-12-14", u"!!str 5", u"!!binary aGk=",
    u"!!int abc", u"!STONE", u"!!float x", u"<<", u"=", u"!!set {a, b}", u"!!omap [a: 1]", u"? x",
    u"!!null ''", u"!<tag:yaml.org,2002:str> x", u"!!bool y", u"+12", u"-0", u"0.", u"-.5"};

// What may start a plain value and change its meaning.
constexpr std::array kValueStarts = {u"&", u"*", u"@", u"`", u"!", u"%", u"|", u">", u"?", u"- ", u"{", u"[",
                                     u"\"", u"'", u"#", u",", u"]", u"}", u":"};

// Characters a reader treats specially: controls, breaks, marks, non-characters.
constexpr std::array<char16_t, 20> kOddCharacters = {0x01, 0x07, 0x08, 0x1b, 0x7f, 0x85, 0x2028, 0x2029, 0xa0,
                                                     0xfffe, 0xfeff, 0x200b, u'\r', u'\n', u'\t', u'\\', 0x9f,
                                                     0xfffd, 0x3000, u'\v'};

constexpr std::array kEscapes = {u"\\x41", u"\\u263A", u"\\U0001F600", u"\\q", u"\\", u"\\N", u"\\_", u"\\L",
                                 u"\\/", u"\\x4", u"\\ud800", u"\\t", u"\\0", u"\\e"};

template <typename Table>
auto Pick(model::Random &random, const Table &table)
{
    return table[random.below(quint32(std::size(table)))];
}

template <typename Table>
QString PickText(model::Random &random, const Table &table)
{
    return QString::fromUtf16(Pick(random, table));
}

// A place to insert at that does not split a surrogate pair.
qsizetype Between(const QString &line, qsizetype at)
{
    return at > 0 && at < line.size() && line[at].isLowSurrogate() ? at - 1 : at;
}

// The lines' indentation: a run of spaces at the start.
qsizetype Indent(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && line[n] == u' ')
        ++n;
    return n;
}

// Where a line's value starts: after "key: " or "- "; -1 when it has none.
qsizetype ValueStart(const QString &line)
{
    const qsizetype colon = line.indexOf(u": "_s);
    if (colon >= 0)
        return colon + 2;
    const qsizetype indent = Indent(line);
    return line.mid(indent).startsWith(u"- "_s) ? indent + 2 : -1;
}

} // namespace

QString ItemTexts::word()
{
    return PickText(m_random, kWords);
}

QString ItemTexts::anyText()
{
    switch (m_random.below(4)) {
    case 0:
        return m_texts.typed();
    case 1:
        return m_texts.committed();
    default:
        return PickText(m_random, kColours) + word() + u" "_s + word();
    }
}

QString ItemTexts::code()
{
    switch (m_random.below(8)) {
    case 0:
        return m_texts.committed();
    case 1:
        return m_texts.typed();
    default:
        return word() + u"_"_s + QString::number(m_random.below(100));
    }
}

QString ItemTexts::skillLine()
{
    skill_combiner::SkillChoices choices;
    for (int &position : choices.positions)
        position = m_random.chance(30) ? int(m_random.below(16)) : -1;
    for (QString &text : choices.texts)
        if (m_random.chance(40))
            text = m_random.chance(50) ? QString::number(m_random.below(50)) : anyText();
    return skill_combiner::SkillLine(choices);
}

QString ItemTexts::item()
{
    using namespace item_editor;
    const QString id = m_random.chance(90) ? PickText(m_random, kIds) : m_texts.typed();
    QString text = ItemHeader(code(), id, anyText());
    // The section buttons, in the order a person might press them.
    const int sections = int(m_random.below(5));
    for (int s = 0; s < sections; ++s) {
        switch (m_random.below(4)) {
        case 0: {
            QString lore = anyText();
            for (quint32 n = m_random.below(3); n > 0; --n)
                lore += u"\r\n"_s + anyText();
            text += kLoreMarker.toString() + LoreLines(lore);
            break;
        }
        case 1:
            text += kOptionsMarker.toString() + OptionLines(int(m_random.below(3)) - 1, int(m_random.below(3)) - 1);
            break;
        case 2:
            text += kEnchantmentsMarker.toString();
            for (quint32 n = m_random.below(3) + 1; n > 0; --n) {
                const QString level = m_random.chance(80) ? QString::number(m_random.below(6)) : m_texts.typed();
                text += m_random.chance(70) ? EnchantmentLine(int(m_random.below(28)), level)
                                            : CustomEnchantmentLine(anyText(), level);
            }
            break;
        default:
            text += kSkillsMarker.toString();
            for (quint32 n = m_random.below(2) + 1; n > 0; --n)
                text += skillLine() + u"\r\n"_s;
            break;
        }
    }
    return text;
}

QString ItemTexts::next()
{
    m_anchors = 0;
    QString text;
    for (quint32 n = m_random.below(3) + 1; n > 0; --n)
        text += item();
    if (m_random.chance(15))
        return text;
    QStringList lines = text.split(u"\r\n"_s);
    lines.removeLast(); // the text ends with a break
    for (quint32 n = m_random.below(3) + 1; n > 0; --n)
        slip(lines);
    QString slipped = lines.join(u"\r\n"_s);
    // Now and then the last line lacks its break, or breaks are LF or CR alone.
    if (!m_random.chance(10))
        slipped += u"\r\n"_s;
    if (m_random.chance(5))
        slipped.replace(u"\r\n"_s, m_random.chance(50) ? u"\n"_s : u"\r"_s);
    return slipped;
}

void ItemTexts::slip(QStringList &lines)
{
    if (lines.isEmpty())
        lines.append(QString());
    const qsizetype at = m_random.below(quint32(lines.size()));
    QString &line = lines[at];
    const qsizetype anywhere = Between(line, m_random.below(quint32(line.size() + 1)));
    switch (m_random.below(20)) {
    case 17: // comments, where people write them and where the newer servers' reader trips
        comment(lines, at);
        break;
    case 18: // the long tail: text pieces, byte order marks, keys and numbers as Java has them
        longTail(lines, at);
        break;
    case 19: { // keys the newer servers' configuration makes something else of
        static constexpr std::array keys = {u"sword.v2: {Id: STONE}", u"a.b.c: 1", u"'': {Id: STONE}", u"x.: 1",
                                            u".x: 1", u"~: {Id: STONE}", u"1: a", u"0x1: b", u"1.0: c", u"1e3: d",
                                            u"yes: e", u"[a, b]: f", u"? [a]", u"gone:", u"gone: ~", u"2001-12-14: g",
                                            u"  inner.key: 1", u"  '': {a: 1}", u"!!set {k}: 1", u"0.1: h"};
        lines.insert(m_random.chance(70) ? at + 1 : at, PickText(m_random, keys));
        break;
    }
    case 0: { // an apostrophe inside '...'
        const qsizetype open = line.indexOf(u'\'');
        if (open >= 0)
            line.insert(Between(line, open + 1 + m_random.below(quint32(line.size() - open))), u'\'');
        else
            line.insert(anywhere, u'\'');
        break;
    }
    case 1: // a tab as indentation, or anywhere
        if (Indent(line) >= 2 && m_random.chance(60))
            line.replace(0, 2, u"\t"_s);
        else
            line.insert(anywhere, u'\t');
        break;
    case 2: // wrong indentation
        if (m_random.chance(50))
            line.prepend(QString(qsizetype(m_random.below(3) + 1), u' '));
        else
            line.remove(0, std::min<qsizetype>(Indent(line), m_random.below(3) + 1));
        break;
    case 3: { // a value without its quotes, or starting with a character that changes its meaning
        const qsizetype value = ValueStart(line);
        if (value < 0)
            break;
        QString rest = line.mid(value);
        if (rest.startsWith(u'\'') && rest.endsWith(u'\'') && rest.size() >= 2 && m_random.chance(50))
            rest = rest.mid(1, rest.size() - 2);
        else
            rest = PickText(m_random, kValueStarts) + (m_random.chance(50) ? word() : rest);
        line = line.left(value) + rest;
        break;
    }
    case 4: // ':' inside a key
        line.insert(std::min<qsizetype>(anywhere, std::max<qsizetype>(0, line.indexOf(u':'))),
                    m_random.chance(50) ? u": "_s : u":"_s);
        break;
    case 5: // a comment sign
        line.insert(anywhere, m_random.chance(50) ? u" #"_s : u"#"_s);
        break;
    case 6: { // anchors, aliases and merges
        if (m_random.chance(10)) {
            deepAliases(lines);
            break;
        }
        const QString name = m_random.chance(15) ? u"e⚡"_s + QString::number(++m_anchors)
                                                 : u"a"_s + QString::number(++m_anchors);
        qsizetype key = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (!lines[i].isEmpty() && lines[i][0] != u' ' && lines[i].endsWith(u": "_s))
                key = i;
        if (key < 0 || m_random.chance(20)) {
            lines.append(u"x%1: *%2"_s.arg(m_anchors).arg(name)); // an alias of nothing
            break;
        }
        lines[key] += u"&"_s + name;
        switch (m_random.below(4)) {
        case 0:
            lines.append(u"copy%1: *%2"_s.arg(m_anchors).arg(name));
            break;
        case 1:
            lines.append(u"merged%1:"_s.arg(m_anchors));
            lines.append(u"  <<: *"_s + name);
            lines.append(u"  Display: 'own'"_s);
            break;
        case 2:
            lines.append(u"merged%1: {<<: [*%2, *%2], Lore: ['x']}"_s.arg(m_anchors).arg(name));
            break;
        default:
            lines.append(u"<<: *"_s + name); // merged at the top level
            break;
        }
        break;
    }
    case 7: { // flow collections, whole or broken
        static constexpr std::array flows = {u"  Lore: ['a', 'b']", u"  Lore: [a, 'b''s', \"c\"]",
                                             u"  Options: {Unbreakable: true}", u"  Lore: ['a',",
                                             u"  Options: {Unbreakable: true", u"  Lore: [a, b]]",
                                             u"  Enchantments: [Sharpness:5, {Smite: 2}]", u"  Lore: {a, b: }"};
        lines.insert(at + 1, PickText(m_random, flows));
        break;
    }
    case 8: { // a block text
        static constexpr std::array headers = {u"|", u">", u"|-", u">+", u"|2", u"|#x", u"| #x", u">1-", u"|0"};
        const qsizetype value = ValueStart(line);
        if (value < 0)
            break;
        const qsizetype indent = Indent(line);
        const QString body = QString(indent + 2, u' ') + anyText();
        line = line.left(value) + PickText(m_random, headers);
        // Inserting moves the lines: `line` is not used after.
        lines.insert(at + 1, body);
        if (m_random.chance(50))
            lines.insert(at + 2, QString(indent + m_random.below(4), u' ') + word());
        break;
    }
    case 9: { // directives
        static constexpr std::array directives = {u"%YAML 1.1", u"%YAML 1.2", u"%TAG ! tag:example.com,2000:",
                                                  u"%FOO bar", u"%YAML 1.1 # x", u"%", u"%YAML 2.0"};
        const QString directive = PickText(m_random, directives);
        if (m_random.chance(60))
            lines = QStringList{directive, u"---"_s} + lines;
        else
            lines.insert(at, directive);
        break;
    }
    case 10: // a byte-order mark
        if (m_random.chance(50))
            lines.front().prepend(QChar(0xfeff));
        else
            line.insert(anywhere, QChar(0xfeff));
        break;
    case 11: { // document markers
        static constexpr std::array markers = {u"---", u"...", u"--- ", u"---x", u"... # end", u"--- a: 1"};
        lines.insert(m_random.chance(30) ? 0 : at, PickText(m_random, markers));
        break;
    }
    case 12: // an odd character
        line.insert(anywhere, QChar(Pick(m_random, kOddCharacters)));
        break;
    case 13: // lines removed, repeated or swapped
        switch (m_random.below(3)) {
        case 0:
            lines.removeAt(at);
            break;
        case 1:
            lines.insert(at, QString(line)); // a copy: inserting moves the lines
            break;
        default:
            lines.swapItemsAt(at, m_random.below(quint32(lines.size())));
            break;
        }
        break;
    case 14: { // a value or a code YAML reads as something else than a text
        const QString odd = PickText(m_random, kOddScalars);
        const qsizetype value = ValueStart(line);
        if (value >= 0 && m_random.chance(70))
            line = line.left(value) + odd;
        else if (line.endsWith(u": "_s))
            line = odd + u": "_s;
        else
            line.insert(anywhere, odd);
        break;
    }
    case 15: { // double quotes, whose backslashes are escapes
        const qsizetype value = ValueStart(line);
        if (value < 0)
            break;
        QString rest = line.mid(value);
        if (rest.startsWith(u'\'') && rest.endsWith(u'\'') && rest.size() >= 2)
            rest = rest.mid(1, rest.size() - 2);
        rest.insert(Between(rest, m_random.below(quint32(rest.size() + 1))), PickText(m_random, kEscapes));
        line = line.left(value) + u"\""_s + rest + u"\""_s;
        break;
    }
    default: { // keys that are not plain texts
        static constexpr std::array keys = {u"? complex", u"? [a, b]", u"[Id]: STONE", u"{a: b}: c", u"  ? Id",
                                            u"  : STONE", u"'quoted key': x", u"\"Dis\\x70lay\": 'x'",
                                            u"  \"Display\": 'shown'", u"  ? Display\r\n  : 'shown'"};
        lines.insert(at + 1, PickText(m_random, keys));
        break;
    }
    }
}

void ItemTexts::comment(QStringList &lines, qsizetype at)
{
    static constexpr std::array own = {u"# a note", u"  # indented note", u"#", u"", u"   ", u"    # deeper"};
    static constexpr std::array after = {u" # note", u"  #", u" #x", u"\t# tabbed"};
    static constexpr std::array tricky = {u"  Lore: [ # list\r\n    'a']", u"  Lore:\r\n  - | # text\r\n    a",
                                          u"--- # document", u"  Lore: # list\r\n  - 'a'",
                                          u"  Options: {Unbreakable: true} # flow", u"  Display: &d # anchor",
                                          u"  Lore: ['a', # one\r\n    'b']", u"  ? # key\r\n  : 'x'",
                                          u"  Lore:\r\n  - # entry\r\n    'a'", u"  Lore: [a] # x\r\n    # y",
                                          u"  Display: 'x' # one\r\n               # aligned",
                                          u"  Lore:\r\n  - 'a' # one\r\n  # own\r\n  - 'b'",
                                          u"  Display: | # text\r\n    x", u"%YAML 1.1 # v\r\n---",
                                          u"x: {a: 1} # c\r\n# d", u"  Display: !!str # tag"};
    QString &line = lines[at];
    switch (m_random.below(3)) {
    case 0:
        lines.insert(m_random.chance(50) ? at : at + 1, PickText(m_random, own));
        break;
    case 1:
        line += PickText(m_random, after);
        break;
    default:
        lines.insert(at + 1, PickText(m_random, tricky));
        break;
    }
}

// Families where the reader must count as SnakeYAML does: pieces of 1024 characters (a
// refused character or a document marker across a piece's end, on CR LF lines), a lone CR
// at the end, two byte order marks, keys that hold themselves, keys Java compares by their
// numbers' types, numbers Java reads its own way, tags with escapes.
void ItemTexts::longTail(QStringList &lines, qsizetype at)
{
    switch (m_random.below(6)) {
    case 0: { // a long line that reaches a piece's end, then something read there
        static constexpr std::array ends = {u"\u0001", u"---", u"- ", u"-", u"...", u"\ufffe", u"\t", u"\r", u"# c"};
        const int length = 1000 + int(m_random.below(40)) - int(lines.mid(0, at).join(u"\r\n"_s).size() % 1024);
        lines.insert(at, u"  Display: '"_s + QString(std::max(1, length), u'x') + u"'"_s);
        lines.insert(at + 1, PickText(m_random, ends) + (m_random.chance(50) ? word() : QString()));
        if (m_random.chance(40)) // a refused character in the next piece, met while looking ahead
            lines.insert(at + 2, QString(qsizetype(m_random.below(4)), u' ') + u"\u0001"_s + word());
        break;
    }
    case 1: // a lone CR as the last character, or two byte order marks
        if (m_random.chance(50))
            lines.last() += u"\r"_s;
        else
            lines.front().prepend(u"\ufeff\ufeff"_s);
        break;
    case 2: { // keys that hold themselves
        static constexpr std::array keys = {u"? &s [*s]", u"k: &m {*m : 1}", u"o: &o !!omap [a: *o]",
                                            u"? &q {a: *q}\r\n: 1", u"r: &r [*r]"};
        lines.insert(at, PickText(m_random, keys));
        break;
    }
    case 3: { // keys Java tells apart or takes as one
        static constexpr std::array keys = {u"1: a\r\n0x000000001: b", u"1: a\r\n01: b", u"2147483648: a\r\n0x80000000: b",
                                            u"!!set {a}: 1\r\n{a: ~}: 2", u"!!omap [a: 1]: x\r\n[{a: 1}]: y",
                                            u"!!pairs [a: 1]: x\r\n[{a: 1}]: y", u"1582-10-04: a\r\n1582-10-14: b",
                                            u"1000-01-01: a\r\n1000-01-01t00:00:00z: b", u"1.0: a\r\n1: b",
                                            u"9223372036854775808: a\r\n0x8000000000000000: b"};
        lines.insert(at, PickText(m_random, keys));
        break;
    }
    case 4: { // numbers as Java reads them
        static constexpr std::array values = {u"0x1p0", u"!!float 0x1p3", u"!!int １２", u"!!int ٣", u"!!int 0x١",
                                              u"!!float １.５", u"１２", u"!!int ½", u"0x_1", u"!!int 0b", u"1_", u"!!float 1e"};
        const qsizetype value = ValueStart(lines[at]);
        if (value >= 0)
            lines[at] = lines[at].left(value) + PickText(m_random, values);
        else
            lines.insert(at, u"n: "_s + PickText(m_random, values));
        break;
    }
    default: { // directives and tags with numbers and escapes
        static constexpr std::array heads = {u"%YAML 1.1111", u"%YAML 99999999999.1", u"%YAML 1.99999999999",
                                             u"%YAML 001.1", u"%TAG !e! tag:e%2Cx,2000:"};
        static constexpr std::array tags = {u"!!%73tr x", u"!e!%41 x", u"!%zz x", u"!!str%20 x", u"!<tag:x%41> y",
                                            u"!!%E4%B8%AD x", u"!!%E4 x"};
        if (m_random.chance(40))
            lines = QStringList{PickText(m_random, heads), u"---"_s} + lines;
        else
            lines.insert(at, u"t: "_s + PickText(m_random, tags));
        break;
    }
    }
}

// Mappings merged from aliases level upon level, each level twice the last ("a2: &a2
// {<<: [*a1, *a1]}", up to 40 levels), or lists of aliases in the "billion laughs" shape:
// texts whose aliases, followed naively, never end.
void ItemTexts::deepAliases(QStringList &lines)
{
    if (m_random.chance(50)) {
        const int levels = m_random.chance(30) ? 40 : int(m_random.below(12)) + 2;
        lines.append(u"d0: &d0 {Id: STONE, Display: 'deep', Lore: ['x']}"_s);
        for (int level = 1; level <= levels; ++level)
            lines.append(u"d%1: &d%1 {<<: [*d%2, *d%2]}"_s.arg(level).arg(level - 1));
        return;
    }
    const int levels = m_random.chance(30) ? 9 : int(m_random.below(5)) + 1;
    lines.append(u"l0: &l0 ['lol']"_s);
    for (int level = 1; level <= levels; ++level)
        lines.append(u"l%1: &l%1 [%2]"_s.arg(level).arg(QStringList(9, u"*l%1"_s.arg(level - 1)).join(u", "_s)));
    lines.append(u"laughs:"_s);
    lines.append(u"  Id: STONE"_s);
    lines.append(u"  Lore: *l%1"_s.arg(levels));
}

} // namespace reference
