#include "item_editor/name_completion.h"

#include "game/game_names.h"
#include "game/nearest_names.h"
#include "installed_game/installed_game.h"
#include "item_editor/offered_list.h"
#include "item_editor/offered_names.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace item_editor {

NameOffer::NameOffer(QLineEdit *box, Key key, Names names, int release)
    : QObject(box)
    , m_box(box)
    , m_key(std::move(key))
    , m_namesOf(std::move(names))
    , m_release(release)
{
    connect(box, &QLineEdit::textEdited, this, &NameOffer::typed);
}

void NameOffer::setRelease(int release)
{
    if (release == m_release)
        return;
    m_release = release;
    m_namesRead = false;
    if (m_completer && m_completer->popup()->isVisible())
        typed(m_box->text());
}

void NameOffer::setLocalNames(LocalName localName, Picture picture)
{
    m_localName = std::move(localName);
    m_picture = std::move(picture);
    m_namesRead = false;
    if (m_offered)
        m_offered->forgetPictures();
    // What was typed while the names were read is offered again, with them.
    if (m_box->hasFocus() && !m_box->text().isEmpty())
        typed(m_box->text());
}

void NameOffer::readNames()
{
    if (m_namesRead)
        return;
    m_namesRead = true;
    m_names = m_namesOf(m_release);
    m_keys.clear();
    m_keys.reserve(m_names.size());
    m_locals.clear();
    for (const QString &name : std::as_const(m_names)) {
        m_keys.push_back(m_key(name));
        if (m_localName)
            m_locals.push_back(m_localName(name).toCaseFolded());
    }
}

QStringList NameOffer::offeredFor(const QString &typed)
{
    const QString key = m_key(typed);
    if (key.isEmpty())
        return {};
    readNames();
    // The player's names are matched as typed, in any case.
    const QString local = typed.trimmed().toCaseFolded();
    QStringList same, starting, containing;
    std::vector<size_t> others;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const QString &name = m_keys[i];
        const QString own = m_locals.empty() || local.isEmpty() ? QString() : m_locals[i];
        if (name == key || (!own.isEmpty() && own == local))
            same.append(m_names[qsizetype(i)]);
        else if (name.startsWith(key) || (!own.isEmpty() && own.startsWith(local)))
            starting.append(m_names[qsizetype(i)]);
        else if (name.contains(key) || (!own.isEmpty() && own.contains(local)))
            containing.append(m_names[qsizetype(i)]);
        else
            others.push_back(i);
    }
    if (same.isEmpty() && starting.isEmpty() && containing.isEmpty())
        return nearMisses(key, others);
    return same + starting + containing;
}

// Names whose start is a slip or two away from what is typed ("diamnd_sw" for
// DIAMOND_SWORD), nearest first: one slip for up to five characters, two for more; none
// for fewer than three. Offered when no name holds what is typed.
QStringList NameOffer::nearMisses(const QString &key, const std::vector<size_t> &among) const
{
    if (key.size() < 3)
        return {};
    const int bound = key.size() <= 5 ? 1 : 2;
    const game::KeyDistance fromKey(key);
    std::vector<std::pair<int, size_t>> near;
    for (const size_t i : among) {
        const int distance = fromKey.toStartOf(m_keys[i], bound);
        if (distance <= bound)
            near.emplace_back(distance, i);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    for (const auto &[distance, i] : near)
        names.append(m_names[qsizetype(i)]);
    return names;
}

// The box's own completer handling (QLineEdit::setCompleter) writes a name into the box as
// soon as it is highlighted, by the arrow keys or by a pointer that merely rests where the
// list opens, and keeps Tab while the list is open. Here the list only offers: a name goes
// into the box when it is taken, as one undoable edit, and Tab leaves the box as always.
void NameOffer::typed(const QString &text)
{
    if (!m_wanted) {
        m_wanted = true;
        Q_EMIT namesWanted();
    }
    const QStringList offered = offeredFor(text);
    // Nothing to offer but what is typed already: no list.
    if (offered.isEmpty() || (offered.size() == 1 && m_key(offered.first()) == m_key(text))) {
        if (m_completer)
            m_completer->popup()->hide();
        return;
    }
    if (!m_completer) {
        m_offered = new OfferedNames(this);
        m_completer = new QCompleter(m_offered, this);
        // The list shows what offeredFor() ranks, as it is.
        m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        m_completer->setMaxVisibleItems(12);
        m_completer->setWidget(m_box);
        // Wide enough for the longest names of the game (LIGHT_WEIGHTED_PRESSURE_PLATE).
        m_completer->popup()->setMinimumWidth(
            m_box->fontMetrics().horizontalAdvance(u"LIGHT_WEIGHTED_PRESSURE_PLATE__"_s));
        m_list = new OfferedList(m_completer->popup(), m_box);
        // Rows of one height: the list lays out hundreds of names without asking each
        // for its picture.
        if (auto *rows = qobject_cast<QListView *>(m_completer->popup()))
            rows->setUniformItemSizes(true);
        // The box gets the name, whatever the row shows beside it.
        connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
                [this](const QModelIndex &row) {
                    m_box->selectAll();
                    m_box->insert(row.data(OfferedNames::kNameRole).toString());
                });
    }
    m_offered->setNames(offered, m_localName, m_picture);
    m_completer->popup()->setIconSize(m_picture ? QSize(OfferedNames::kPictureSide, OfferedNames::kPictureSide) : QSize());
    m_completer->complete();
    m_list->placeUnderBox();
}

void NameOffer::pictureRead()
{
    if (m_offered)
        m_offered->pictureRead();
}

NameCompletion::NameCompletion(QLineEdit *itemBox, QLineEdit *enchantmentBox, int release, QObject *parent)
    : QObject(parent)
    , m_items(new NameOffer(itemBox, game::ItemKey, game::ItemNames, release))
    , m_enchantments(new NameOffer(enchantmentBox, game::EnchantmentKey, game::EnchantmentNames, release))
    , m_release(release)
{
}

void NameCompletion::setRelease(int release)
{
    m_release = release;
    m_items->setRelease(release);
    m_enchantments->setRelease(release);
}

void NameCompletion::useInstalledGame(std::function<installed_game::InstalledGame *()> game)
{
    m_gameSource = std::move(game);
    for (NameOffer *offer : {m_items, m_enchantments})
        connect(offer, &NameOffer::namesWanted, this, [this] {
            if (installed_game::InstalledGame *installed = this->game())
                installed->read();
        });
}

installed_game::InstalledGame *NameCompletion::game()
{
    if (m_game || !m_gameSource)
        return m_game;
    m_game = m_gameSource();
    connect(m_game, &installed_game::InstalledGame::namesRead, this, &NameCompletion::namesRead);
    connect(m_game, &installed_game::InstalledGame::pictureRead, m_items, &NameOffer::pictureRead);
    // Read before (for the preview): taken now.
    if (!m_game->isReading() && !m_game->note().isEmpty())
        namesRead();
    return m_game;
}

void NameCompletion::namesRead()
{
    // A damaged language file leaves the jar's pictures; no jar leaves the list as it was.
    const game::SharedLocalNames local = m_game->names();
    installed_game::InstalledGame *game = m_game;
    NameOffer::Picture picture;
    if (game->hasPictures())
        picture = [game](const QString &name) { return game->picture(name.toLower()); };
    NameOffer::LocalName itemName, enchantmentName;
    if (local) {
        itemName = [local](const QString &name) {
            const game::GameName *item = game::FindItem(name);
            return item ? local->item(*item) : QString();
        };
        enchantmentName = [local, release = m_release](const QString &name) {
            const game::GameName *enchantment = game::FindEnchantment(name, release);
            return enchantment ? local->enchantment(*enchantment) : QString();
        };
    }
    m_items->setLocalNames(std::move(itemName), std::move(picture));
    m_enchantments->setLocalNames(std::move(enchantmentName));
}

} // namespace item_editor
