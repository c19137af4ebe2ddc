#include "item_reader/messages.h"

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

const QString kQuoteIt = u"请用单引号把整段文字括起来（文字里的 ' 写成两个 ''）。"_s;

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
        return u"制表符（Tab）"_s;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFE || c == 0xFFFF)
        return u"控制字符 U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    const char32_t one[] = {c};
    return u"「"_s + QString::fromUcs4(one, 1) + u"」"_s;
}

const QString kTab = u"这里有一个制表符（Tab）：服务器不接受用 Tab 缩进或隔开内容。请把它换成空格。"_s;

QString CannotStart(char32_t c)
{
    if (c == '\t')
        return kTab;
    if (c == '@' || c == '`' || c == '%')
        return CharacterName(c) + u"不能写在一段文字的开头，"_s + kQuoteIt;
    return u"这里的"_s + CharacterName(c) + u"不能开始一段内容：请检查这一行的写法，文字"_s + kQuoteIt;
}

struct Entry {
    const char *problem;
    const char *context; // null: any
    const char16_t *message;
};

// libyaml's problems in the order they are looked up; the first match wins.
const Entry kEntries[] = {
    {"mapping values are not allowed in this context", nullptr,
     u"这一行多了一个「: 」（冒号加空格）：它会被当成又一个「键: 值」。物品代号或文字里要有「: 」时，请用单引号把整段括起来。"},
    {"did not find expected '-' indicator", nullptr,
     u"列表在这里断开了：列表的每一项都要以「- 」开头并且缩进一致；这一行的缩进或写法不对。"},
    {"did not find expected ',' or ']'", nullptr,
     u"方括号 [ ] 没有写完整：项与项之间要用逗号隔开，最后要有 ]。如果这是文字，请用单引号把整段括起来。"},
    {"did not find expected ',' or '}'", nullptr,
     u"花括号 { } 没有写完整：项与项之间要用逗号隔开，最后要有 }。如果这是文字，请用单引号把整段括起来。"},
    {"did not find expected node content", nullptr,
     u"这里缺少一个值，却遇到了 YAML 的符号（如 , ] } ? : 等）：如果这是文字，请用单引号把整段括起来。"},
    {"could not find expected ':'", nullptr,
     u"这里开始的内容没有冒号：每个设置都要写成「键: 值」。如果它是上一行文字的后半段，请把它接回上一行。"},
    {"found unexpected end of stream", "while scanning a quoted scalar",
     u"这段引号文字一直到全文结尾都没有结束的引号：请补上引号；文字里的 ' 要写成两个 ''。"},
    {"found unexpected document indicator", nullptr,
     u"引号文字还没结束，就遇到了行首的 --- 或 ...：请补上结束的引号。"},
    {"did not find expected <document start>", nullptr,
     u"前面的内容已经完整，这里却又出现了内容：请检查这一行和上一行的缩进与「键: 值」写法。"},
    {"block sequence entries are not allowed in this context", nullptr,
     u"「- 」不能写在这里：列表的每一项要单独起一行；如果这是文字，请用单引号把整段括起来。"},
    {"mapping keys are not allowed in this context", nullptr,
     u"「? 」不能写在这里：如果这是文字，请用单引号把整段括起来。"},
    {"found unknown escape character", nullptr,
     u"双引号文字里的反斜杠 \\ 后面跟了不认识的字符：请把 \\ 写成 \\\\，或者改用单引号。"},
    {"did not find expected hexdecimal number", nullptr,
     u"双引号文字里 \\x、\\u 或 \\U 后面的十六进制数字不完整：请把 \\ 写成 \\\\，或者改用单引号。"},
    {"found invalid Unicode character escape code", nullptr,
     u"双引号文字里的 \\u 或 \\U 给出的字符编号不存在：请改正它，或者改用单引号。"},
    {"found a tab character where an indentation space is expected", nullptr, nullptr},
    {"found a tab character that violates indentation", nullptr, nullptr},
    {"did not find expected alphabetic or numeric character", "while scanning an anchor",
     u"以 & 开头的文字被当成了锚点，而这里的写法不是锚点：请用单引号把整段文字括起来，例如 '&aName'。"},
    {"did not find expected alphabetic or numeric character", "while scanning an alias",
     u"以 * 开头的文字被当成了引用，而这里的写法不是引用：请用单引号把整段文字括起来，例如 '*星*'。"},
    {"found undefined tag handle", nullptr,
     u"以 ! 开头的文字被当成了标签，而这个标签没有定义：请用单引号把整段文字括起来。"},
    {"did not find expected whitespace or line break", "while scanning a tag",
     u"以 ! 开头的文字被当成了标签：请用单引号把整段文字括起来。"},
    {"found an indentation indicator equal to 0", nullptr,
     u"| 或 > 后面的缩进数字不能是 0：请删掉这个 0。"},
    {"did not find expected comment or line break", "while scanning a block scalar",
     u"| 或 > 后面只能跟缩进数字、+ 或 -，然后换行：请把这一行的文字移到下一行，或者用单引号把整段括起来。"},
    {"found incompatible YAML document", nullptr,
     u"%YAML 后面的版本服务器不支持：请删掉这一行。"},
    {"found duplicate %YAML directive", nullptr, u"%YAML 这一行重复了：请删掉多余的一行。"},
    {"found duplicate %TAG directive", nullptr, u"%TAG 这一行重复了：请删掉多余的一行。"},
    {"found unexpected ':'", nullptr,
     u"这里的冒号不该出现在方括号或花括号里：如果这是文字，请用单引号把整段括起来。"},
    {"invalid leading UTF-8 octet", nullptr, nullptr},
    {"incomplete UTF-8 octet sequence", nullptr, nullptr},
    {"invalid trailing UTF-8 octet", nullptr, nullptr},
    {"invalid length of a UTF-8 sequence", nullptr, nullptr},
    {"invalid Unicode character", nullptr, nullptr},
};

const QString kBadBytes = u"这里的字节不是有效的 UTF-8 文字：请把文件存成 UTF-8 编码，或者删掉这里的乱码。"_s;

bool Contains(const QByteArray &text, const char *part)
{
    return text.contains(part);
}

} // namespace

QString ExplainFailure(const ParseFailure &failure, const Surroundings &around)
{
    const QByteArray &problem = failure.problem;
    if (failure.stage == ParseFailure::Stage::Memory)
        return u"内存不足，读不完这段文字。"_s;
    if (problem == "control characters are not allowed")
        return ExplainFinding(Finding{Fault::RefusedCharacter, {}, {}, {}, around.character});
    if (problem == "found character that cannot start any token")
        return CannotStart(around.character);
    if (problem == "did not find expected key") {
        if (around.afterSingleQuoted)
            return u"单引号文字在这里就结束了，后面却还有字：文字里的撇号 ' 要写成两个 ''，例如 'Bob''s sword'。"_s;
        return u"这一行和上面的「键: 值」对不齐，或者一段文字后面多了内容：请检查缩进（只用空格）和引号。"_s;
    }
    for (const Entry &entry : kEntries) {
        if (problem != entry.problem || (entry.context && failure.context != entry.context))
            continue;
        if (!entry.message)
            return problem.contains("tab") ? kTab : kBadBytes;
        return QString::fromUtf16(entry.message);
    }
    if (Contains(failure.context, "directive"))
        return u"以 % 开头的行是 YAML 指令，这一行的指令写得不对：如果这是文字，请用单引号把整段括起来。"_s;
    if (Contains(failure.context, "tag"))
        return u"以 ! 开头的文字被当成了标签，而这里的写法不是标签：请用单引号把整段文字括起来。"_s;
    if (failure.stage == ParseFailure::Stage::Reader)
        return kBadBytes;
    return u"这里的写法不符合 YAML 的规则，服务器读不下去。（"_s + QString::fromUtf8(problem) + u"）"_s;
}

QString ExplainFinding(const Finding &finding)
{
    switch (finding.fault) {
    case Fault::RefusedCharacter:
        return u"这里有一个看不见的"_s + CharacterName(finding.character)
            + u"，服务器不接受：请删掉它（它常随复制粘贴混进来）。"_s;
    case Fault::Tab:
        return kTab;
    case Fault::GluedComment:
        return u"| 或 > 后面紧跟着 #：服务器要求先空一格再写注释。如果这是文字，请用单引号把整段括起来。"_s;
    case Fault::DuplicateAnchor:
        return u"「&"_s + Shown(finding.name)
            + u"」在前面已经出现过：没加引号、以 & 开头的文字会被当成锚点，同一个锚点不能出现两次。请用单引号把这段文字括起来，例如 '&aName'。"_s;
    case Fault::UndefinedAlias:
        return u"「*"_s + Shown(finding.name)
            + u"」被当成了引用，但前面没有叫这个名字的锚点：没加引号、以 * 开头的文字请用单引号把整段括起来。"_s;
    case Fault::SecondDocument:
        return u"这里开始了第二段 YAML 文档（--- 或 ... 之后又有内容），物品文件只能有一段：请删掉多余的 --- 或 ... 行。"_s;
    case Fault::UnknownTag:
        return u"「"_s + Shown(finding.name)
            + u"」被当成了服务器不认识的标签：以 ! 开头的文字请用单引号把整段括起来。"_s;
    case Fault::BadValue:
        if (finding.type == NodeType::Timestamp)
            return u"「"_s + Shown(finding.name) + u"」会被当成日期，可这个日期不存在：请用单引号把它括起来。"_s;
        return u"「"_s + Shown(finding.name) + u"」会被当成"_s
            + (finding.type == NodeType::Bool      ? u"真假值"_s
               : finding.type == NodeType::Binary  ? u"二进制数据"_s
                                                   : u"数字"_s)
            + u"，却读不出来：请用单引号把它括起来。"_s;
    case Fault::KindMismatch:
        return u"这里的 !! 标签和内容对不上（比如给列表标成了文字）：请删掉这个标签。"_s;
    case Fault::UnhashableKey:
        return u"列表或花括号不能当作键：如果这是文字，请用单引号把整段括起来。"_s;
    case Fault::BadMerge:
        return u"「<<:」后面只能是一组设置（或它们的列表），这里却是一个值：如果 << 是文字，请用单引号把它括起来。"_s;
    }
    return {};
}

} // namespace item_reader
