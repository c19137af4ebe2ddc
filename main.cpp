// Start-up: the main window, the event loop, and the exit code. The rooms meet here.

#include "item_editor/main_window.h"
#include "resources/icons/app_icon.h"
#include "shell/fatal.h"
#include "shell/output_box.h"
#include "skill_combiner/skill_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostravane-editor"));
    QApplication::setWindowIcon(resources::ApplicationIcon());
    // Where windows carry no icon of their own (Wayland), the desktop finds it through the menu entry.
    QApplication::setDesktopFileName(QStringLiteral("org.ostravane.editor"));

    auto *window = shell::CreateMainWindowOrFail([] { return new item_editor::MainWindow; });
    // Closing the main window destroys it; with no window left the loop ends with 0.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The item editor knows nothing of the skill window it opens, nor the skill window
    // of the box its line goes to.
    QObject::connect(window, &item_editor::MainWindow::skillWindowRequested, window, [window] {
        if (auto *skills = skill_combiner::ShowSkillWindow(window)) {
            QObject::connect(skills, &skill_combiner::SkillWindow::skillLineComposed, window,
                             [box = window->outputBox()](const QString &line) { shell::SetOutput(box, line); });
        }
    });
    window->show();
    return QApplication::exec();
}
