#include "item_editor/name_completion.h"

#include "game/game_names.h"
#include "game/nearest_names.h"
#include "item_editor/offered_list.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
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

void NameOffer::readNames()
{
    if (m_namesRead)
        return;
    m_namesRead = true;
    m_names = m_namesOf(m_release);
    m_keys.clear();
    m_keys.reserve(m_names.size());
    for (const QString &name : std::as_const(m_names))
        m_keys.push_back(m_key(name));
}

QStringList NameOffer::offeredFor(const QString &typed)
{
    const QString key = m_key(typed);
    if (key.isEmpty())
        return {};
    readNames();
    QStringList same, starting, containing;
    std::vector<size_t> others;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const QString &name = m_keys[i];
        if (name == key)
            same.append(m_names[qsizetype(i)]);
        else if (name.startsWith(key))
            starting.append(m_names[qsizetype(i)]);
        else if (name.contains(key))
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
    const QStringList offered = offeredFor(text);
    // Nothing to offer but what is typed already: no list.
    if (offered.isEmpty() || (offered.size() == 1 && m_key(offered.first()) == m_key(text))) {
        if (m_completer)
            m_completer->popup()->hide();
        return;
    }
    if (!m_completer) {
        m_offered = new QStringListModel(this);
        m_completer = new QCompleter(m_offered, this);
        // The list shows what offeredFor() ranks, as it is.
        m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        m_completer->setMaxVisibleItems(12);
        m_completer->setWidget(m_box);
        // Wide enough for the longest names of the game (LIGHT_WEIGHTED_PRESSURE_PLATE).
        m_completer->popup()->setMinimumWidth(
            m_box->fontMetrics().horizontalAdvance(u"LIGHT_WEIGHTED_PRESSURE_PLATE__"_s));
        m_list = new OfferedList(m_completer->popup(), m_box);
        connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this, [this](const QString &name) {
            m_box->selectAll();
            m_box->insert(name);
        });
    }
    m_offered->setStringList(offered);
    m_completer->complete();
    m_list->placeUnderBox();
}

NameCompletion::NameCompletion(QLineEdit *itemBox, QLineEdit *enchantmentBox, int release, QObject *parent)
    : QObject(parent)
    , m_items(new NameOffer(itemBox, game::ItemKey, game::ItemNames, release))
    , m_enchantments(new NameOffer(enchantmentBox, game::EnchantmentKey, game::EnchantmentNames, release))
{
}

void NameCompletion::setRelease(int release)
{
    m_items->setRelease(release);
    m_enchantments->setRelease(release);
}

} // namespace item_editor
