#pragma once
// The server's YAML scanner: the text's tokens one at a time, with its rules for simple
// keys, indentation, tabs, anchor names, quoting and escapes. Throws YamlStop where the
// server's scanner stops, and ReadingCancelled when asked to stop. Servers from 1.18.1 read
// with comments kept: then comments and blank lines are tokens too, and a plain text ends
// at a line break before a comment, a smaller indentation or a "key: " on the next line.

#include "item_reader/text_reader.h"
#include "item_reader/yaml_stop.h"

#include <QString>
#include <deque>
#include <optional>
#include <stop_token>
#include <vector>

namespace item_reader {

enum class TokenKind {
    StreamStart, StreamEnd, Directive, DocumentStart, DocumentEnd,
    BlockSequenceStart, BlockMappingStart, BlockEnd,
    FlowSequenceStart, FlowMappingStart, FlowSequenceEnd, FlowMappingEnd,
    BlockEntry, FlowEntry, Key, Value, Alias, Anchor, Tag, Scalar,
    Comment, // only when comments are read
};

// A comment as the reader that keeps comments tells them apart: after content on its line,
// on a line of its own, or a line with nothing at all.
enum class CommentType : quint8 { InLine, Block, BlankLine };

enum class ScalarStyle : quint8 { Plain, SingleQuoted, DoubleQuoted, Literal, Folded };

struct Token {
    TokenKind kind = TokenKind::StreamStart;
    Place start, end;
    QString value;                  // a scalar's text, an anchor's or alias's name, a tag's suffix
    QString handle;                 // a tag's handle (empty: none); a directive's name
    bool hasHandle = false;
    ScalarStyle style = ScalarStyle::Plain;
    CommentType commentType = CommentType::Block;
    QString directiveValue;         // %TAG's prefix; %YAML's "major.minor"
    int major = 0;
};

class Scanner
{
public:
    Scanner(const QString &text, std::stop_token stop, bool comments = false, bool snakeYaml2 = false);

    // The next token, without taking it.
    const Token &peek()
    {
        // Nothing changes between two looks without a token taken.
        return m_settled ? m_tokens.front() : settle();
    }
    bool check(TokenKind kind) { return peek().kind == kind; }
    Token take();

private:
    struct SimpleKey {
        int flowLevel = 0;
        qsizetype tokenNumber = 0;
        bool required = false;
        qsizetype index = 0;
        Place place;
    };

    const Token &settle();
    bool needMoreTokens();
    void fetchMoreTokens();
    qsizetype nextPossibleSimpleKey() const;
    void stalePossibleSimpleKeys();
    void savePossibleSimpleKey();
    void removePossibleSimpleKey();
    void unwindIndent(qint64 column);
    bool addIndent(qint64 column);
    void blockCollectionAt(TokenKind start, StopKind notAllowed);
    void add(Token token)
    {
        m_lastKind = token.kind;
        m_tokens.push_back(std::move(token));
    }
    void insert(qsizetype at, Token token)
    {
        if (at == qsizetype(m_tokens.size()))
            m_lastKind = token.kind;
        m_tokens.insert(m_tokens.begin() + at, std::move(token));
    }
    Token simple(TokenKind kind, qsizetype width);

    void fetchStreamEnd();
    void fetchDirective();
    void fetchDocumentIndicator(bool start);
    void fetchFlowCollectionStart(bool mapping);
    void fetchFlowCollectionEnd(bool mapping);
    void fetchFlowEntry();
    void fetchBlockEntry();
    void fetchKey();
    void fetchValue();
    void fetchAnchor(bool anchor);
    void fetchTag();
    void fetchBlockScalar(bool folded);
    void fetchFlowScalar(bool doubleQuoted);
    void fetchPlain();

    bool checkPlain();
    bool atDocumentIndicator(char32_t mark);
    void scanToNextToken();
    Token scanComment(CommentType type);
    void trailingComment();
    bool atEndOfPlain();
    QString scanLineBreak();
    Token scanDirective();
    QString scanTagHandle();
    QString scanTagUri();
    Token scanTag();
    Token scanBlockScalar(bool folded);
    Token scanFlowScalar(bool doubleQuoted);
    QString scanFlowScalarNonSpaces(bool doubleQuoted);
    QString scanFlowScalarSpaces();
    QString scanFlowScalarBreaks();
    Token scanPlain();
    QString scanPlainSpaces();
    [[noreturn]] void stop(StopKind kind, Place place, char32_t character = 0, const QString &name = {});

    TextReader m_reader;
    std::stop_token m_stop;
    qsizetype m_fetches = 0;
    bool m_done = false;
    bool m_settled = false; // the next token is known and stays so until one is taken
    const bool m_comments;  // comments are tokens
    const bool m_snakeYaml2; // SnakeYAML 2: a few more refusals
    TokenKind m_lastKind = TokenKind::StreamStart; // the token added last
    std::optional<Token> m_trailing; // a comment after a directive or a block text's header
    int m_flowLevel = 0;
    std::deque<Token> m_tokens;
    qsizetype m_tokensTaken = 0;
    qint64 m_indent = -1;
    std::vector<qint64> m_indents;
    bool m_allowSimpleKey = true;
    std::vector<SimpleKey> m_possibleSimpleKeys; // in the order they were saved
};

} // namespace item_reader
