#pragma once
// What a node becomes for the server's YAML 1.1 reader: the type its tag gives it or its
// plain text resolves to, whether its constructor can build a value of that type from its
// text, and which keys the reader takes for the same key.

#include <QString>
#include <QStringView>
#include <optional>

namespace item_reader {

enum class NodeType : quint8 {
    Str,
    Null,
    Bool,
    Int,
    Float,
    Timestamp,
    Binary,
    Merge, // "<<": only meaningful as a mapping's key
    Seq,
    Map,
    Set,
    Omap,
    Pairs,
    Unknown, // a tag the reader has no constructor for
};

// The type of an untagged plain scalar, by the reader's implicit rules.
NodeType ResolvePlain(QStringView text);
// The type a full tag ("tag:yaml.org,2002:int") names.
NodeType TypeOfTag(QStringView tag);
bool IsScalarType(NodeType type);

// Whether the constructor builds a value of this scalar type from the text without failing.
bool Buildable(NodeType type, QStringView text);

// A boolean's value: true/yes/on or false/no/off, in any case.
std::optional<bool> BoolOf(QStringView text);

// Two scalar keys the reader takes for the same key have the same form (1, 0x1 and 01 are
// one key; 1.0 and true are others). A text's form is the text itself; every other form
// starts with U+FFFF, which no text the reader accepts holds. Nothing for a key that equals
// no other key (binary).
std::optional<QString> KeyForm(NodeType type, const QString &text);
// The form of a null key, and of a boolean that reads as neither.
QString NullKeyForm();

// The text Java's String.valueOf gives the value the constructor builds from a scalar, as
// the configuration of servers from 1.18.1 makes a key of it; nothing where it depends on
// the server (a date's time zone, a binary's address).
std::optional<QString> JavaText(NodeType type, const QString &text);

} // namespace item_reader
