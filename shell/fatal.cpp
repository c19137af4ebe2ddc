/*
 * Shows an error box for one of the two fatal failures and ends the process. It also keeps two
 * one-shot flags that tests set so that the matching consume call throws std::bad_alloc.
 */
#include "shell/fatal.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdlib>
#include <new>

namespace shell {

namespace {
bool failNextAllocation = false;
bool failNextWindowCreation = false;

// Clears the flag before throwing, so each Fail call fails exactly one attempt; later calls do
// nothing until the flag is set again.
void consume(bool &failNext)
{
    if (failNext) {
        failNext = false;
        throw std::bad_alloc();
    }
}
} // namespace

void FailFatally(FatalFailure failure)
{
    const QString message = failure == FatalFailure::OutOfMemory
        ? QStringLiteral("内存不足，程序无法继续运行。\n\nOut of memory: the program must end.")
        : QStringLiteral("无法创建主窗口，程序无法启动。\n\nThe main window could not be created.");
    // The box appears only when a QApplication exists; a bare QCoreApplication, or none at all,
    // goes straight to the exit.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Quendril Ostravane编辑器"), message);
    // Nothing is saved and no window gets a chance to react.
    std::_Exit(-1);
}

void FailNextAllocation()
{
    failNextAllocation = true;
}

void FailNextWindowCreation()
{
    failNextWindowCreation = true;
}

void ConsumeAllocationFailure()
{
    consume(failNextAllocation);
}

void ConsumeWindowCreationFailure()
{
    consume(failNextWindowCreation);
}

} // namespace shell
