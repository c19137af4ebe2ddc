#pragma once
// Completion of the game's names while typing: item names in the item-id box, enchantment
// names in the custom enchantment box, of the chosen release. A name is offered when what
// is typed is found anywhere in it, in any case (a space standing for an underscore, a
// "minecraft:" before it left out): the name itself first, then names that start with it,
// then the rest; when no name holds it, names whose start is a slip or two away. What is
// typed stays as typed until a name is taken (Enter on it, or a click).

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace item_editor {

class OfferedList;

// The names offered to one box. The names and the list are made when first typed for:
// the window starts without reading the game's tables.
class NameOffer : public QObject
{
    Q_OBJECT
public:
    using Key = std::function<QString(QStringView)>;
    using Names = std::function<QStringList(int release)>;
    // key: the form names and what is typed are compared in; names: a release's names.
    NameOffer(QLineEdit *box, Key key, Names names, int release);

    void setRelease(int release);
    // The names offered for a text, best first.
    QStringList offeredFor(const QString &typed);
    // The list's completer; null until something was typed.
    QCompleter *completer() const { return m_completer; }

private:
    void typed(const QString &text);
    void readNames();
    QStringList nearMisses(const QString &key, const std::vector<size_t> &among) const;

    QLineEdit *m_box;
    Key m_key;
    Names m_namesOf;
    int m_release;
    bool m_namesRead = false;
    QStringList m_names;
    std::vector<QString> m_keys; // m_names' keys
    QStringListModel *m_offered = nullptr;
    QCompleter *m_completer = nullptr;
    OfferedList *m_list = nullptr;
};

class NameCompletion : public QObject
{
    Q_OBJECT
public:
    NameCompletion(QLineEdit *itemBox, QLineEdit *enchantmentBox, int release, QObject *parent = nullptr);

    void setRelease(int release);

    NameOffer *items() const { return m_items; }
    NameOffer *enchantments() const { return m_enchantments; }

private:
    NameOffer *m_items;
    NameOffer *m_enchantments;
};

} // namespace item_editor
