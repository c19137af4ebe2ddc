#include "check/huge_pages.h"

#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace check {

namespace {

constexpr qint64 kLargeFileBytes = 4 * 1024 * 1024;

bool NamesALargeFile(const QStringList &arguments)
{
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString &argument) {
                           const QFileInfo file(argument);
                           return file.isFile() && file.size() >= kLargeFileBytes;
                       });
}

} // namespace

void UseHugePagesForLargeFiles(const QStringList &arguments)
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    if (!NamesALargeFile(arguments))
        return;
    // More than the reading of the largest file the check takes (64 MB) needs: only
    // address space until it is touched.
    constexpr int kHeapStep = 512 << 20;
    constexpr std::uintptr_t kHugePage = 2 << 20;
    if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1 || mallopt(M_TOP_PAD, kHeapStep) != 1
        || mallopt(M_TRIM_THRESHOLD, 2 * kHeapStep) != 1)
        return;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void *volatile grow = std::malloc(1 << 20); // volatile: the pair is not optimised away
    std::free(grow);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only the heap this call made malloc take, should another malloc be in use.
    if (after - before < std::uintptr_t(kHeapStep) / 2)
        return;
    const std::uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
    madvise(reinterpret_cast<void *>(start), after - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(arguments);
#endif
}

} // namespace check
