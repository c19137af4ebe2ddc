/*
 * Connects the main window's request signal to opening the skill window and, when ShowSkillWindow
 * returns one, passes each composed line to shell::InsertOutput with the main window's output box.
 */
#include "wiring.h"

#include "item_editor/main_window.h"
#include "shell/output_box.h"
#include "skill_combiner/skill_window.h"

void WireWindows(item_editor::MainWindow *main)
{
    QObject::connect(main, &item_editor::MainWindow::skillWindowRequested, main, [main] {
        if (auto *skills = skill_combiner::ShowSkillWindow(main)) {
            QObject::connect(skills, &skill_combiner::SkillWindow::skillLineComposed, main,
                             [box = main->outputBox()](const QString &line) { shell::InsertOutput(box, line); });
        }
    });
}
