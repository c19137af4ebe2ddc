#pragma once
// Where the game's names in the player's language and the items' pictures come from: the
// game folder (.minecraft) of the official launcher's standard place, or one the user picks
// (Chinese launchers often keep it beside themselves), remembered between runs. The
// release row's tooltip says what was read from it, or what was missing.

#include <QObject>

class QAction;
class QComboBox;
class QWidget;

namespace installed_game {
class InstalledGame;
}

namespace item_editor {

class GameFolderChoice : public QObject
{
    Q_OBJECT
public:
    // `releaseRow`: the release list, whose tooltip tells where the names come from.
    GameFolderChoice(QWidget *window, QComboBox *releaseRow, int release);

    installed_game::InstalledGame *game() const { return m_game; }
    // 选择游戏文件夹… and 使用默认的游戏文件夹 (checked while no folder is picked).
    QAction *pickFolder() const { return m_pick; }
    QAction *standardFolder() const { return m_standard; }

    void setRelease(int release);
    // Reads the game from `folder` from now on and remembers it; empty: the standard place.
    void useFolder(const QString &folder);

private:
    void showNote();

    QWidget *m_window;
    QComboBox *m_releaseRow;
    installed_game::InstalledGame *m_game;
    QAction *m_pick;
    QAction *m_standard;
};

} // namespace item_editor
