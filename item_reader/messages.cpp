/*
 * Gives each kind of YAML stop a translated explanation in plain words, which tells the user what
 * the server saw and how to change the text; many of these end by asking for single quotes.
 * ExplainStop chooses the message by stop.kind, and a few kinds then look at the stop's character,
 * name, type or afterSingleQuoted flag to pick a variant. The helpers build the parts that several
 * messages share: shortened text, a readable name for a character, the tab advice and the quoting
 * advice.
 */
#include "item_reader/messages.h"

#include "item_reader/translated.h"

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

// The shared advice to single-quote the whole text, with each apostrophe inside written as two.
QString quoteIt()
{
    return ItemReader::tr("请用单引号把整段文字括起来（文字里的 ' 写成两个 ''）。");
}

QString Shown(const QString &text)
{
    return text.size() > 30 ? text.left(30) + u'…' : text;
}

// Tab gets its own name; C0 and C1 controls, DEL, U+FFFE, U+FFFF and the surrogate range are named
// by code point in upper-case hex padded to four digits (0x1B gives "U+001B"); any other character
// is shown as itself in corner brackets.
QString CharacterName(char32_t c)
{
    if (c == '\t')
        return ItemReader::tr("制表符（Tab）");
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c < 0xE000))
        return ItemReader::tr("控制字符 U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    // Built from one UCS-4 code point, so a character above U+FFFF comes out as a surrogate pair
    // in the QString.
    const char32_t one[] = {c};
    return ItemReader::tr("「%1」").arg(QString::fromUcs4(one, 1));
}

QString tabMessage()
{
    return ItemReader::tr("这里有一个制表符（Tab）：服务器不接受用 Tab 缩进或隔开内容。请把它换成空格。");
}

// A tab gets the tab advice; '@', '`' and '%' get the message about starting a text; any other
// character gets the general message.
QString CannotStart(char32_t c)
{
    if (c == '\t')
        return tabMessage();
    if (c == '@' || c == '`' || c == '%')
        return ItemReader::tr("%1不能写在一段文字的开头，%2").arg(CharacterName(c), quoteIt());
    return ItemReader::tr("这里的%1不能开始一段内容：请检查这一行的写法，文字%2").arg(CharacterName(c), quoteIt());
}

// The node type the text would have been read as chooses between date, binary and number wording;
// every type other than Timestamp and Binary gets the number wording.
QString BadValue(const YamlStop &stop)
{
    const QString value = Shown(stop.name);
    switch (stop.type) {
    case NodeType::Timestamp:
        return ItemReader::tr("「%1」会被当成日期，可这个日期不存在：请用单引号把它括起来。").arg(value);
    case NodeType::Binary:
        return ItemReader::tr("「%1」会被当成二进制数据，却读不出来：请用单引号把它括起来。").arg(value);
    default:
        return ItemReader::tr("「%1」会被当成数字，却读不出来：请用单引号把它括起来。").arg(value);
    }
}

} // namespace

QString ExplainStop(const YamlStop &stop)
{
    // Each case returns at once, so the order of the cases does not matter.
    switch (stop.kind) {
    case StopKind::RefusedCharacter:
        return ItemReader::tr("这里有一个看不见的%1，服务器不接受：请删掉它（它常随复制粘贴混进来）。")
            .arg(CharacterName(stop.character));
    case StopKind::CannotStart:
        return CannotStart(stop.character);
    case StopKind::NoColon:
        return ItemReader::tr("这里开始的内容没有冒号：每个设置都要写成「键: 值」。如果它是上一行文字的后半段，请把它接回上一行。");
    case StopKind::EntryNotAllowed:
        return ItemReader::tr("「- 」不能写在这里：列表的每一项要单独起一行；如果这是文字，请用单引号把整段括起来。");
    case StopKind::KeyNotAllowed:
        return ItemReader::tr("「? 」不能写在这里：如果这是文字，请用单引号把整段括起来。");
    case StopKind::ValueNotAllowed:
        return ItemReader::tr("这一行多了一个「: 」（冒号加空格）：它会被当成又一个「键: 值」。物品代号或文字里要有「: 」时，请用单引号把整段括起来。");
    case StopKind::BadDirective:
        return ItemReader::tr("以 % 开头的行是 YAML 指令，这一行的指令写得不对：如果这是文字，请用单引号把整段括起来。");
    case StopKind::BadYamlVersion:
        return ItemReader::tr("%YAML 后面的版本服务器不支持：请删掉这一行。");
    case StopKind::DuplicateDirective:
        // Any duplicate directive whose name does not start with "%YAML" is reported as a repeated
        // %TAG line.
        if (stop.name.startsWith(u"%YAML"))
            return ItemReader::tr("%YAML 这一行重复了：请删掉多余的一行。");
        return ItemReader::tr("%TAG 这一行重复了：请删掉多余的一行。");
    case StopKind::BadAnchor:
        return ItemReader::tr("以 & 开头的文字被当成了锚点，而这里的写法不是锚点：请用单引号把整段文字括起来，例如 '&aName'。");
    case StopKind::BadAlias:
        return ItemReader::tr("以 * 开头的文字被当成了引用，而这里的写法不是引用：请用单引号把整段文字括起来，例如 '*星*'。");
    case StopKind::BadTag:
        return ItemReader::tr("以 ! 开头的文字被当成了标签：请用单引号把整段文字括起来。");
    case StopKind::UndefinedTagHandle:
        return ItemReader::tr("以 ! 开头的文字被当成了标签，而这个标签没有定义：请用单引号把整段文字括起来。");
    case StopKind::ZeroIndent:
        return ItemReader::tr("| 或 > 后面的缩进数字不能是 0：请删掉这个 0。");
    case StopKind::BlockHeader:
        // A '#' directly after the indicator gets the comment-spacing advice; any other character
        // gets the advice about what may follow | or >.
        if (stop.character == '#')
            return ItemReader::tr("| 或 > 后面紧跟着 #：服务器要求先空一格再写注释。如果这是文字，请用单引号把整段括起来。");
        return ItemReader::tr("| 或 > 后面只能跟缩进数字、+ 或 -，然后换行：请把这一行的文字移到下一行，或者用单引号把整段括起来。");
    case StopKind::QuoteNotClosed:
        return ItemReader::tr("这段引号文字一直到全文结尾都没有结束的引号：请补上引号；文字里的 ' 要写成两个 ''。");
    case StopKind::QuoteCutByDocument:
        return ItemReader::tr("引号文字还没结束，就遇到了行首的 --- 或 ...：请补上结束的引号。");
    case StopKind::UnknownEscape:
        return ItemReader::tr("双引号文字里的反斜杠 \\ 后面跟了不认识的字符：请把 \\ 写成 \\\\，或者改用单引号。");
    case StopKind::BadHexEscape:
        return ItemReader::tr("双引号文字里 \\x、\\u 或 \\U 后面的十六进制数字不完整：请把 \\ 写成 \\\\，或者改用单引号。");
    case StopKind::MappingNotEnded:
        // A second '&' is checked first, then a single-quoted text followed by more characters;
        // otherwise the message points to indentation and quotes in general.
        if (stop.character == '&')
            return ItemReader::tr("这里又出现了一个以 & 开头的锚点：没加引号、以 & 开头的文字会被当成锚点，一个值只能有一个。"
                                  "请用单引号把整段文字括起来，例如 '&6Gold &cSword'、'&aName'。");
        if (stop.afterSingleQuoted)
            return ItemReader::tr("单引号文字在这里就结束了，后面却还有字：文字里的撇号 ' 要写成两个 ''，例如 'Bob''s sword'。");
        return ItemReader::tr("这一行和上面的「键: 值」对不齐，或者一段文字后面多了内容：请检查缩进（只用空格）和引号。");
    case StopKind::SequenceNotEnded:
        return ItemReader::tr("列表在这里断开了：列表的每一项都要以「- 」开头并且缩进一致；这一行的缩进或写法不对。");
    case StopKind::FlowSequenceNotEnded:
        return ItemReader::tr("方括号 [ ] 没有写完整：项与项之间要用逗号隔开，最后要有 ]。如果这是文字，请用单引号把整段括起来。");
    case StopKind::FlowMappingNotEnded:
        return ItemReader::tr("花括号 { } 没有写完整：项与项之间要用逗号隔开，最后要有 }。如果这是文字，请用单引号把整段括起来。");
    case StopKind::NoNodeContent:
        return ItemReader::tr("这里缺少一个值，却遇到了 YAML 的符号（如 , ] } ? : 等）：如果这是文字，请用单引号把整段括起来。");
    case StopKind::NoDocumentStart:
        return ItemReader::tr("前面的内容已经完整，这里却又出现了内容：请检查这一行和上一行的缩进与「键: 值」写法。");
    case StopKind::SecondDocument:
        return ItemReader::tr("这里开始了第二段 YAML 文档（--- 或 ... 之后又有内容），物品文件只能有一段：请删掉多余的 --- 或 ... 行。");
    case StopKind::UndefinedAlias:
        return ItemReader::tr("「*%1」被当成了引用，但前面没有叫这个名字的锚点：没加引号、以 * 开头的文字请用单引号把整段括起来。")
            .arg(Shown(stop.name));
    case StopKind::TooDeep:
        // The stop's name holds the nesting limit as text and is put in without shortening.
        return ItemReader::tr("列表和花括号一层套一层，超过了服务器允许的 %1 层：请减少嵌套，或者把这段文字用单引号括起来。")
            .arg(stop.name);
    case StopKind::UnknownTag:
        return ItemReader::tr("「%1」被当成了服务器不认识的标签：以 ! 开头的文字请用单引号把整段括起来。").arg(Shown(stop.name));
    case StopKind::BadValue:
        return BadValue(stop);
    case StopKind::KindMismatch:
        return ItemReader::tr("这里的 !! 标签和内容对不上（比如给列表标成了文字）：请删掉这个标签。");
    case StopKind::BadMerge:
        return ItemReader::tr("「<<:」后面只能是一组设置（或它们的列表），这里却是一个值：如果 << 是文字，请用单引号把它括起来。");
    case StopKind::RecursiveNode:
        return ItemReader::tr("这里的 * 引用指向了包含它自己的内容，服务器无法读取：请删掉这个引用，或者用单引号把它括起来。");
    case StopKind::EmptySectionName:
        return ItemReader::tr("空的键名（\"\" 或 ''）下面是一组设置，1.18.1 起的服务器读到这里会出错：请给它写上名字。");
    case StopKind::GlobalTagNotAllowed:
        return ItemReader::tr("「%1」不是 YAML 自带的类型，1.20.5 起的服务器（SnakeYAML 2）不允许这样的标签："
                              "以 !! 开头的文字请用单引号把整段括起来。")
            .arg(Shown(stop.name));
    case StopKind::CommentNotNode:
        return ItemReader::tr("这个 # 注释跟在「[」「{」「---」或「|」「>」后面，1.18.1 起的服务器读到这里会出错："
                              "请把注释移到单独的一行，或者删掉它。");
    }
    // A kind that matches no case gives an empty string.
    return {};
}

} // namespace item_reader
