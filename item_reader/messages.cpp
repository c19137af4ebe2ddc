#include "item_reader/messages.h"

#include "item_reader/translated.h"

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

QString quoteIt()
{
    return ItemReader::tr("请用单引号把整段文字括起来（文字里的 ' 写成两个 ''）。");
}

QString Shown(std::string_view text)
{
    QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (shown.size() > 30)
        shown = shown.left(30) + u'…';
    return shown;
}

QString CharacterName(char32_t c)
{
    if (c == '\t')
        return ItemReader::tr("制表符（Tab）");
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFE || c == 0xFFFF)
        return ItemReader::tr("控制字符 U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    const char32_t one[] = {c};
    return ItemReader::tr("「%1」").arg(QString::fromUcs4(one, 1));
}

QString tabMessage()
{
    return ItemReader::tr("这里有一个制表符（Tab）：服务器不接受用 Tab 缩进或隔开内容。请把它换成空格。");
}

QString CannotStart(char32_t c)
{
    if (c == '\t')
        return tabMessage();
    if (c == '@' || c == '`' || c == '%')
        return ItemReader::tr("%1不能写在一段文字的开头，%2").arg(CharacterName(c), quoteIt());
    return ItemReader::tr("这里的%1不能开始一段内容：请检查这一行的写法，文字%2").arg(CharacterName(c), quoteIt());
}

struct Entry {
    const char *problem;
    const char *context; // null: any
    const char *message; // to be translated in the ItemReader context
};

// libyaml's problems in the order they are looked up; the first match wins.
const Entry kEntries[] = {
    {"mapping values are not allowed in this context", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "这一行多了一个「: 」（冒号加空格）：它会被当成又一个「键: 值」。物品代号或文字里要有「: 」时，请用单引号把整段括起来。")},
    {"did not find expected '-' indicator", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "列表在这里断开了：列表的每一项都要以「- 」开头并且缩进一致；这一行的缩进或写法不对。")},
    {"did not find expected ',' or ']'", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "方括号 [ ] 没有写完整：项与项之间要用逗号隔开，最后要有 ]。如果这是文字，请用单引号把整段括起来。")},
    {"did not find expected ',' or '}'", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "花括号 { } 没有写完整：项与项之间要用逗号隔开，最后要有 }。如果这是文字，请用单引号把整段括起来。")},
    {"did not find expected node content", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "这里缺少一个值，却遇到了 YAML 的符号（如 , ] } ? : 等）：如果这是文字，请用单引号把整段括起来。")},
    {"could not find expected ':'", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "这里开始的内容没有冒号：每个设置都要写成「键: 值」。如果它是上一行文字的后半段，请把它接回上一行。")},
    {"found unexpected end of stream", "while scanning a quoted scalar",
     QT_TRANSLATE_NOOP("ItemReader", "这段引号文字一直到全文结尾都没有结束的引号：请补上引号；文字里的 ' 要写成两个 ''。")},
    {"found unexpected document indicator", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "引号文字还没结束，就遇到了行首的 --- 或 ...：请补上结束的引号。")},
    {"did not find expected <document start>", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "前面的内容已经完整，这里却又出现了内容：请检查这一行和上一行的缩进与「键: 值」写法。")},
    {"block sequence entries are not allowed in this context", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "「- 」不能写在这里：列表的每一项要单独起一行；如果这是文字，请用单引号把整段括起来。")},
    {"mapping keys are not allowed in this context", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "「? 」不能写在这里：如果这是文字，请用单引号把整段括起来。")},
    {"found unknown escape character", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "双引号文字里的反斜杠 \\ 后面跟了不认识的字符：请把 \\ 写成 \\\\，或者改用单引号。")},
    {"did not find expected hexdecimal number", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "双引号文字里 \\x、\\u 或 \\U 后面的十六进制数字不完整：请把 \\ 写成 \\\\，或者改用单引号。")},
    {"found invalid Unicode character escape code", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "双引号文字里的 \\u 或 \\U 给出的字符编号不存在：请改正它，或者改用单引号。")},
    {"found a tab character where an indentation space is expected", nullptr, nullptr},
    {"found a tab character that violates indentation", nullptr, nullptr},
    {"did not find expected alphabetic or numeric character", "while scanning an anchor",
     QT_TRANSLATE_NOOP("ItemReader", "以 & 开头的文字被当成了锚点，而这里的写法不是锚点：请用单引号把整段文字括起来，例如 '&aName'。")},
    {"did not find expected alphabetic or numeric character", "while scanning an alias",
     QT_TRANSLATE_NOOP("ItemReader", "以 * 开头的文字被当成了引用，而这里的写法不是引用：请用单引号把整段文字括起来，例如 '*星*'。")},
    {"found undefined tag handle", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "以 ! 开头的文字被当成了标签，而这个标签没有定义：请用单引号把整段文字括起来。")},
    {"did not find expected whitespace or line break", "while scanning a tag",
     QT_TRANSLATE_NOOP("ItemReader", "以 ! 开头的文字被当成了标签：请用单引号把整段文字括起来。")},
    {"found an indentation indicator equal to 0", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "| 或 > 后面的缩进数字不能是 0：请删掉这个 0。")},
    {"did not find expected comment or line break", "while scanning a block scalar",
     QT_TRANSLATE_NOOP("ItemReader", "| 或 > 后面只能跟缩进数字、+ 或 -，然后换行：请把这一行的文字移到下一行，或者用单引号把整段括起来。")},
    {"found incompatible YAML document", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "%YAML 后面的版本服务器不支持：请删掉这一行。")},
    {"found duplicate %YAML directive", nullptr, QT_TRANSLATE_NOOP("ItemReader", "%YAML 这一行重复了：请删掉多余的一行。")},
    {"found duplicate %TAG directive", nullptr, QT_TRANSLATE_NOOP("ItemReader", "%TAG 这一行重复了：请删掉多余的一行。")},
    {"found unexpected ':'", nullptr,
     QT_TRANSLATE_NOOP("ItemReader", "这里的冒号不该出现在方括号或花括号里：如果这是文字，请用单引号把整段括起来。")},
    {"invalid leading UTF-8 octet", nullptr, nullptr},
    {"incomplete UTF-8 octet sequence", nullptr, nullptr},
    {"invalid trailing UTF-8 octet", nullptr, nullptr},
    {"invalid length of a UTF-8 sequence", nullptr, nullptr},
    {"invalid Unicode character", nullptr, nullptr},
};

QString badBytes()
{
    return ItemReader::tr("这里的字节不是有效的 UTF-8 文字：请把文件存成 UTF-8 编码，或者删掉这里的乱码。");
}

bool Contains(const QByteArray &text, const char *part)
{
    return text.contains(part);
}

} // namespace

QString ExplainFailure(const ParseFailure &failure, const Surroundings &around)
{
    const QByteArray &problem = failure.problem;
    if (failure.stage == ParseFailure::Stage::Memory)
        return ItemReader::tr("内存不足，读不完这段文字。");
    if (problem == "control characters are not allowed")
        return ExplainFinding(Finding{Fault::RefusedCharacter, {}, {}, {}, around.character});
    if (problem == "found character that cannot start any token")
        return CannotStart(around.character);
    if (problem == "did not find expected key") {
        if (around.afterSingleQuoted)
            return ItemReader::tr("单引号文字在这里就结束了，后面却还有字：文字里的撇号 ' 要写成两个 ''，例如 'Bob''s sword'。");
        return ItemReader::tr("这一行和上面的「键: 值」对不齐，或者一段文字后面多了内容：请检查缩进（只用空格）和引号。");
    }
    for (const Entry &entry : kEntries) {
        if (problem != entry.problem || (entry.context && failure.context != entry.context))
            continue;
        if (!entry.message)
            return problem.contains("tab") ? tabMessage() : badBytes();
        return ItemReader::tr(entry.message);
    }
    if (Contains(failure.context, "directive"))
        return ItemReader::tr("以 % 开头的行是 YAML 指令，这一行的指令写得不对：如果这是文字，请用单引号把整段括起来。");
    if (Contains(failure.context, "tag"))
        return ItemReader::tr("以 ! 开头的文字被当成了标签，而这里的写法不是标签：请用单引号把整段文字括起来。");
    if (failure.stage == ParseFailure::Stage::Reader)
        return badBytes();
    return ItemReader::tr("这里的写法不符合 YAML 的规则，服务器读不下去。（%1）").arg(QString::fromUtf8(problem));
}

QString ExplainFinding(const Finding &finding)
{
    switch (finding.fault) {
    case Fault::RefusedCharacter:
        return ItemReader::tr("这里有一个看不见的%1，服务器不接受：请删掉它（它常随复制粘贴混进来）。")
            .arg(CharacterName(finding.character));
    case Fault::Tab:
        return tabMessage();
    case Fault::GluedComment:
        return ItemReader::tr("| 或 > 后面紧跟着 #：服务器要求先空一格再写注释。如果这是文字，请用单引号把整段括起来。");
    case Fault::DuplicateAnchor:
        return ItemReader::tr("「&%1」在前面已经出现过：没加引号、以 & 开头的文字会被当成锚点，同一个锚点不能出现两次。"
                              "请用单引号把这段文字括起来，例如 '&aName'。")
            .arg(Shown(finding.name));
    case Fault::UndefinedAlias:
        return ItemReader::tr("「*%1」被当成了引用，但前面没有叫这个名字的锚点：没加引号、以 * 开头的文字请用单引号把整段括起来。")
            .arg(Shown(finding.name));
    case Fault::SecondDocument:
        return ItemReader::tr("这里开始了第二段 YAML 文档（--- 或 ... 之后又有内容），物品文件只能有一段：请删掉多余的 --- 或 ... 行。");
    case Fault::UnknownTag:
        return ItemReader::tr("「%1」被当成了服务器不认识的标签：以 ! 开头的文字请用单引号把整段括起来。")
            .arg(Shown(finding.name));
    case Fault::BadValue:
        if (finding.type == NodeType::Timestamp)
            return ItemReader::tr("「%1」会被当成日期，可这个日期不存在：请用单引号把它括起来。").arg(Shown(finding.name));
        if (finding.type == NodeType::Bool)
            return ItemReader::tr("「%1」会被当成真假值，却读不出来：请用单引号把它括起来。").arg(Shown(finding.name));
        if (finding.type == NodeType::Binary)
            return ItemReader::tr("「%1」会被当成二进制数据，却读不出来：请用单引号把它括起来。").arg(Shown(finding.name));
        return ItemReader::tr("「%1」会被当成数字，却读不出来：请用单引号把它括起来。").arg(Shown(finding.name));
    case Fault::KindMismatch:
        return ItemReader::tr("这里的 !! 标签和内容对不上（比如给列表标成了文字）：请删掉这个标签。");
    case Fault::UnhashableKey:
        return ItemReader::tr("列表或花括号不能当作键：如果这是文字，请用单引号把整段括起来。");
    case Fault::BadMerge:
        return ItemReader::tr("「<<:」后面只能是一组设置（或它们的列表），这里却是一个值：如果 << 是文字，请用单引号把它括起来。");
    }
    return {};
}

} // namespace item_reader
