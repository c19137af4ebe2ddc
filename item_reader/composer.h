#pragma once
// Parses the scanner's tokens into the document's nodes the way the server's parser and
// composer do, in one pass: anchors name nodes that aliases then share, a second document
// or an undefined alias stops it, lists and mappings nested too deep stop it. Also notes
// where each top-level entry's content ends, for the items' line ranges.

#include "item_reader/node.h"
#include "item_reader/read_items.h"
#include "item_reader/scanner.h"

#include <QHash>
#include <memory>
#include <stop_token>

namespace item_reader {

// A key of the top-level mapping and its value, as written.
struct TopEntry {
    Node *key = nullptr;
    Node *value = nullptr;           // null when reading stopped before it
    qint64 lastLine = -1;            // 0-based, the last line holding its content
};

class Composer
{
public:
    Composer(const QString &text, std::stop_token stop, const ServerReading &way = {});

    // Reads the whole text; the root is null for a text with no document. Throws YamlStop.
    Node *compose();
    // The top-level mapping's entries read so far, in text order.
    const std::vector<TopEntry> &topEntries() const { return m_top; }
    // Where the nodes' lists of children are kept.
    ChildLists &childLists() { return m_childLists; }
    // The tag written on a node whose tag the reader does not know.
    QString unknownTag(const Node *node) const { return m_unknownTags.value(node); }

private:
    Node *node(bool block, bool indentless, int depth);
    Node *alias(const Token &token);
    Node *emptyScalar(Place at);
    void keepText(Node *node, const QString &text);
    Node *make(Node::Kind kind, Place start);
    void blockMapping(Node *mapping, int depth);
    void blockSequence(int depth);
    void indentlessSequence(int depth);
    void flowSequence(int depth);
    void flowMapping(Node *mapping, int depth);
    void addPair(Node *key, Node *value);
    void processDirectives();
    Token take();
    bool check(TokenKind kind) { return m_scanner.check(kind); }
    [[noreturn]] void stopAtNext(StopKind kind);
    void noteContent(qint64 line);

    // Comments, read as the server from 1.18.1 does: its parser passes them on where its
    // grammar expects them, and its composer takes a comment after content on its line to
    // the node before it and other comments to the node after; a comment after content
    // that neither takes (after "[", "---" or a block text's header in a list) makes it fail.
    void gatherComments();
    void skipComments();
    void passComment(const Token &comment);
    // The composer takes the comments of their own lines before a node or a collection's end.
    void composerStep() { m_ownLinePending = false; }
    void nodeDone() { m_inlineOpen = !m_ownLinePending; }

    const QString m_source;
    Scanner m_scanner;
    std::stop_token m_stop;
    static constexpr qsizetype kNodesPerBlock = 1024;
    std::vector<std::unique_ptr<Node[]>> m_nodes;
    qsizetype m_usedInLast = 0;
    QHash<QString, Node *> m_anchors;
    QHash<const Node *, QString> m_unknownTags;
    QHash<QString, QString> m_tagHandles;
    bool m_lastWasSingleQuoted = false; // the last token taken is a single-quoted text
    Place m_lastEnd;                    // where it ends
    Node *m_root = nullptr;
    std::vector<TopEntry> m_top;
    std::vector<Node *> m_scratch; // the children of the collections being read
    ChildLists m_childLists;
    std::vector<QString> m_builtTexts; // scalars' texts that are not views of the source
    qint64 m_lastContentLine = -1;
    const bool m_comments;
    const bool m_snakeYaml2;
    const int m_deepest; // lists and mappings within one another, as the server allows
    bool m_ownLinePending = false; // comments of their own lines wait for the next node
    bool m_inlineOpen = false;     // the node just read takes the comments after it
};

} // namespace item_reader
