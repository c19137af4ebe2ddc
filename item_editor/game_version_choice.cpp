/*
 * Fills a release list and tracks which release is chosen. Each row holds its index into
 * GameTables::releases() as item data. A choice is stored by release name in the program settings
 * and announced through releaseChosen. The list's tooltip events are also passed on as
 * toolTipWanted, so another object can write the tooltip text just before it shows.
 */
#include "item_editor/game_version_choice.h"

#include "game/game_tables.h"
#include "shell/save_output.h"

#include <QComboBox>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace item_editor {

namespace {

const QString kSettingsKey = u"game/version"_s;

} // namespace

GameVersionChoice::GameVersionChoice(QComboBox *list, QObject *parent)
    : QObject(parent)
    , m_list(list)
{
    using game::GameTables;
    const QStringList &releases = GameTables::releases();
    // Rows are added from the last release back to the first, so the row order is the reverse of
    // the tables' order while each row's data keeps its table index.
    for (qsizetype i = releases.size() - 1; i >= 0; --i)
        list->addItem(releases[i], int(i));
    // A release the tables no longer have (or none remembered): the newest.
    m_release = GameTables::releaseIndex(shell::ProgramSettings().value(kSettingsKey).toString());
    if (m_release < 0)
        m_release = GameTables::newestRelease();
    // The connection is made only after this, so picking the starting row here emits no
    // releaseChosen.
    list->setCurrentIndex(list->findData(m_release));
    connect(list, &QComboBox::currentIndexChanged, this, &GameVersionChoice::chosen);
    list->installEventFilter(this);
}

bool GameVersionChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::ToolTip)
        Q_EMIT toolTipWanted();
    // Returning false lets the tooltip show as usual, now with whatever text the signal's receiver
    // has just set.
    return false;
}

void GameVersionChoice::chosen(int row)
{
    const int release = m_list->itemData(row).toInt();
    // Row −1 (an empty or cleared list) is ignored, as is re-choosing the current release, which
    // would otherwise store the setting and emit again.
    if (row < 0 || release == m_release)
        return;
    m_release = release;
    // The setting holds the release's name rather than its index, so it can still be found if the
    // tables change; a name no longer present makes the constructor fall back to the newest
    // release.
    shell::ProgramSettings().setValue(kSettingsKey, game::GameTables::releases().value(release));
    Q_EMIT releaseChosen(release);
}

} // namespace item_editor
