#pragma once
// Completion of the game's names while typing: item names in the item-id box, enchantment
// names in the custom enchantment box, of the chosen release. A name is offered when what
// is typed is found anywhere in it, in any case (a space standing for an underscore, a
// "minecraft:" before it left out): the name itself first, then names that start with it,
// then the rest; when no name holds it, names whose start is a slip or two away. What is
// typed stays as typed until a name is taken (Enter on it, or a click). With the user's
// installed game read, a name is offered for its name in the player's language too
// (钻石剑 and 钻石 offer DIAMOND_SWORD), shown beside it with the item's picture; the box
// still gets the name.

#include <QImage>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class QCompleter;
class QLineEdit;

namespace installed_game {
class InstalledGame;
}

namespace item_editor {

class OfferedList;
class OfferedNames;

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

    using LocalName = std::function<QString(const QString &name)>;
    using Picture = std::function<QImage(const QString &name)>;

    void setRelease(int release);
    // The player's names of the names (empty where there is none), and their pictures;
    // either may be empty. Names already offered are offered again with them.
    void setLocalNames(LocalName localName, Picture picture = {});
    // A picture has been read: shown in the list if it is open.
    void pictureRead();
    // The names offered for a text, best first.
    QStringList offeredFor(const QString &typed);
    // The list's completer; null until something was typed.
    QCompleter *completer() const { return m_completer; }

Q_SIGNALS:
    // Something was typed for the first time: the installed game's names are wanted.
    void namesWanted();

private:
    void typed(const QString &text);
    void readNames();
    QStringList nearMisses(const QString &key, const std::vector<size_t> &among) const;

    QLineEdit *m_box;
    Key m_key;
    Names m_namesOf;
    int m_release;
    bool m_namesRead = false;
    bool m_wanted = false;
    LocalName m_localName;
    Picture m_picture;
    QStringList m_names;
    std::vector<QString> m_keys;   // m_names' keys
    std::vector<QString> m_locals; // m_names' names in the player's language, case-folded
    OfferedNames *m_offered = nullptr;
    QCompleter *m_completer = nullptr;
    OfferedList *m_list = nullptr;
};

class NameCompletion : public QObject
{
    Q_OBJECT
public:
    NameCompletion(QLineEdit *itemBox, QLineEdit *enchantmentBox, int release, QObject *parent = nullptr);

    void setRelease(int release);
    // The installed game's names and pictures, read when something is first typed; `game`
    // gives the game then.
    void useInstalledGame(std::function<installed_game::InstalledGame *()> game);

    NameOffer *items() const { return m_items; }
    NameOffer *enchantments() const { return m_enchantments; }

private:
    void namesRead();
    installed_game::InstalledGame *game();

    NameOffer *m_items;
    NameOffer *m_enchantments;
    std::function<installed_game::InstalledGame *()> m_gameSource;
    installed_game::InstalledGame *m_game = nullptr; // null until first needed
    int m_release;
};

} // namespace item_editor
