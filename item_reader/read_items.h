#pragma once
// Reads the editor's output text as the server's YAML 1.1 reader does: whether it loads,
// where it stops when it does not, and the items it holds. Knows nothing of widgets.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace item_reader {

// 1-based; the column counts characters (code points) from the line's start, as the
// server's log shows it.
struct Mark {
    int line = 0;
    int column = 0;
};

// Why the text would not load, in plain Chinese with what to do; no position in it (the
// window puts "第 L 行第 C 列：" before it).
struct Problem {
    Mark mark;
    QString message;
};

// Text that loads but will not work as meant; 1-based line, plain Chinese.
struct Warning {
    int line = 0;
    QString message;
    int column = 0; // 1-based, in characters; 0 when the warning speaks of the whole line
};

// "Sharpness:5" split at its last colon, as read.
struct Enchantment {
    QString name;
    QString level;
    int line = 0;
    int column = 0; // 1-based, in characters
};

// The item's Id value as written: a text, or a number read as text.
struct ItemId {
    QString text;
    int line = 0;
    int column = 0; // 1-based, in characters: where the value starts
};

struct Item {
    QString code;                    // the top-level key as read
    std::optional<ItemId> id;        // Id when it is a non-empty single value
    int firstLine = 0, lastLine = 0; // 1-based, inclusive: the key's line to the last line of content
    std::optional<QString> display;  // Display as read; nullopt when absent or not a text
    QStringList lore;                // Lore's entries as read, in order
    QList<Enchantment> enchantments; // Enchantments' entries, in order
    bool unbreakable = false;        // Options: Unbreakable reads as a YAML 1.1 true
};

// A line where full-width punctuation stands in YAML's place (a Chinese input method's slip).
struct SlipNote {
    Mark mark;         // the line and the first such character
    QString message;   // "第 21 行的「：」是全角冒号，请改成半角「: 」"
    QString lineText;  // the line as it is, without its break
    QString fixedText; // the line with those characters made half-width
};

struct Reading {
    std::optional<Problem> problem; // set when the text would not load
    QList<SlipNote> slips;          // with a problem: slips in its item up to its line, in line order
    QList<Item> items;              // top-level items in text order, duplicates included;
                                    // when the text does not load, those before the problem
    QList<Warning> warnings;        // for text that loads but will not work as meant
    int itemCount = 0;              // top-level keys the server ends up with (0 when it does not load)
};

// How the server of a release reads a configuration file. Before 1.18.1 it loads the text
// (Yaml.load); from 1.18.1 it composes the text with its comments kept, then builds it into
// sections, each key made a text and a dot in a key nesting sections; from 1.20.5 with
// SnakeYAML 2, which refuses a few things more; newer releases allow deeper nesting.
struct ServerReading {
    bool composeWithComments = false;
    bool snakeYaml2 = false;
    int nestingLimit = 50; // lists and mappings within one another
    bool operator==(const ServerReading &) const = default;
};

// Thread-safe pure function: the window calls it on a worker thread. When `stop` is
// requested, at whatever step of the read, it returns soon with an empty Reading the caller
// discards; the stop is never thrown out of it.
Reading ReadItems(const QString &text, std::stop_token stop = {}, const ServerReading &way = {});

} // namespace item_reader
