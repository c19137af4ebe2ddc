#include "check/huge_pages.h"

#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <cstdlib>
#include <unistd.h>
#endif

namespace check {

namespace {

constexpr qint64 kLargeFileBytes = 4 * 1024 * 1024;

} // namespace

void RestartWithHugePagesForLargeFiles(const QStringList &arguments, char *argv[])
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    // Set by the user, or by the first run of this process: left as it is.
    if (std::getenv("GLIBC_TUNABLES"))
        return;
    const bool large = std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                                   [](const QString &argument) {
                                       const QFileInfo file(argument);
                                       return file.isFile() && file.size() >= kLargeFileBytes;
                                   });
    if (!large || setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    unsetenv("GLIBC_TUNABLES");
#else
    Q_UNUSED(arguments);
    Q_UNUSED(argv);
#endif
}

} // namespace check
