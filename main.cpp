// Start-up: the main window, the event loop, and the exit code.

#include "item_editor/main_window.h"
#include "resources/icons/app_icon.h"
#include "shell/fatal.h"
#include "shell/language.h"
#include "wiring.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostravane-editor"));
    QApplication::setWindowIcon(resources::ApplicationIcon());
    // Where windows carry no icon of their own (Wayland), the desktop finds it through the menu entry.
    QApplication::setDesktopFileName(QStringLiteral("org.ostravane.editor"));
    // English for an English locale, the forms' own Chinese for every other.
    shell::UseLanguage(shell::LanguageFor(QLocale::system().uiLanguages()));

    auto *window = shell::CreateMainWindowOrFail([] { return new item_editor::MainWindow; });
    // Closing the main window destroys it; with no window left the loop ends with 0.
    window->setAttribute(Qt::WA_DeleteOnClose);
    WireWindows(window);
    window->show();
    // A file named on the command line is opened at once.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        window->openFile(arguments.at(1));
    return QApplication::exec();
}
