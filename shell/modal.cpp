/*
 * Opens a dialog application-modal, or brings forward an already visible top-level window of the
 * same name instead of making a second one. A failed creation, std::bad_alloc included, comes back
 * as nullptr.
 */
#include "shell/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <new>

namespace shell {

namespace {

QWidget *openWindowNamed(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only visible windows count, so a hidden window of that name does not block a new one.
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

QDialog *tryCreate(const std::function<QDialog *(QWidget *owner)> &create, QWidget *owner)
{
    try {
        return create(owner);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace

QDialog *ShowModal(QWidget *opener, const QString &windowName, const std::function<QDialog *(QWidget *owner)> &create)
{
    // The lookup matches objectName, and ShowModal never sets it, so create must name the dialog
    // for a later call to find it.
    if (QWidget *open = openWindowNamed(windowName)) {
        if (open->isMinimized())
            open->showNormal();
        else
            open->activateWindow();
        return nullptr;
    }

    QWidget *owner = opener ? opener->window() : nullptr;
    QDialog *window = tryCreate(create, owner);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    // As on any desktop, the window that opened the modal one is active again.
    QObject::connect(window, &QDialog::finished, window, [owner = QPointer<QWidget>(owner)] {
        if (owner)
            owner->activateWindow();
    });
    window->show();
    window->activateWindow();
    return window;
}

} // namespace shell
