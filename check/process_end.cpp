#include "check/process_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define OSTRAVANE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTRAVANE_LEAK_CHECK 1
#endif
#endif

#ifdef OSTRAVANE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace check {

void EndProcess(int exitCode, int failedCode)
{
    if (std::fflush(nullptr) != 0 && exitCode == 0)
        exitCode = failedCode;
#ifdef OSTRAVANE_LEAK_CHECK
    // What the caller still holds is on its stack, so reachable; only a real leak reports.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

} // namespace check
