#pragma once
// A verdict on an item text in one shape for both readers: SnakeYAML's (the server's,
// through tests/reference/ServerReader.java) and item_reader's. Plain values, so that two
// verdicts can be compared and printed without a window.

#include "item_reader/read_items.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace reference {

// What an item's fields hold, as item_reader::Item reports them.
struct ItemFields {
    QString code;
    std::optional<QString> display;
    QStringList lore;
    QList<std::pair<QString, QString>> enchantments; // name and level, split at the last ':'
    bool unbreakable = false;

    bool operator==(const ItemFields &) const = default;
};

struct Verdict {
    enum class Outcome { Loads, Refuses, NotMapping } outcome = Outcome::Loads;
    int line = 0, column = 0; // 1-based; 0: refused with no place
    QString message;          // the reader's own words, for people reading a failure
    QString problem;          // SnakeYAML's short name of the fault (SnakeYAML only)
    int count = 0;            // top-level keys the server ends up with
    QStringList keys;         // those keys as the server's map holds them (SnakeYAML only)
    QList<ItemFields> items;  // top-level entries in text order, duplicates included
};

// One JSON line of the reference program; nothing when it is not one.
std::optional<Verdict> VerdictFromJson(const QByteArray &line);

// What item_reader says of a text, in the same shape.
Verdict VerdictOf(const item_reader::Reading &reading);

// Why the reader's verdict is not the server's, in a few words that name the kind of
// disagreement (so that disagreements can be counted by kind); nothing when they agree:
// both load with the same items and count, or both refuse with the problem at the same
// line and column (any place when SnakeYAML gives none). The server's "top level is not a mapping" matches a
// reading that loads with no items.
std::optional<QString> Disagreement(const Verdict &reader, const Verdict &server);

// Both verdicts, for a failure message.
QString Describe(const Verdict &verdict);

// A text made readable on one line: line breaks, tabs, controls and other invisible
// characters written as escapes.
QString Escaped(const QString &text);

} // namespace reference
