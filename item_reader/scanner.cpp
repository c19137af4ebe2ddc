/*
 * Turns YAML text into a queue of tokens, reading only as far as the parser needs: settle fetches
 * until the front token can no longer gain a Key before it, and take pops it. Each fetch skips
 * blanks and comments, drops stale possible keys, closes deeper block indents with BlockEnd
 * tokens, then dispatches on the next character to a fetch method that updates the simple-key
 * state and appends tokens. A possible simple key is saved by token number where a scalar, anchor,
 * tag or flow collection starts, and a later ':' inserts a zero-width Key (and maybe
 * BlockMappingStart) before that token. Every error throws YamlStop through stop. Comment tokens
 * are queued only with m_comments set; a header's comment waits in m_trailing until
 * trailingComment places it.
 */
#include "item_reader/scanner.h"

#include "item_reader/stop_check.h"
#include "item_reader/yaml_stop.h"

#include <QStringDecoder>
#include <QStringView>

namespace item_reader {

namespace {

// A token that takes no characters: a block collection's start, a key found afterwards.
Token EmptyToken(TokenKind kind, Place at)
{
    Token token;
    token.kind = kind;
    token.start = token.end = at;
    return token;
}

// The five line breaks: CR, LF, NEL (0x85) and the Unicode line and paragraph separators.
bool IsBreak(char32_t c)
{
    return c == '\r' || c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
}
// The end of the text, a line break, a space or (with `tab`) a tab.
bool IsBlankOrEnd(char32_t c, bool tab = true)
{
    // A zero character stands for the text's end here, as fetchMoreTokens treats it when it
    // fetches StreamEnd.
    return c == 0 || c == ' ' || (tab && c == '\t') || IsBreak(c);
}
bool IsIn(char32_t c, std::u16string_view set)
{
    // The set holds only 16-bit units, so a character above U+FFFF is never in it rather than
    // being cut down to a unit that might match.
    return c < 0x10000 && set.find(char16_t(c)) != std::u16string_view::npos;
}
bool IsWordCharacter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool IsUriCharacter(char32_t c)
{
    // '%' counts as a URI character so that scanTagUri sees the escapes inside the run.
    return IsWordCharacter(c) || IsIn(c, u";/?:@&=+$,.!~*'()[]%");
}
bool IsHex(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Two characters as Java's Integer.parseInt(…, 16) reads them: hex digits (any decimal
// digit and full-width letters too), or a sign and one digit; the low byte of the value.
std::optional<int> JavaHexByte(char32_t first, char32_t second)
{
    // A digit's value, or -1: ASCII digits and letters first, then no character above U+FFFF, then
    // any Unicode decimal digit, then the full-width letters A to F in either case (Ｆ, U+FF26,
    // gives 15).
    const auto digit = [](char32_t c) -> int {
        if (c >= '0' && c <= '9')
            return int(c - '0');
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            return int((c | 0x20) - 'a' + 10);
        if (c > 0xFFFF)
            return -1;
        if (QChar::isDigit(c))
            return QChar::digitValue(c);
        if ((c >= 0xFF21 && c <= 0xFF26) || (c >= 0xFF41 && c <= 0xFF46))
            return int((c >= 0xFF41 ? c - 0xFF41 : c - 0xFF21) + 10);
        return -1;
    };
    // A sign takes the place of the high digit: "-5" gives -5, whose low byte is 0xFB (251); "+5"
    // gives 5.
    if (first == '-' || first == '+') {
        const int d = digit(second);
        return d < 0 ? std::nullopt : std::optional<int>((first == '-' ? -d : d) & 0xFF);
    }
    const int high = digit(first), low = digit(second);
    if (high < 0 || low < 0)
        return std::nullopt;
    // Both digits are below 16 here, so the byte is 0 to 255; "4F" gives 4 × 16 + 15 = 79.
    return high * 16 + low;
}

// Adds a piece to a scalar's text; a text of one piece stays a view of the source.
void Join(QString &to, const QString &piece)
{
    if (to.isEmpty())
        to = piece;
    else if (!piece.isEmpty())
        to += piece;
}

void AppendCode(QString &out, char32_t c)
{
    // A code point above U+FFFF is stored as a UTF-16 surrogate pair, one below it as a single
    // unit.
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar::highSurrogate(c));
        out.append(QChar::lowSurrogate(c));
    } else {
        out.append(QChar(char16_t(c)));
    }
}

} // namespace

// StreamStart is queued before any text is read, so the first settle finds a token without
// fetching and the first token taken is always StreamStart.
Scanner::Scanner(const QString &text, std::stop_token stop, bool comments, bool snakeYaml2)
    : m_reader(text), m_stop(std::move(stop)), m_comments(comments), m_snakeYaml2(snakeYaml2)
{
    Token start;
    start.kind = TokenKind::StreamStart;
    add(start);
}

// Never returns: callers use it as the exit from a scan, and any state changed before it stays as
// it was.
void Scanner::stop(StopKind kind, Place place, char32_t character, const QString &name)
{
    throw YamlStop{kind, place, character, name, false};
}

const Token &Scanner::settle()
{
    // A front token that is the first saved possible key may still get a Key (and a
    // BlockMappingStart) inserted before it, so text is read until that is settled.
    while (needMoreTokens())
        fetchMoreTokens();
    // Only after StreamEnd has been taken; the same static token answers every later call.
    if (m_tokens.empty()) { // past the stream's end, which the parser never asks for
        static const Token end{TokenKind::StreamEnd, {}, {}, {}, {}, false, ScalarStyle::Plain, {}, 0};
        return end;
    }
    m_settled = true;
    return m_tokens.front();
}

Token Scanner::take()
{
    peek();
    m_settled = false;
    // m_tokensTaken is what turns a saved key's token number into a position in the queue.
    ++m_tokensTaken;
    Token token = std::move(m_tokens.front());
    m_tokens.pop_front();
    return token;
}

bool Scanner::needMoreTokens()
{
    if (m_done)
        return false;
    // After StreamEnd (m_done) nothing more is fetched, even with an empty queue.
    if (m_tokens.empty())
        return true;
    stalePossibleSimpleKeys();
    // Dropping stale keys first matters: a key that went stale no longer holds the front token
    // back, and a required one stops reading here.
    return nextPossibleSimpleKey() == m_tokensTaken;
}

qsizetype Scanner::nextPossibleSimpleKey() const
{
    // The first one saved, not the smallest number.
    return m_possibleSimpleKeys.empty() ? -1 : m_possibleSimpleKeys.front().tokenNumber;
}

void Scanner::stalePossibleSimpleKeys()
{
    for (auto it = m_possibleSimpleKeys.begin(); it != m_possibleSimpleKeys.end();) {
        // A possible key goes stale once the reader has left its line or moved more than 1024
        // characters past it: a key at index 10 is stale with the reader at index 1035. A required
        // one then ends reading with NoColon.
        if (it->place.line != m_reader.line() || m_reader.index() - it->index > 1024) {
            if (it->required)
                stop(StopKind::NoColon, m_reader.place());
            it = m_possibleSimpleKeys.erase(it);
        } else {
            ++it;
        }
    }
}

void Scanner::savePossibleSimpleKey()
{
    // Required means a block text starting exactly at the open block's indentation column: inside
    // a mapping indented 2, a scalar at column 2 must be a key, so it must be followed by ':'.
    const bool required = m_flowLevel == 0 && m_indent == m_reader.column();
    if (m_allowSimpleKey) {
        // One possible key per flow level: the level's earlier one is dropped first, and if it was
        // required that stops reading.
        removePossibleSimpleKey();
        // Numbers count every token ever queued, taken or waiting, so this is the number the next
        // token gets: with 5 taken and 2 waiting it is 7, queue position 2.
        const qsizetype number = m_tokensTaken + qsizetype(m_tokens.size());
        m_possibleSimpleKeys.push_back({m_flowLevel, number, required, m_reader.index(), m_reader.place()});
    }
}

void Scanner::removePossibleSimpleKey()
{
    // Only the first key saved at the current level is removed; keys of outer flow levels stay.
    for (auto it = m_possibleSimpleKeys.begin(); it != m_possibleSimpleKeys.end(); ++it) {
        if (it->flowLevel == m_flowLevel) {
            const bool required = it->required;
            m_possibleSimpleKeys.erase(it);
            if (required)
                stop(StopKind::NoColon, m_reader.place());
            return;
        }
    }
}

void Scanner::unwindIndent(qint64 column)
{
    // Inside brackets indentation opens and closes nothing, so no BlockEnd is made there.
    if (m_flowLevel != 0)
        return;
    // One BlockEnd for each open level deeper than the column: with m_indents holding -1 and 0 and
    // m_indent 2, column 0 gives one BlockEnd and column -1 gives two.
    while (m_indent > column) {
        m_indent = m_indents.back();
        m_indents.pop_back();
        Token end;
        end.kind = TokenKind::BlockEnd;
        end.start = end.end = m_reader.place();
        add(end);
    }
}

bool Scanner::addIndent(qint64 column)
{
    // Only a deeper column pushes a level and reports true, so the caller opens a new block
    // collection; an equal or shallower one leaves the stack as it is.
    if (m_indent < column) {
        m_indents.push_back(m_indent);
        m_indent = column;
        return true;
    }
    return false;
}

Token Scanner::simple(TokenKind kind, qsizetype width)
{
    Token token;
    token.kind = kind;
    token.start = m_reader.place();
    m_reader.forward(width);
    token.end = m_reader.place();
    return token;
}

void Scanner::fetchMoreTokens()
{
    // The stop request is checked on every 256th fetch.
    if ((++m_fetches & 255) == 0)
        ThrowIfStopRequested(m_stop);
    // The order matters: blanks and comments first, then keys made stale by the new position, then
    // BlockEnd tokens by the next token's column, so they come before the token that dedents.
    scanToNextToken();
    stalePossibleSimpleKeys();
    unwindIndent(m_reader.column());
    const char32_t c = m_reader.peek();
    switch (c) {
    case 0:
        fetchStreamEnd();
        return;
    case '%':
        // Only at column 0 does '%' start a directive; elsewhere it falls to checkPlain, which
        // refuses it.
        if (m_reader.column() == 0) {
            fetchDirective();
            return;
        }
        break;
    case '-':
        // "---" at column 0 before a blank starts a document, "- " is an entry, and anything else
        // such as "-1" falls through to plain text.
        if (atDocumentIndicator('-')) {
            fetchDocumentIndicator(true);
            return;
        }
        if (IsBlankOrEnd(m_reader.peek(1))) {
            fetchBlockEntry();
            return;
        }
        break;
    case '.':
        if (atDocumentIndicator('.')) {
            fetchDocumentIndicator(false);
            return;
        }
        break;
    case '[':
        fetchFlowCollectionStart(false);
        return;
    case '{':
        fetchFlowCollectionStart(true);
        return;
    case ']':
        fetchFlowCollectionEnd(false);
        return;
    case '}':
        fetchFlowCollectionEnd(true);
        return;
    case ',':
        fetchFlowEntry();
        return;
    case '?':
        // In flow context '?' and ':' are indicators even before a non-blank; in block context
        // "?x" and ":x" start plain text instead, through checkPlain.
        if (m_flowLevel != 0 || IsBlankOrEnd(m_reader.peek(1))) {
            fetchKey();
            return;
        }
        break;
    case ':':
        if (m_flowLevel != 0 || IsBlankOrEnd(m_reader.peek(1))) {
            fetchValue();
            return;
        }
        break;
    case '*':
        fetchAnchor(false);
        return;
    case '&':
        fetchAnchor(true);
        return;
    case '!':
        fetchTag();
        return;
    case '|':
        // Inside brackets '|' and '>' start no block scalar; they fall to checkPlain, which
        // refuses them.
        if (m_flowLevel == 0) {
            fetchBlockScalar(false);
            return;
        }
        break;
    case '>':
        if (m_flowLevel == 0) {
            fetchBlockScalar(true);
            return;
        }
        break;
    case '\'':
        fetchFlowScalar(false);
        return;
    case '"':
        fetchFlowScalar(true);
        return;
    default:
        break;
    }
    if (checkPlain()) {
        fetchPlain();
        return;
    }
    // No token can start with this character.
    stop(StopKind::CannotStart, m_reader.place(), c);
}

bool Scanner::atDocumentIndicator(char32_t mark)
{
    if (m_reader.column() != 0)
        return false;
    // The three characters as one piece of text, as the server takes them: that looks one
    // character further, and may reach the next piece of the text (and a refused character
    // there) before the first of the three is told apart.
    const QString three = m_reader.prefix(3);
    const char16_t marks[] = {char16_t(mark), char16_t(mark), char16_t(mark)};
    // "---" followed by a space, a line break or the end qualifies; "----" and "---x" do not.
    return three == QStringView(marks, 3) && IsBlankOrEnd(m_reader.peek(3));
}

void Scanner::fetchStreamEnd()
{
    // Column -1 is below every indentation level, so every open block collection is closed before
    // StreamEnd.
    unwindIndent(-1);
    removePossibleSimpleKey();
    m_allowSimpleKey = false;
    m_possibleSimpleKeys.clear();
    Token end;
    end.kind = TokenKind::StreamEnd;
    end.start = end.end = m_reader.place();
    add(end);
    m_done = true;
}

void Scanner::fetchDirective()
{
    // Directives and document markers also close every block collection and leave no place for a
    // simple key after them.
    unwindIndent(-1);
    removePossibleSimpleKey();
    m_allowSimpleKey = false;
    add(scanDirective());
    // A comment on the directive's line is queued after the directive token.
    trailingComment();
}

void Scanner::fetchDocumentIndicator(bool start)
{
    unwindIndent(-1);
    removePossibleSimpleKey();
    m_allowSimpleKey = false;
    add(simple(start ? TokenKind::DocumentStart : TokenKind::DocumentEnd, 3));
}

void Scanner::fetchFlowCollectionStart(bool mapping)
{
    // A flow collection may itself be a key ("[a, b]: c"), so its start is saved as a possible key
    // at the outer level before the level rises.
    savePossibleSimpleKey();
    ++m_flowLevel;
    m_allowSimpleKey = true;
    add(simple(mapping ? TokenKind::FlowMappingStart : TokenKind::FlowSequenceStart, 1));
}

void Scanner::fetchFlowCollectionEnd(bool mapping)
{
    // The inner level's possible key is removed before the level drops back.
    removePossibleSimpleKey();
    --m_flowLevel;
    m_allowSimpleKey = false;
    add(simple(mapping ? TokenKind::FlowMappingEnd : TokenKind::FlowSequenceEnd, 1));
}

// In block context, where an entry, a key or a value begins a new block collection: a
// zero-width token opens it where the column is deeper than the open block, and a place
// where no key may start refuses it.
void Scanner::blockCollectionAt(TokenKind start, StopKind notAllowed)
{
    if (m_flowLevel != 0)
        return;
    if (!m_allowSimpleKey)
        stop(notAllowed, m_reader.place());
    if (addIndent(m_reader.column()))
        add(EmptyToken(start, m_reader.place()));
}

void Scanner::fetchFlowEntry()
{
    // After a comma a new key may start in flow context.
    m_allowSimpleKey = true;
    removePossibleSimpleKey();
    add(simple(TokenKind::FlowEntry, 1));
}

void Scanner::fetchBlockEntry()
{
    blockCollectionAt(TokenKind::BlockSequenceStart, StopKind::EntryNotAllowed);
    // After "- " a key may start on the same line, as in "- a: b".
    m_allowSimpleKey = true;
    removePossibleSimpleKey();
    add(simple(TokenKind::BlockEntry, 1));
}

void Scanner::fetchKey()
{
    blockCollectionAt(TokenKind::BlockMappingStart, StopKind::KeyNotAllowed);
    // After "? " a simple key may follow only in block context.
    m_allowSimpleKey = m_flowLevel == 0;
    removePossibleSimpleKey();
    add(simple(TokenKind::Key, 1));
}

void Scanner::fetchValue()
{
    // The loop keeps the last match, so the latest key saved at this flow level is the one taken.
    auto found = m_possibleSimpleKeys.end();
    for (auto it = m_possibleSimpleKeys.begin(); it != m_possibleSimpleKeys.end(); ++it)
        if (it->flowLevel == m_flowLevel)
            found = it;
    if (found != m_possibleSimpleKeys.end()) {
        const SimpleKey key = *found;
        m_possibleSimpleKeys.erase(found);
        // The Key goes in front of the key's first token, at its queue position: token number 7
        // with 5 taken puts it at position 2, where the scalar is.
        insert(key.tokenNumber - m_tokensTaken, EmptyToken(TokenKind::Key, key.place));
        if (m_flowLevel == 0 && addIndent(key.place.column))
            insert(key.tokenNumber - m_tokensTaken, EmptyToken(TokenKind::BlockMappingStart, key.place));
        // Right after a key's ':' no further simple key may start before the value.
        m_allowSimpleKey = false;
    } else {
        // Without a saved key, ':' is the value of an empty key; in block context it may open a
        // mapping, and where no key may start it is refused.
        blockCollectionAt(TokenKind::BlockMappingStart, StopKind::ValueNotAllowed);
        m_allowSimpleKey = m_flowLevel == 0;
        removePossibleSimpleKey();
    }
    add(simple(TokenKind::Value, 1));
}

void Scanner::fetchAnchor(bool anchor)
{
    savePossibleSimpleKey();
    m_allowSimpleKey = false;
    Token token;
    token.kind = anchor ? TokenKind::Anchor : TokenKind::Alias;
    token.start = m_reader.place();
    m_reader.forward();
    qsizetype length = 0;
    // A name runs to a blank or one of these; any other character belongs to it.
    while (!IsBlankOrEnd(m_reader.peek(length)) && !IsIn(m_reader.peek(length), u":,[]{}/.*&"))
        ++length;
    const StopKind bad = anchor ? StopKind::BadAnchor : StopKind::BadAlias;
    // A name of no characters is refused, as in "& x".
    if (length == 0)
        stop(bad, m_reader.place(), m_reader.peek());
    token.value = m_reader.prefixForward(length);
    const char32_t next = m_reader.peek();
    // The character after a name must be a blank or one of these: "&a/b" ends the name at '/',
    // which is not among them, so it stops with BadAnchor.
    if (!IsBlankOrEnd(next) && !IsIn(next, u"?:,]}%@`"))
        stop(bad, m_reader.place(), next);
    token.end = m_reader.place();
    add(token);
}

void Scanner::fetchTag()
{
    savePossibleSimpleKey();
    m_allowSimpleKey = false;
    add(scanTag());
}

void Scanner::fetchBlockScalar(bool folded)
{
    // A block scalar ends at a line break, so a simple key may start after it; it cannot be a key
    // itself.
    m_allowSimpleKey = true;
    removePossibleSimpleKey();
    Token scalar = scanBlockScalar(folded);
    trailingComment(); // the header's comment comes before the text
    add(std::move(scalar));
}

void Scanner::fetchFlowScalar(bool doubleQuoted)
{
    savePossibleSimpleKey();
    m_allowSimpleKey = false;
    add(scanFlowScalar(doubleQuoted));
}

void Scanner::fetchPlain()
{
    savePossibleSimpleKey();
    m_allowSimpleKey = false;
    add(scanPlain());
}

bool Scanner::checkPlain()
{
    const char32_t c = m_reader.peek();
    // A character that is neither blank nor an indicator starts plain text.
    if (!IsBlankOrEnd(c) && !IsIn(c, u"-?:,[]{}#&*!|>'\"%@`"))
        return true;
    // '-' before a non-blank starts plain text anywhere ("-1"), and '?' or ':' before a non-blank
    // only in block context (":x").
    return !IsBlankOrEnd(m_reader.peek(1)) && (c == '-' || (m_flowLevel == 0 && (c == '?' || c == ':')));
}

void Scanner::scanToNextToken()
{
    // A byte order mark is skipped only at the text's very first character.
    if (m_reader.index() == 0 && m_reader.peek() == 0xFEFF)
        m_reader.forward();
    // A comment after content on its line, or one below such a comment at its column, is
    // told apart from a comment of its own line (one after "- " is of its own line too).
    qint64 inlineColumn = -1;
    while (true) {
        const Place lineStart = m_reader.place();
        const qint64 columnBefore = m_reader.column();
        bool commentSeen = false;
        qsizetype spaces = 0;
        while (m_reader.peek(spaces) == ' ')
            ++spaces;
        m_reader.forward(spaces);
        if (m_reader.peek() == '#') {
            commentSeen = true;
            CommentType type = CommentType::Block;
            // A comment not at column 0 and not after an entry is InLine and records its column; a
            // comment on a following line at that same column is InLine too ("a: 1  # x" with "
            // # y" below); any other resets the column.
            if (columnBefore != 0 && m_lastKind != TokenKind::BlockEntry) {
                type = CommentType::InLine;
                inlineColumn = m_reader.column();
            } else if (inlineColumn == m_reader.column()) {
                type = CommentType::InLine;
            } else {
                inlineColumn = -1;
            }
            Token comment = scanComment(type);
            // The comment is always scanned so the reader moves past it; it is queued only with
            // m_comments set.
            if (m_comments)
                add(std::move(comment));
        }
        // No line break means the next token is on this line or the text has ended.
        if (scanLineBreak().isEmpty())
            return;
        // A line that started at column 0 and held only spaces becomes a BlankLine comment token
        // covering it.
        if (m_comments && !commentSeen && columnBefore == 0) {
            Token blank = EmptyToken(TokenKind::Comment, lineStart);
            blank.commentType = CommentType::BlankLine;
            blank.end = m_reader.place();
            add(std::move(blank));
        }
        // In block context each new line allows a simple key again.
        if (m_flowLevel == 0)
            m_allowSimpleKey = true;
    }
}

Token Scanner::scanComment(CommentType type)
{
    Token token = EmptyToken(TokenKind::Comment, m_reader.place());
    token.commentType = type;
    m_reader.forward();
    qsizetype length = 0;
    while (m_reader.peek(length) != 0 && !IsBreak(m_reader.peek(length)))
        ++length;
    // The text is not kept in the token; its start and end places mark it.
    m_reader.prefixForward(length);
    token.end = m_reader.place();
    return token;
}

void Scanner::trailingComment()
{
    if (m_trailing && m_comments)
        add(std::move(*m_trailing));
    // Reset whether or not it was queued, so a comment held without m_comments never reaches a
    // later call.
    m_trailing.reset();
}

// With comments kept, whether a plain text ends at the line break just read: the next
// line is a comment, the text's end, less indented than the collection, or holds a ": ".
// (The text's end is looked for one character further than the blanks, as the server does.)
bool Scanner::atEndOfPlain()
{
    const auto blankOrBreak = [](char32_t c) { return c == 0 || c == ' ' || c == '\t' || IsBreak(c); };
    qsizetype length = 0;
    qint64 column = m_reader.column();
    for (char32_t c; (c = m_reader.peek(length)) != 0 && blankOrBreak(c);) {
        ++length;
        const bool lineBreak = c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
        if (!lineBreak && (c != '\r' || m_reader.peek(length + 1) != '\n'))
            ++column;
        else
            column = 0;
    }
    // Ends the text where the first non-blank after the breaks is '#', where the text ends (looked
    // for one character further), or in block context where that column is less than the open
    // indentation.
    if (m_reader.peek(length) == '#' || m_reader.peek(length + 1) == 0 || (m_flowLevel == 0 && column < m_indent))
        return true;
    if (m_flowLevel == 0) {
        // Looks through the next line's first word for a ':' before a blank: a next line "b: 2"
        // ends the text, "b:c" does not.
        for (qsizetype extra = 1;; ++extra) {
            const char32_t c = m_reader.peek(length + extra);
            if (c == 0 || blankOrBreak(c))
                break;
            if (c == ':' && blankOrBreak(m_reader.peek(length + extra + 1)))
                return true;
        }
    }
    return false;
}

QString Scanner::scanLineBreak()
{
    const char32_t c = m_reader.peek();
    // CR, LF, CRLF and NEL all come back as one "\n": "\r\n" moves two characters and yields one
    // "\n".
    if (c == '\r' || c == '\n' || c == 0x85) {
        m_reader.forward(c == '\r' && m_reader.peek(1) == '\n' ? 2 : 1);
        return QStringLiteral("\n");
    }
    if (c == 0x2028 || c == 0x2029) {
        m_reader.forward();
        return QString(QChar(char16_t(c)));
    }
    // The empty string is how every caller tells that no line break was here.
    return {};
}

Token Scanner::scanDirective()
{
    Token token;
    token.kind = TokenKind::Directive;
    token.start = m_reader.place();
    m_reader.forward();
    qsizetype length = 0;
    // The name is a run of word characters and must be followed by a space, a line break or the
    // end; a tab is refused there.
    while (IsWordCharacter(m_reader.peek(length)))
        ++length;
    if (length == 0)
        stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
    token.handle = m_reader.prefixForward(length);
    if (!IsBlankOrEnd(m_reader.peek(), false))
        stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
    const auto skipSpaces = [&] {
        while (m_reader.peek() == ' ')
            m_reader.forward();
    };
    const auto number = [&] {
        const char32_t c = m_reader.peek();
        if (!(c >= '0' && c <= '9'))
            stop(StopKind::BadDirective, m_reader.place(), c);
        qsizetype digits = 0;
        while (m_reader.peek(digits) >= '0' && m_reader.peek(digits) <= '9')
            ++digits;
        QString number = m_reader.prefixForward(digits);
        // SnakeYAML 2 takes no version number of more than three digits; 1.33 none beyond
        // Java's int.
        bool fits = false;
        number.toInt(&fits);
        // With m_snakeYaml2, "%YAML 1.1000" is refused for its four digits; otherwise only a
        // number past int's range is.
        if ((m_snakeYaml2 && digits > 3) || !fits)
            stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
        return number;
    };
    if (token.handle == u"YAML") {
        skipSpaces();
        const QString major = number();
        if (m_reader.peek() != '.')
            stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
        m_reader.forward();
        const QString minor = number();
        if (!IsBlankOrEnd(m_reader.peek(), false))
            stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
        bool ok = false;
        token.major = major.toInt(&ok);
        if (!ok)
            token.major = -1;
        // The version is kept as written: "%YAML 01.1" gives "01.1", with major 1.
        token.directiveValue = major + u'.' + minor;
    } else if (token.handle == u"TAG") {
        skipSpaces();
        token.value = scanTagHandle();
        // A TAG directive's handle and prefix must be separated by at least one space.
        if (m_reader.peek() != ' ')
            stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
        skipSpaces();
        token.directiveValue = scanTagUri();
        if (!IsBlankOrEnd(m_reader.peek(), false))
            stop(StopKind::BadDirective, m_reader.place(), m_reader.peek());
    } else {
        // Any other directive keeps only its name; the rest of its line is skipped.
        qsizetype rest = 0;
        while (m_reader.peek(rest) != 0 && !IsBreak(m_reader.peek(rest)))
            ++rest;
        m_reader.forward(rest);
    }
    token.end = m_reader.place();
    // After the directive only spaces and a comment may follow on its line, then a line break or
    // the text's end.
    skipSpaces();
    if (m_reader.peek() == '#')
        m_trailing = scanComment(CommentType::InLine);
    const char32_t c = m_reader.peek();
    if (scanLineBreak().isEmpty() && c != 0)
        stop(StopKind::BadDirective, m_reader.place(), c);
    return token;
}

QString Scanner::scanTagHandle()
{
    char32_t c = m_reader.peek();
    if (c != '!')
        stop(StopKind::BadTag, m_reader.place(), c);
    qsizetype length = 1;
    c = m_reader.peek(length);
    // A handle is either "!" alone before a space or "!" then word characters then "!": "!e!" is
    // three characters; "!foo " stops at the space with BadTag.
    if (c != ' ') {
        while (IsWordCharacter(c))
            c = m_reader.peek(++length);
        if (c != '!') {
            m_reader.forward(length);
            stop(StopKind::BadTag, m_reader.place(), c);
        }
        ++length;
    }
    return m_reader.prefixForward(length);
}

QString Scanner::scanTagUri()
{
    QString chunks;
    qsizetype length = 0;
    char32_t c = m_reader.peek(length);
    // Runs of plain URI characters are taken from the source as they stand; each run of %-escapes
    // is decoded as one piece.
    while (IsUriCharacter(c)) {
        if (c == '%') {
            chunks += m_reader.prefixForward(length);
            length = 0;
            // %-escapes: the bytes of UTF-8 text, two hex digits each as Java's
            // Integer.parseInt reads them (a sign, ８ and Ｆ too); text that is not UTF-8
            // is refused where the escapes begin.
            const Place begin = m_reader.place();
            QByteArray bytes;
            while (m_reader.peek() == '%') {
                m_reader.forward();
                const std::optional<int> byte = JavaHexByte(m_reader.peek(), m_reader.peek(1));
                if (!byte)
                    stop(StopKind::BadTag, m_reader.place(), m_reader.peek());
                bytes.append(char(*byte));
                m_reader.forward(2);
            }
            // The escaped bytes of one run are decoded together, so "%C3%A9" gives "é"; an invalid
            // or incomplete sequence stops reading at the run's first '%'.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString decoded = utf8.decode(bytes);
            if (utf8.hasError())
                stop(StopKind::BadTag, begin, '%');
            chunks += decoded;
        } else {
            ++length;
        }
        c = m_reader.peek(length);
    }
    if (length != 0)
        chunks += m_reader.prefixForward(length);
    // A tag URI of no characters is refused.
    if (chunks.isEmpty())
        stop(StopKind::BadTag, m_reader.place(), c);
    return chunks;
}

Token Scanner::scanTag()
{
    Token token;
    token.kind = TokenKind::Tag;
    token.start = m_reader.place();
    char32_t c = m_reader.peek(1);
    // The verbatim form "!<…>" takes everything inside the brackets as the tag, with no handle.
    if (c == '<') {
        m_reader.forward(2);
        token.value = scanTagUri();
        if (m_reader.peek() != '>')
            stop(StopKind::BadTag, m_reader.place(), m_reader.peek());
        m_reader.forward();
    } else if (IsBlankOrEnd(c)) {
        token.value = QStringLiteral("!");
        m_reader.forward();
    } else {
        qsizetype length = 1;
        bool useHandle = false;
        // Looks ahead for a second '!' before a blank: "!!str" gives handle "!!" and suffix "str",
        // "!e!int" handle "!e!", and "!int" with none the primary handle "!" and suffix "int".
        while (!IsBlankOrEnd(c, false)) {
            if (c == '!') {
                useHandle = true;
                break;
            }
            c = m_reader.peek(++length);
        }
        if (useHandle) {
            token.handle = scanTagHandle();
        } else {
            token.handle = QStringLiteral("!");
            m_reader.forward();
        }
        token.hasHandle = true;
        token.value = scanTagUri();
    }
    c = m_reader.peek();
    // A tag must be followed by a space, a line break or the end; a tab is refused.
    if (!IsBlankOrEnd(c, false))
        stop(StopKind::BadTag, m_reader.place(), c);
    token.end = m_reader.place();
    return token;
}

Token Scanner::scanBlockScalar(bool folded)
{
    Token token;
    token.kind = TokenKind::Scalar;
    token.style = folded ? ScalarStyle::Folded : ScalarStyle::Literal;
    token.start = m_reader.place();
    m_reader.forward();
    // The header: chomping and an indentation digit, in either order.
    int chomping = 0; // -1 strip, 0 clip, 1 keep
    int increment = -1;
    const auto takeChomping = [&] {
        const char32_t c = m_reader.peek();
        if (c == '+' || c == '-') {
            chomping = c == '+' ? 1 : -1;
            m_reader.forward();
            return true;
        }
        return false;
    };
    // Any decimal digit (Java's Character.isDigit: ８ and ٨ too) sets the indentation; one
    // outside the 16-bit range the server's number parsing then refuses.
    const auto isDigit = [](char32_t c) { return QChar::isDigit(c); };
    const auto takeDigit = [&] {
        const char32_t c = m_reader.peek();
        if (isDigit(c)) {
            if (c > 0xFFFF)
                stop(StopKind::BlockHeader, m_reader.place(), c);
            increment = QChar::digitValue(c);
            if (increment == 0)
                stop(StopKind::ZeroIndent, m_reader.place());
            m_reader.forward();
        }
    };
    // The header takes "|+2" and "|2+" alike; the comma expression takes the digit and yields true
    // so a chomping indicator may follow it.
    if (takeChomping())
        takeDigit();
    else if (isDigit(m_reader.peek()) && (takeDigit(), true))
        takeChomping();
    if (!IsBlankOrEnd(m_reader.peek(), false))
        stop(StopKind::BlockHeader, m_reader.place(), m_reader.peek());
    while (m_reader.peek() == ' ')
        m_reader.forward();
    if (m_reader.peek() == '#')
        m_trailing = scanComment(CommentType::InLine);
    {
        const char32_t c = m_reader.peek();
        if (scanLineBreak().isEmpty() && c != 0)
            stop(StopKind::BlockHeader, m_reader.place(), c);
    }

    // Content is indented at least one column deeper than the open block, and at least one column
    // at the top level.
    qint64 minIndent = std::max<qint64>(m_indent + 1, 1);
    qint64 indent = 0;
    QString breaks;
    // On each line skips spaces up to column upTo and collects the line breaks between; spaces
    // beyond upTo stay as content, and token.end follows the last break.
    const auto scanBreaks = [&](qint64 upTo) {
        QString found;
        token.end = m_reader.place();
        qint64 column = m_reader.column();
        while (column < upTo && m_reader.peek() == ' ') {
            m_reader.forward();
            ++column;
        }
        for (QString lineBreak; !(lineBreak = scanLineBreak()).isEmpty();) {
            found += lineBreak;
            token.end = m_reader.place();
            column = m_reader.column();
            while (column < upTo && m_reader.peek() == ' ') {
                m_reader.forward();
                ++column;
            }
        }
        return found;
    };
    // Without a digit the indentation is found: leading blank lines are skipped and the widest run
    // of spaces among them counts, so a first line indented 4 under m_indent 0 gives indent 4.
    if (increment == -1) {
        qint64 maxIndent = 0;
        token.end = m_reader.place();
        while (m_reader.peek() == ' ' || IsBreak(m_reader.peek())) {
            if (m_reader.peek() != ' ') {
                breaks += scanLineBreak();
                token.end = m_reader.place();
            } else {
                m_reader.forward();
                maxIndent = std::max(maxIndent, m_reader.column());
            }
        }
        indent = std::max(minIndent, maxIndent);
    } else {
        // With a digit: under m_indent 0, "|2" gives minIndent 1 plus 2 minus 1, so indent 2.
        indent = minIndent + increment - 1;
        breaks = scanBreaks(indent);
    }
    QString chunks, lineBreak;
    // Only lines starting exactly at the indentation column are content; a shallower line or the
    // end ends the scalar.
    while (m_reader.column() == indent && m_reader.peek() != 0) {
        chunks += breaks;
        // Folding joins only lines that do not begin with a space or tab.
        const bool leadingNonSpace = m_reader.peek() != ' ' && m_reader.peek() != '\t';
        qsizetype length = 0;
        while (m_reader.peek(length) != 0 && !IsBreak(m_reader.peek(length)))
            ++length;
        chunks += m_reader.prefixForward(length);
        lineBreak = scanLineBreak();
        breaks = scanBreaks(indent);
        if (m_reader.column() == indent && m_reader.peek() != 0) {
            // A folded "\n" between two such lines becomes a space, or nothing when blank lines
            // lie between, since their breaks are added before the next line: "a\nb" gives "a b",
            // "a\n\nb" gives "a\nb".
            if (folded && lineBreak == u"\n" && leadingNonSpace && m_reader.peek() != ' ' && m_reader.peek() != '\t') {
                if (breaks.isEmpty())
                    chunks += u' ';
            } else {
                chunks += lineBreak;
            }
        } else {
            break;
        }
    }
    // Clip (0) keeps the last line break and keep (1) the trailing blank lines as well; strip (-1)
    // drops both: "a\n\n" gives "a\n", "a\n\n" and "a".
    if (chomping >= 0)
        chunks += lineBreak;
    if (chomping > 0)
        chunks += breaks;
    token.value = chunks;
    return token;
}

Token Scanner::scanFlowScalar(bool doubleQuoted)
{
    Token token;
    token.kind = TokenKind::Scalar;
    token.style = doubleQuoted ? ScalarStyle::DoubleQuoted : ScalarStyle::SingleQuoted;
    token.start = m_reader.place();
    const char32_t quote = m_reader.peek();
    m_reader.forward();
    QString chunks = scanFlowScalarNonSpaces(doubleQuoted);
    // Runs of other characters alternate with runs of blanks and line breaks until the closing
    // quote; the text's end inside them stops with QuoteNotClosed.
    while (m_reader.peek() != quote) {
        Join(chunks, scanFlowScalarSpaces());
        Join(chunks, scanFlowScalarNonSpaces(doubleQuoted));
    }
    m_reader.forward();
    token.end = m_reader.place();
    token.value = chunks;
    return token;
}

QString Scanner::scanFlowScalarNonSpaces(bool doubleQuoted)
{
    QString chunks;
    while (true) {
        qsizetype length = 0;
        // A run stops at a blank, a quote of either kind or a backslash, which the branches below
        // decide on.
        while (!IsBlankOrEnd(m_reader.peek(length)) && !IsIn(m_reader.peek(length), u"'\"\\"))
            ++length;
        if (length != 0)
            Join(chunks, m_reader.prefixForward(length));
        char32_t c = m_reader.peek();
        // Inside single quotes "''" is one quote; a lone one is the closing quote and ends the run
        // below.
        if (!doubleQuoted && c == '\'' && m_reader.peek(1) == '\'') {
            chunks += u'\'';
            m_reader.forward(2);
        } else if ((doubleQuoted && c == '\'') || (!doubleQuoted && (c == '"' || c == '\\'))) {
            AppendCode(chunks, c);
            m_reader.forward();
        } else if (doubleQuoted && c == '\\') {
            m_reader.forward();
            c = m_reader.peek();
            // The one-character escapes and the characters they stand for.
            static const std::pair<char32_t, char16_t> replacements[] = {
                {'0', 0},      {'a', 7},       {'b', 8},       {'t', 9},    {'n', 10},
                {'v', 11},     {'f', 12},      {'r', 13},      {'e', 0x1B}, {' ', 0x20},    {'"', '"'},
                {'\\', '\\'},  {'N', 0x85},    {'_', 0xA0},    {'L', 0x2028}, {'P', 0x2029},
            };
            bool replaced = false;
            for (const auto &[escape, meaning] : replacements) {
                if (c == escape) {
                    chunks += QChar(meaning);
                    m_reader.forward();
                    replaced = true;
                    break;
                }
            }
            if (replaced)
                continue;
            if (c == 'x' || c == 'u' || c == 'U') {
                const qsizetype digits = c == 'x' ? 2 : c == 'u' ? 4 : 8;
                m_reader.forward();
                const QString hex = m_reader.prefix(digits);
                bool allHex = true;
                for (QChar h : hex)
                    allHex = allHex && IsHex(h.unicode());
                // A short hex run at the text's end is read as far as it goes.
                if (!allHex)
                    stop(StopKind::BadHexEscape, m_reader.place(), 0, hex);
                bool ok = false;
                const qulonglong code = hex.toULongLong(&ok, 16);
                // No digits, or a code above U+10FFFF such as "\U00110000", are refused.
                if (hex.isEmpty() || code > 0x10FFFF)
                    stop(StopKind::BadHexEscape, m_reader.place(), 0, hex);
                // Half a surrogate pair is no character: it is kept as U+FFFD.
                AppendCode(chunks, code >= 0xD800 && code < 0xE000 ? char32_t(0xFFFD) : char32_t(code));
                m_reader.forward(digits);
            } else if (!scanLineBreak().isEmpty()) {
                chunks += scanFlowScalarBreaks();
            } else {
                stop(StopKind::UnknownEscape, m_reader.place(), c);
            }
        } else {
            return chunks;
        }
    }
}

QString Scanner::scanFlowScalarSpaces()
{
    qsizetype length = 0;
    while (m_reader.peek(length) == ' ' || m_reader.peek(length) == '\t')
        ++length;
    const QString whitespace = m_reader.prefixForward(length);
    if (m_reader.peek() == 0)
        stop(StopKind::QuoteNotClosed, m_reader.place());
    const QString lineBreak = scanLineBreak();
    // Blanks before a line break are dropped; blanks inside a line are kept as they are.
    if (lineBreak.isEmpty())
        return whitespace;
    const QString breaks = scanFlowScalarBreaks();
    QString chunks;
    // A line separator or paragraph separator is kept; one "\n" folds to a space, or to nothing
    // when blank lines follow, whose breaks are kept: "a  \n  b" gives "a b".
    if (lineBreak != u"\n")
        chunks += lineBreak;
    else if (breaks.isEmpty())
        chunks += u' ';
    return chunks + breaks;
}

QString Scanner::scanFlowScalarBreaks()
{
    QString chunks;
    while (true) {
        // Quoted text does not watch indentation, only for a line that starts a document.
        const QString three = m_reader.prefix(3);
        // Checked right after a line break, at column 0: "---" or "..." there before a blank ends
        // reading with QuoteCutByDocument.
        if ((three == u"---" || three == u"...") && IsBlankOrEnd(m_reader.peek(3)))
            stop(StopKind::QuoteCutByDocument, m_reader.place());
        while (m_reader.peek() == ' ' || m_reader.peek() == '\t')
            m_reader.forward();
        const QString lineBreak = scanLineBreak();
        if (lineBreak.isEmpty())
            return chunks;
        chunks += lineBreak;
    }
}

Token Scanner::scanPlain()
{
    Token token;
    token.kind = TokenKind::Scalar;
    token.style = ScalarStyle::Plain;
    token.start = token.end = m_reader.place();
    // In block context each further line of the text must start deeper than the open block.
    const qint64 indent = m_indent + 1;
    QString chunks, spaces;
    while (true) {
        if (m_reader.peek() == '#')
            break;
        qsizetype length = 0;
        while (true) {
            const char32_t c = m_reader.peek(length);
            if (IsBlankOrEnd(c))
                break;
            if (c == ':') {
                const char32_t next = m_reader.peek(length + 1);
                // ": " ends the text; in flow context a ':' before ',', '[', ']', '{' or '}' does
                // too, while "a:b" stays one text.
                if (IsBlankOrEnd(next) || (m_flowLevel != 0 && IsIn(next, u",[]{}")))
                    break;
            }
            // In flow context these characters end the text: "[a,b]" gives two texts.
            if (m_flowLevel != 0 && IsIn(c, u",?[]{}"))
                break;
            ++length;
        }
        if (length == 0)
            break;
        // Once text is read no key may start until a line break, where scanPlainSpaces allows it
        // again.
        m_allowSimpleKey = false;
        // The blanks before a word are added only once another word follows, so trailing blanks
        // never reach the text.
        Join(chunks, spaces);
        Join(chunks, m_reader.prefixForward(length));
        token.end = m_reader.place();
        spaces = scanPlainSpaces();
        // Ends where no blank or break follows, at a comment, or where the next line is shallower
        // than the required indentation.
        if (spaces.isEmpty() || m_reader.peek() == '#' || (m_flowLevel == 0 && m_reader.column() < indent))
            break;
    }
    token.value = chunks;
    return token;
}

QString Scanner::scanPlainSpaces()
{
    qsizetype length = 0;
    while (m_reader.peek(length) == ' ' || m_reader.peek(length) == '\t')
        ++length;
    const QString whitespace = m_reader.prefixForward(length);
    const QString lineBreak = scanLineBreak();
    if (lineBreak.isEmpty())
        return whitespace;
    // Crossing a line break lets a simple key start on the new line.
    m_allowSimpleKey = true;
    // "---" ends the text here whatever follows it; "..." only before a blank.
    const auto atSeparator = [&] {
        const QString three = m_reader.prefix(3);
        return three == u"---" || (three == u"..." && IsBlankOrEnd(m_reader.peek(3)));
    };
    // An empty answer makes scanPlain stop, so the text ends before the separator.
    if (atSeparator())
        return {};
    if (m_comments && atEndOfPlain())
        return {};
    QString breaks;
    while (true) {
        // Only spaces are skipped between further line breaks, and each new line is checked for a
        // separator.
        if (m_reader.peek() == ' ') {
            m_reader.forward();
            continue;
        }
        const QString next = scanLineBreak();
        if (next.isEmpty())
            break;
        breaks += next;
        if (atSeparator())
            return {};
    }
    // A line separator or paragraph separator is kept with the breaks; one "\n" becomes a space,
    // or just the blank lines' breaks when there are some: "a\n\nb" gives "a\nb".
    if (lineBreak != u"\n")
        return lineBreak + breaks;
    if (breaks.isEmpty())
        return QStringLiteral(" ");
    return breaks;
}

} // namespace item_reader
