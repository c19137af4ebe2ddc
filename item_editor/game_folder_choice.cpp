/*
 * Keeps an InstalledGame pointed at a game folder: the one stored in the program settings or, when
 * none is stored, the standard folder. Two window actions either pick a folder through a dialog or
 * go back to the standard one, and both go through useFolder, which stores or clears the setting
 * and re-points the game. After every change, and whenever the game signals it has read names,
 * showNote puts the game's note, or a description of the folder in use, on the release list's and
 * pick action's tooltips.
 */
#include "item_editor/game_folder_choice.h"

#include "installed_game/game_folder.h"
#include "installed_game/installed_game.h"
#include "item_editor/window_action.h"
#include "shell/language.h"
#include "shell/save_output.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace item_editor {

namespace {

const QString kSettingsKey = u"game/folder"_s;

// The folder the user picked, else the standard place.
QString FolderToRead()
{
    const QString picked = shell::ProgramSettings().value(kSettingsKey).toString();
    return picked.isEmpty() ? installed_game::StandardGameFolder() : picked;
}

} // namespace

GameFolderChoice::GameFolderChoice(QWidget *window, QComboBox *releaseRow, int release)
    : QObject(window)
    , m_window(window)
    , m_releaseRow(releaseRow)
    , m_game(new installed_game::InstalledGame(
          shell::CurrentLanguage() == shell::Language::English ? u"en_us"_s : u"zh_cn"_s, FolderToRead(), release, this))
    , m_pick(WindowAction(window, QCoreApplication::translate("GameFolderChoice", "选择游戏文件夹…"), "pickGameFolder", {}))
    , m_standard(WindowAction(window, QCoreApplication::translate("GameFolderChoice", "使用默认的游戏文件夹"), "standardGameFolder", {}))
{
    m_standard->setCheckable(true);
    // The action is checked only when no folder is stored, the same rule useFolder keeps.
    m_standard->setChecked(shell::ProgramSettings().value(kSettingsKey).toString().isEmpty());
    connect(m_pick, &QAction::triggered, this, [this] {
        // The dialog opens at the folder in use. A cancelled dialog returns an empty string, which
        // is ignored so that cancelling does not fall back to the standard place.
        const QString folder = QFileDialog::getExistingDirectory(
            m_window, QCoreApplication::translate("GameFolderChoice", "选择游戏文件夹（.minecraft，里面有 versions 和 assets）"), m_game->folder());
        if (!folder.isEmpty())
            useFolder(folder);
    });
    connect(m_standard, &QAction::triggered, this, [this] { useFolder({}); });
    connect(m_game, &installed_game::InstalledGame::namesRead, this, &GameFolderChoice::showNote);
    showNote();
}

void GameFolderChoice::setRelease(int release)
{
    m_game->setRelease(release);
    showNote();
}

void GameFolderChoice::useFolder(const QString &folder)
{
    // An empty folder removes the key, so FolderToRead falls back to the standard folder.
    if (folder.isEmpty())
        shell::ProgramSettings().remove(kSettingsKey);
    else
        shell::ProgramSettings().setValue(kSettingsKey, QDir::cleanPath(folder));
    m_standard->setChecked(folder.isEmpty());
    // The folder is read back through FolderToRead, so the game receives exactly the stored,
    // cleaned path or the standard one.
    m_game->setFolder(FolderToRead());
    showNote();
}

// Until the names are read (when first needed), where they will come from; then what came.
void GameFolderChoice::showNote()
{
    // Once the game has a note of its own, that note replaces the description of the folder.
    const QString note = !m_game->note().isEmpty()
        ? m_game->note()
        : QCoreApplication::translate("GameFolderChoice", "物品和附魔在游戏里的名称、物品的图片取自游戏文件夹 %1（用到时才读取，不下载任何东西）。")
              .arg(QDir::toNativeSeparators(m_game->folder()));
    m_releaseRow->setToolTip(note);
    m_pick->setToolTip(note);
    // Whatever folder is chosen, this tooltip always names the standard folder.
    m_standard->setToolTip(QDir::toNativeSeparators(installed_game::StandardGameFolder()));
}

} // namespace item_editor
