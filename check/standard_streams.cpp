/*
 * Each closed standard stream gets /dev/null opened the opposite way, so its use still fails;
 * SIGPIPE is ignored so that a broken pipe becomes a reportable write error.
 */
#include "check/standard_streams.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace check {

void GuardStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD fails only when the number is not open.
        if (fcntl(number, F_GETFD) != -1)
            continue;
        const int opened = open("/dev/null", number == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != number) {
            dup2(opened, number);
            close(opened);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace check
