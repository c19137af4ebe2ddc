/*
 * Builds the node tree in one pass over the scanner's tokens. compose reads the directives and at
 * most one document. node reads an optional anchor and tag, picks the node's shape and hands
 * collections to the block and flow readers, which call node again one level deeper. Children
 * gather on m_scratch and move to m_childLists when their collection ends, and every refusal
 * throws YamlStop at the place it concerns. Comment tokens are judged as they arrive through
 * m_ownLinePending and m_inlineOpen, which composerStep and nodeDone set around each node.
 */
#include "item_reader/composer.h"

#include "item_reader/yaml_stop.h"

namespace item_reader {

// The scanner is given the same comment and SnakeYAML 2 choices, and m_deepest is the limit node
// compares depth against, with the root at depth 0.
Composer::Composer(const QString &text, std::stop_token stop, const ServerReading &way)
    : m_source(text), m_scanner(text, stop, way.composeWithComments, way.snakeYaml2), m_stop(std::move(stop)),
      m_comments(way.composeWithComments), m_snakeYaml2(way.snakeYaml2), m_deepest(way.nestingLimit)
{
}

namespace {

// SnakeYAML 2 refuses a tag in YAML's own namespace that is none of YAML's own types.
bool GlobalTagRefused(const QString &tag)
{
    static const QStringList own{u"yaml"_qs, u"merge"_qs, u"set"_qs, u"pairs"_qs, u"omap"_qs, u"binary"_qs, u"int"_qs,
                                 u"float"_qs, u"timestamp"_qs, u"bool"_qs, u"null"_qs, u"str"_qs, u"seq"_qs, u"map"_qs};
    static const QString prefix = u"tag:yaml.org,2002:"_qs;
    // The suffix is compared whole: tag:yaml.org,2002:int passes and tag:yaml.org,2002:integer is
    // refused, and a tag outside the prefix always passes.
    return tag.startsWith(prefix) && !own.contains(QStringView(tag).mid(prefix.size()));
}

} // namespace

void Composer::gatherComments()
{
    // With comments off nothing is taken; otherwise each comment up to the next other token goes
    // through passComment, which may throw.
    while (m_comments && check(TokenKind::Comment))
        passComment(take());
}

void Composer::skipComments()
{
    // Drops comments without passComment's checks; compose uses it when looking past directives
    // for a document start or the stream's end.
    while (m_comments && check(TokenKind::Comment))
        take();
}

// A comment after content goes to the node just read, if nothing came between; otherwise
// the composer meets it where it wants the next node and fails there, before reading on.
// Comments of their own lines wait for the next node (composerStep).
void Composer::passComment(const Token &comment)
{
    if (comment.commentType == CommentType::InLine) {
        if (m_inlineOpen)
            return;
        throw YamlStop{StopKind::CommentNotNode, comment.start, '#', {}, false};
    }
    // m_ownLinePending stays set until the next composerStep, so a nodeDone before then leaves
    // later in-line comments without a node to attach to.
    m_inlineOpen = false;
    m_ownLinePending = true;
}

Token Composer::take()
{
    Token token = m_scanner.take();
    // Kept so stopAtNext can tell whether the failing token begins exactly where a single-quoted
    // text ended, with nothing between them.
    m_lastWasSingleQuoted = token.kind == TokenKind::Scalar && token.style == ScalarStyle::SingleQuoted;
    m_lastEnd = token.end;
    return token;
}

void Composer::stopAtNext(StopKind kind)
{
    // Reports at the start of the next token without taking it; character is '&' when that token
    // is an anchor, else 0.
    const Token &next = m_scanner.peek();
    YamlStop stop{kind, next.start, 0, {}, false};
    stop.afterSingleQuoted = m_lastWasSingleQuoted && m_lastEnd == next.start;
    if (next.kind == TokenKind::Anchor)
        stop.character = '&';
    throw stop;
}

void Composer::noteContent(qint64 line)
{
    // Only moves forward until blockMapping or flowMapping resets it to -1 at a key, so
    // TopEntry::lastLine is the furthest line that entry's content reached.
    m_lastContentLine = std::max(m_lastContentLine, line);
}

Node *Composer::make(Node::Kind kind, Place start)
{
    // Nodes live in blocks that never move, so that pointers to them stay good.
    if (m_nodes.empty() || m_usedInLast == kNodesPerBlock) {
        m_nodes.push_back(std::make_unique<Node[]>(kNodesPerBlock));
        // m_usedInLast counts within the last block only: with kNodesPerBlock at 1024, the 1025th
        // node opens a second block.
        m_usedInLast = 0;
    }
    Node &node = m_nodes.back()[m_usedInLast++];
    node.kind = kind;
    node.place = {qint32(start.line), qint32(start.column)};
    return &node;
}

void Composer::keepText(Node *node, const QString &text)
{
    // A text read as it stands is a view of the source; one the scanner built is kept here.
    const QChar *begin = m_source.constData(), *end = begin + m_source.size();
    // Compares addresses: a text sharing the source's data points into [begin, end), and any other
    // non-empty text is held in m_builtTexts so the data the node points at belongs to the
    // composer.
    if (!text.isEmpty() && (text.constData() < begin || text.constData() >= end))
        m_builtTexts.push_back(text);
    node->text = text.constData();
    node->textSize = qint32(text.size());
}

Node *Composer::emptyScalar(Place at)
{
    // Handled like any node for comments: composerStep before it and nodeDone after, so an in-line
    // comment right after it can attach to it.
    composerStep();
    m_inlineOpen = false;
    Node *node = make(Node::Kind::Scalar, at);
    node->type = NodeType::Null;
    nodeDone();
    return node;
}

void Composer::processDirectives()
{
    // Handles belong to one document, so a second document's %TAG lines are read afresh.
    m_tagHandles.clear();
    bool sawYamlDirective = false;
    while (check(TokenKind::Directive)) {
        const Token token = take();
        if (token.handle == u"YAML") {
            if (sawYamlDirective)
                throw YamlStop{StopKind::DuplicateDirective, token.start, 0, u"%YAML"_qs, false};
            sawYamlDirective = true;
            // Only the major version is checked: %YAML 1.1 and %YAML 1.2 pass, %YAML 2.0 stops. A
            // directive that is neither YAML nor TAG is taken and ignored.
            if (token.major != 1)
                throw YamlStop{StopKind::BadYamlVersion, token.start, 0, token.directiveValue, false};
        } else if (token.handle == u"TAG") {
            if (m_tagHandles.contains(token.value))
                throw YamlStop{StopKind::DuplicateDirective, token.start, 0, u"%TAG "_qs + token.value, false};
            m_tagHandles.insert(token.value, token.directiveValue);
        }
    }
    // The defaults are added only when not redefined, so a %TAG !! line replaces the standard
    // prefix for this document.
    if (!m_tagHandles.contains(u"!"_qs))
        m_tagHandles.insert(u"!"_qs, u"!"_qs);
    if (!m_tagHandles.contains(u"!!"_qs))
        m_tagHandles.insert(u"!!"_qs, u"tag:yaml.org,2002:"_qs);
}

Node *Composer::compose()
{
    take(); // the stream's start
    gatherComments();
    // Content with no directive and no "---" before it is an implicit document; processDirectives
    // here only sets the default handles.
    if (!check(TokenKind::Directive) && !check(TokenKind::DocumentStart) && !check(TokenKind::StreamEnd)) {
        processDirectives();
        m_root = node(true, false, 0);
    } else {
        // Bare "..." lines at the start are skipped; a text of only these and comments has no
        // document and gives null.
        while (check(TokenKind::DocumentEnd))
            take();
        if (check(TokenKind::StreamEnd))
            return nullptr;
        processDirectives();
        skipComments();
        if (check(TokenKind::StreamEnd)) // directives alone make no document
            return nullptr;
        // Directives must be followed by "---", else NoDocumentStart is thrown at whatever token
        // comes instead.
        if (!check(TokenKind::DocumentStart))
            stopAtNext(StopKind::NoDocumentStart);
        take();
        gatherComments();
        // A "---" followed directly by another marker or the stream's end gives a root that is an
        // empty null scalar placed at that token.
        if (check(TokenKind::Directive) || check(TokenKind::DocumentStart) || check(TokenKind::DocumentEnd)
            || check(TokenKind::StreamEnd))
            m_root = emptyScalar(m_scanner.peek().start);
        else
            m_root = node(true, false, 0);
    }
    // The document's end, then nothing but the stream's end.
    if (check(TokenKind::DocumentEnd))
        take();
    // Repeated "..." lines after the document are allowed.
    while (check(TokenKind::DocumentEnd))
        take();
    if (!check(TokenKind::StreamEnd)) {
        // The second document starts where its directives do.
        const Place second = m_scanner.peek().start;
        // Directives and comments alone after the document still end the text without fault;
        // anything else is either a second document or, lacking "---", a NoDocumentStart.
        processDirectives();
        skipComments();
        if (check(TokenKind::StreamEnd))
            return m_root;
        if (!check(TokenKind::DocumentStart))
            stopAtNext(StopKind::NoDocumentStart);
        throw YamlStop{StopKind::SecondDocument, second, 0, {}, false};
    }
    return m_root;
}

Node *Composer::alias(const Token &token)
{
    // The table is filled as node reads each anchor, so only an anchor read earlier counts, and a
    // later anchor of the same name replaces the earlier one for the aliases after it.
    const auto found = m_anchors.constFind(token.value);
    if (found == m_anchors.cend())
        throw YamlStop{StopKind::UndefinedAlias, token.start, 0, token.value, false};
    Node *named = *found;
    if (named->built == Node::Built::Building) // still being composed: it holds itself
        named->recursive = true;
    // An alias adds its own line as content and returns the named node itself, shared with every
    // other alias to it.
    noteContent(token.end.line);
    nodeDone();
    return named;
}

Node *Composer::node(bool block, bool indentless, int depth)
{
    // composerStep drops the pending own-line mark, and m_inlineOpen stays closed while this node
    // is read.
    composerStep();
    m_inlineOpen = false;
    if (check(TokenKind::Alias))
        return alias(take());
    QString anchor, tag;
    bool hasAnchor = false, hasTag = false;
    std::optional<Place> start;
    Place tagPlace;
    Token tagToken;
    // The node's start is the first of anchor, tag or content; anchor and tag may come in either
    // order, each once.
    const auto readAnchor = [&] {
        const Token token = take();
        if (!start)
            start = token.start;
        anchor = token.value;
        hasAnchor = true;
    };
    const auto readTag = [&] {
        tagToken = take();
        if (!start)
            start = tagToken.start;
        tagPlace = tagToken.start;
        hasTag = true;
    };
    if (check(TokenKind::Anchor)) {
        readAnchor();
        if (check(TokenKind::Tag))
            readTag();
    } else if (check(TokenKind::Tag)) {
        readTag();
        if (check(TokenKind::Anchor))
            readAnchor();
    }
    if (hasTag) {
        // A handle is replaced by its prefix, so !!str becomes tag:yaml.org,2002:str; a tag with
        // no handle is used as written.
        if (tagToken.hasHandle) {
            const auto prefix = m_tagHandles.constFind(tagToken.handle);
            if (prefix == m_tagHandles.cend())
                throw YamlStop{StopKind::UndefinedTagHandle, tagPlace, 0, tagToken.handle, false};
            tag = *prefix + tagToken.value;
        } else {
            tag = tagToken.value;
        }
    }
    if (!start)
        start = m_scanner.peek().start;
    // Untagged nodes and the lone "!" tag are non-specific: their type is resolved rather than
    // read from a tag.
    const bool nonSpecific = !hasTag || tag == u"!";

    enum class Shape { Indentless, Scalar, FlowSequence, FlowMapping, BlockSequence, BlockMapping, Empty } shape;
    // indentless lets a "-" at the key's own indentation start the value's list, and block
    // collections are chosen only where block is true, never inside flow. An anchor or tag with
    // nothing after it makes an empty scalar, while nothing at all stops with NoNodeContent.
    if (indentless && check(TokenKind::BlockEntry))
        shape = Shape::Indentless;
    else if (check(TokenKind::Scalar))
        shape = Shape::Scalar;
    else if (check(TokenKind::FlowSequenceStart))
        shape = Shape::FlowSequence;
    else if (check(TokenKind::FlowMappingStart))
        shape = Shape::FlowMapping;
    else if (block && check(TokenKind::BlockSequenceStart))
        shape = Shape::BlockSequence;
    else if (block && check(TokenKind::BlockMappingStart))
        shape = Shape::BlockMapping;
    else if (hasAnchor || hasTag)
        shape = Shape::Empty;
    else
        stopAtNext(StopKind::NoNodeContent);

    // Checked for every shape, scalars too: with m_deepest 2, "a: {b: [c]}" reads the root at 0,
    // the flow mapping at 1, [c] at 2 and c at 3, which stops at c.
    if (depth > m_deepest)
        throw YamlStop{StopKind::TooDeep, *start, 0, QString::number(m_deepest), false};
    // mid(18) drops the 18 characters of tag:yaml.org,2002:, so tag:yaml.org,2002:foo is reported
    // as !!foo.
    if (m_snakeYaml2 && hasTag && !nonSpecific && GlobalTagRefused(tag))
        throw YamlStop{StopKind::GlobalTagNotAllowed, *start, 0, u"!!"_qs + tag.mid(18), false};

    Node *result = nullptr;
    if (shape == Shape::Scalar || shape == Shape::Empty) {
        result = make(Node::Kind::Scalar, *start);
        Place end = *start;
        if (shape == Shape::Scalar) {
            const Token token = take();
            keepText(result, token.value);
            result->style = token.style;
            end = token.end;
        }
        // A plain untagged scalar, or one tagged "!" whatever its style, is resolved from its
        // text; any other untagged scalar is a string, so '1' stays Str while 1 goes through
        // ResolvePlain.
        const bool plainImplicit = (result->style == ScalarStyle::Plain && !hasTag) || (hasTag && tag == u"!");
        if (nonSpecific)
            result->type = plainImplicit ? ResolvePlain(result->value()) : NodeType::Str;
        if (result->textSize > 0 || result->style != ScalarStyle::Plain)
            // A block text ends at the start of the line after it.
            noteContent(end.column == 0 && end.line > start->line ? end.line - 1 : end.line);
        else if (hasAnchor || hasTag)
            noteContent(start->line);
    } else {
        const bool mapping = shape == Shape::FlowMapping || shape == Shape::BlockMapping;
        result = make(mapping ? Node::Kind::Mapping : Node::Kind::Sequence, *start);
        if (nonSpecific)
            result->type = mapping ? NodeType::Map : NodeType::Seq;
        noteContent(start->line);
    }
    // A specific tag sets the type over anything resolved; one TypeOfTag does not know is kept for
    // unknownTag.
    if (hasTag && !nonSpecific) {
        result->tagged = true;
        result->type = TypeOfTag(tag);
        if (result->type == NodeType::Unknown)
            m_unknownTags.insert(result, tag);
    }
    // The anchor is registered before the children are read, so an alias inside the node finds it
    // still Building and marks it recursive.
    if (hasAnchor) {
        result->anchored = true;
        m_anchors.insert(anchor, result);
    }
    result->built = Node::Built::Building; // being composed
    // A collection's children gather on a shared stack and move to it in one piece.
    const size_t firstChild = m_scratch.size();
    switch (shape) {
    case Shape::Indentless:
        indentlessSequence(depth);
        break;
    case Shape::FlowSequence:
        flowSequence(depth);
        break;
    case Shape::FlowMapping:
        flowMapping(result, depth);
        break;
    case Shape::BlockSequence:
        blockSequence(depth);
        break;
    case Shape::BlockMapping:
        blockMapping(result, depth);
        break;
    default:
        break;
    }
    // Entries above firstChild are this node's own, since each nested collection moves its
    // children out and shrinks m_scratch back before returning.
    if (m_scratch.size() > firstChild) {
        m_childLists.set(result, m_scratch.data() + firstChild, qsizetype(m_scratch.size() - firstChild));
        m_scratch.resize(firstChild);
    }
    // Building lasts only while the children are read; an alias that sees it afterwards is not a
    // self-reference.
    result->built = Node::Built::No;
    nodeDone();
    return result;
}

void Composer::addPair(Node *key, Node *value)
{
    // Key then value, so a mapping's child list alternates keys and values.
    m_scratch.push_back(key);
    m_scratch.push_back(value);
}

void Composer::blockMapping(Node *mapping, int depth)
{
    // Only the root mapping, at depth 0, records TopEntry items.
    const bool top = depth == 0;
    take();
    while (true) {
        gatherComments();
        composerStep();
        if (check(TokenKind::Key)) {
            // Restarting here makes each top entry's lastLine cover only its own key and value.
            m_lastContentLine = -1;
            const Token keyToken = take();
            // A key token followed directly by another key, a ":" or the block's end has an empty
            // key placed at the key token's end.
            Node *key = !check(TokenKind::Key) && !check(TokenKind::Value) && !check(TokenKind::BlockEnd)
                ? node(true, true, depth + 1)
                : emptyScalar(keyToken.end);
            // A "<<" key marks the mapping so that Construction::flatten merges it.
            if (key->type == NodeType::Merge)
                mapping->merged = true;
            // The entry is pushed with a null value before the value is read, so a stop inside the
            // value still leaves the key in topEntries.
            if (top)
                m_top.push_back({key, nullptr, -1});
            Node *value = nullptr;
            if (check(TokenKind::Value)) {
                const Token valueToken = take();
                if (m_comments && check(TokenKind::Comment)) {
                    // Comments after ": " come before the value, or after the empty value
                    // when the next key or the mapping's end follows them.
                    std::vector<Token> comments;
                    while (check(TokenKind::Comment))
                        comments.push_back(take());
                    const bool empty = check(TokenKind::Key) || check(TokenKind::Value) || check(TokenKind::BlockEnd);
                    // The order decides which node the comments meet: with an empty value they
                    // come after emptyScalar's nodeDone, otherwise before the value's own
                    // composerStep.
                    if (empty)
                        value = emptyScalar(m_scanner.peek().start);
                    for (const Token &comment : comments)
                        passComment(comment);
                    if (!empty)
                        value = node(true, true, depth + 1);
                } else {
                    value = !check(TokenKind::Key) && !check(TokenKind::Value) && !check(TokenKind::BlockEnd)
                        ? node(true, true, depth + 1)
                        : emptyScalar(valueToken.end);
                }
            } else if (check(TokenKind::Scalar)) {
                // A text right after a key, with no ": " between them, is taken as its value.
                value = node(true, true, depth + 1);
            } else {
                // Neither ":" nor a text follows the key: its value is an empty null scalar at the
                // next token.
                value = emptyScalar(m_scanner.peek().start);
            }
            addPair(key, value);
            if (top) {
                // The value and the furthest content line are filled in only once the value is
                // complete.
                m_top.back().value = value;
                m_top.back().lastLine = m_lastContentLine;
            }
            continue;
        }
        // Anything but a key or the block's end stops the mapping with MappingNotEnded at that
        // token; BlockEnd is then taken.
        if (!check(TokenKind::BlockEnd))
            stopAtNext(StopKind::MappingNotEnded);
        take();
        return;
    }
}

void Composer::blockSequence(int depth)
{
    take();
    while (true) {
        gatherComments();
        composerStep();
        if (check(TokenKind::BlockEntry)) {
            const Token entry = take();
            gatherComments();
            // A "-" followed by another "-" or the block's end is an empty null entry placed at
            // the dash's end.
            m_scratch.push_back(!check(TokenKind::BlockEntry) && !check(TokenKind::BlockEnd)
                                             ? node(true, false, depth + 1)
                                             : emptyScalar(entry.end));
            continue;
        }
        if (!check(TokenKind::BlockEnd))
            stopAtNext(StopKind::SequenceNotEnded);
        take();
        return;
    }
}

void Composer::indentlessSequence(int depth)
{
    // There is no start or end token: entries run while "-" comes, and any other token ends the
    // list and is left for the mapping around it.
    while (true) {
        gatherComments();
        composerStep();
        if (!check(TokenKind::BlockEntry))
            return;
        const Token entry = take();
        gatherComments();
        // A key or ":" after the dash also makes the entry empty, since the mapping's next pair
        // begins there.
        m_scratch.push_back(!check(TokenKind::BlockEntry) && !check(TokenKind::Key)
                                             && !check(TokenKind::Value) && !check(TokenKind::BlockEnd)
                                         ? node(true, false, depth + 1)
                                         : emptyScalar(entry.end));
    }
}

void Composer::flowSequence(int depth)
{
    take();
    // first is true where no "," is wanted: at the start, and after a comment that follows a ",".
    bool first = true;
    while (true) {
        gatherComments();
        composerStep();
        if (!check(TokenKind::FlowSequenceEnd)) {
            if (!first) {
                // After an entry only "," or "]" may come, else FlowSequenceNotEnded; a "," right
                // before "]" is allowed, as the loop then finds the end.
                if (check(TokenKind::FlowEntry))
                    take();
                else
                    stopAtNext(StopKind::FlowSequenceNotEnded);
                if (m_comments && check(TokenKind::Comment)) {
                    // After "," and a comment, the next entry needs no ",".
                    gatherComments();
                    first = true;
                    continue;
                }
            }
            first = false;
            if (check(TokenKind::Key)) {
                // "[a: b]": a mapping of one pair.
                if (depth + 1 > m_deepest)
                    throw YamlStop{StopKind::TooDeep, m_scanner.peek().start, 0, QString::number(m_deepest), false};
                // The pair starts at the key token, and its type is set here since it can carry no
                // tag or anchor.
                Node *pair = make(Node::Kind::Mapping, m_scanner.peek().start);
                pair->type = NodeType::Map;
                noteContent(pair->place.line);
                const Token keyToken = take();
                Node *key = !check(TokenKind::Value) && !check(TokenKind::FlowEntry) && !check(TokenKind::FlowSequenceEnd)
                    ? node(false, false, depth + 2)
                    : emptyScalar(keyToken.end);
                if (key->type == NodeType::Merge)
                    pair->merged = true;
                Node *value = nullptr;
                if (check(TokenKind::Value)) {
                    const Token valueToken = take();
                    value = !check(TokenKind::FlowEntry) && !check(TokenKind::FlowSequenceEnd)
                        ? node(false, false, depth + 2)
                        : emptyScalar(valueToken.end);
                } else {
                    value = emptyScalar(m_scanner.peek().start);
                }
                addPair(key, value);
                // The pair's two children leave m_scratch at once, as node does for its
                // collections.
                m_childLists.set(pair, m_scratch.data() + m_scratch.size() - 2, 2);
                m_scratch.resize(m_scratch.size() - 2);
                noteContent(m_scanner.peek().start.line);
                m_scratch.push_back(pair);
                // nodeDone lets an in-line comment right after the pair attach to it.
                nodeDone();
                continue;
            }
            if (!check(TokenKind::FlowSequenceEnd)) {
                m_scratch.push_back(node(false, false, depth + 1));
                continue;
            }
        }
        // The closing "]" is taken and its line counts as content.
        noteContent(take().end.line);
        nodeDone(); // comments after the closing bracket go to the collection
        gatherComments();
        return;
    }
}

void Composer::flowMapping(Node *mapping, int depth)
{
    const bool top = depth == 0;
    take();
    bool first = true;
    while (true) {
        gatherComments();
        composerStep();
        if (!check(TokenKind::FlowMappingEnd)) {
            if (!first) {
                if (check(TokenKind::FlowEntry))
                    take();
                else
                    stopAtNext(StopKind::FlowMappingNotEnded);
                if (m_comments && check(TokenKind::Comment)) {
                    gatherComments();
                    first = true;
                    continue;
                }
            }
            first = false;
            if (check(TokenKind::Key)) {
                // Restarting here makes each top entry's lastLine cover only its own pair.
                m_lastContentLine = -1;
                const Token keyToken = take();
                Node *key = !check(TokenKind::Value) && !check(TokenKind::FlowEntry) && !check(TokenKind::FlowMappingEnd)
                    ? node(false, false, depth + 1)
                    : emptyScalar(keyToken.end);
                if (key->type == NodeType::Merge)
                    mapping->merged = true;
                // As in blockMapping, the entry is recorded before its value so a stop inside the
                // value keeps the key.
                if (top)
                    m_top.push_back({key, nullptr, -1});
                Node *value = nullptr;
                if (check(TokenKind::Value)) {
                    const Token valueToken = take();
                    // A ":" followed by "," or "}" gives an empty null value placed at the ":"
                    // token's end.
                    value = !check(TokenKind::FlowEntry) && !check(TokenKind::FlowMappingEnd)
                        ? node(false, false, depth + 1)
                        : emptyScalar(valueToken.end);
                } else {
                    value = emptyScalar(m_scanner.peek().start);
                }
                addPair(key, value);
                if (top) {
                    m_top.back().value = value;
                    m_top.back().lastLine = m_lastContentLine;
                }
                continue;
            }
            // A node with no Key token before it becomes a key whose value is an empty null scalar
            // at the next token.
            if (!check(TokenKind::FlowMappingEnd)) {
                m_lastContentLine = -1;
                Node *key = node(false, false, depth + 1);
                if (key->type == NodeType::Merge)
                    mapping->merged = true;
                Node *value = emptyScalar(m_scanner.peek().start);
                addPair(key, value);
                // Here the entry is recorded only after both key and value are made.
                if (top)
                    m_top.push_back({key, value, m_lastContentLine});
                continue;
            }
        }
        // The closing "}" is taken and its line counts as content.
        noteContent(take().end.line);
        nodeDone(); // comments after the closing bracket go to the collection
        gatherComments();
        return;
    }
}

} // namespace item_reader
