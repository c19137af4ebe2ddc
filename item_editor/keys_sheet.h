#pragma once

class QWidget;

namespace item_editor {

// A sheet of every key of the window: its actions with their keys (as its menus show them)
// and the keys of the form itself. Esc or 关闭 closes it.
void ShowKeysSheet(QWidget *window);

} // namespace item_editor
