#pragma once
// Where the rooms meet: the item editor knows nothing of the skill window it opens, nor
// the skill window of the box its line goes to.

namespace item_editor {
class MainWindow;
}

// 技能组合 opens the skill window modally over the main window; each line its 组合
// composes replaces the text of the main window's output box.
void WireWindows(item_editor::MainWindow *main);
